/*
 * Tests spheres, capsules and boxes, already placed in world space, against each other and against
 * rays. Spheres and capsules are a point or a segment with a radius, so their overlap tests
 * compare squared distances with a squared reach; two boxes are compared on separating axes. Box
 * tests count on axes that are unit length and perpendicular. Shapes that just touch overlap.
 * Raycast needs a unit direction and reports only entries from outside, so a ray that starts
 * inside a shape misses it.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr float kTiny = 1e-12f;

float Dist2PointSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    float t = 0.0f;
    if (len2 > kTiny) {
        // The projection of p is held to the segment. For a = (0, 0, 0), b = (4, 0, 0) and p = (6,
        // 1, 0), 24 / 16 = 1.5 is cut to 1, and the squared distance is 4 + 1 = 5. A segment of no
        // length keeps t = 0 and is measured from a.
        t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    }
    const glm::vec3 d = a + ab * t - p;
    return glm::dot(d, d);
}

// Closest points of two segments, squared distance between them.
float Dist2SegmentSegment(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        return glm::dot(r, r);
    }
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Nearly parallel segments leave denom close to zero. Many values of s are equally
            // near then, so 0 is taken and the steps below adjust t and s to the second segment.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t runs past an end of the second segment, it is held there and s is found again
            // for that end. With (0, 0, 0) to (4, 0, 0) and (1, 3, 0) to (1, 1, 0), t comes out as
            // 1.5, is set to 1, and s = 4 / 16 = 0.25, which gives a squared distance of 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 d = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(d, d);
}

glm::vec3 ToBoxLocal(const WorldShape& box, glm::vec3 p) {
    // Gives the coordinates of p along the box axes, from its centre. They stay in world units, so
    // they compare directly with halfSize.
    const glm::vec3 d = p - box.p0;
    return glm::vec3(glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2]));
}

float Dist2PointBox(const WorldShape& box, glm::vec3 p) {
    const glm::vec3 local = ToBoxLocal(box, p);
    // Clamping finds the nearest point of the box, so a point inside gives 0. With half sizes of
    // 1, local (3, 0, 2) clamps to (1, 0, 1) and gives 4 + 1 = 5.
    const glm::vec3 d = local - glm::clamp(local, -box.halfSize, box.halfSize);
    return glm::dot(d, d);
}

// Squared distance from a segment to a box. Along the segment the squared distance is convex
// and quadratic between the points where the segment crosses a face plane, so the minimum of
// each piece is found in closed form.
float Dist2SegmentBox(const WorldShape& box, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 p = ToBoxLocal(box, a);
    const glm::vec3 d = ToBoxLocal(box, b) - p;
    const glm::vec3 h = box.halfSize;
    // Room for both ends and two crossings on each of the three axes.
    float cuts[8];
    int n = 0;
    cuts[n++] = 0.0f;
    cuts[n++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) > kTiny) {
            // A segment from local (-3, 2, 0) to (3, 2, 0) against half sizes of 1 is cut at 1/3
            // and 2/3; its middle piece lies above the box and gives the minimum, 1.
            for (float plane : {-h[i], h[i]}) {
                const float t = (plane - p[i]) / d[i];
                if (t > 0.0f && t < 1.0f) {
                    cuts[n++] = t;
                }
            }
        }
    }
    for (int i = 1; i < n; ++i) {  // at most eight values
        const float v = cuts[i];
        int j = i;
        for (; j > 0 && cuts[j - 1] > v; --j) {
            cuts[j] = cuts[j - 1];
        }
        cuts[j] = v;
    }
    float best = std::numeric_limits<float>::max();
    for (int k = 0; k + 1 < n; ++k) {
        const float t0 = cuts[k];
        const float t1 = cuts[k + 1];
        const float mid = 0.5f * (t0 + t1);
        // On this piece each axis is either inside its slab or beyond one fixed face.
        glm::vec3 offset(0.0f);
        glm::vec3 slope(0.0f);
        for (int i = 0; i < 3; ++i) {
            // The midpoint speaks for the whole piece, since no face plane is crossed within it.
            // An axis inside its slab keeps offset and slope at zero and adds no distance.
            const float x = p[i] + mid * d[i];
            if (x > h[i]) {
                offset[i] = p[i] - h[i];
                slope[i] = d[i];
            } else if (x < -h[i]) {
                offset[i] = p[i] + h[i];
                slope[i] = d[i];
            }
        }
        const float ss = glm::dot(slope, slope);
        float t = t0;
        // Without slope the distance is the same all along the piece, so t0 will do.
        if (ss > kTiny) {
            t = std::clamp(-glm::dot(offset, slope) / ss, t0, t1);
        }
        const glm::vec3 v = offset + slope * t;
        best = std::min(best, glm::dot(v, v));
    }
    return best;
}

bool BoxBox(const WorldShape& a, const WorldShape& b) {
    // Separating axes: the three faces of each box and the nine edge cross products.
    float R[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(R[i][j]) + 1e-6f;  // parallel edges give a near-zero cross
        }
    }
    const glm::vec3 d = b.p0 - a.p0;
    const float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    const glm::vec3 ea = a.halfSize;
    const glm::vec3 eb = b.halfSize;
    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i];
        // The boxes are apart on an axis when their centres are further apart along it than both
        // projected half sizes together: two aligned boxes with half sizes of 1 and centres 2.5
        // apart on x give 2.5 against about 2.
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ra + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float rb = eb[j];
        // The offset t is in a's frame, so column j of R projects it onto axis j of b.
        if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis is the cross product of edge i of a and edge j of b. It is perpendicular to
            // both, so the half sizes along those two edges drop out.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

// Entry of a ray into a sphere; false when it misses or starts inside.
bool RaySphere(glm::vec3 o, glm::vec3 dir, glm::vec3 c, float r, float& t) {
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, dir);
    const float cc = glm::dot(m, m) - r * r;
    // A negative cc means that the origin is inside, and a positive b that the ray heads away from
    // the centre.
    if (cc < 0.0f || b > 0.0f) {
        return false;
    }
    const float disc = b * b - cc;
    if (disc < 0.0f) {
        return false;
    }
    // The smaller root is the entry. From (0, 0, -5) along +z towards a sphere of radius 1 at the
    // origin, b = -5, cc = 24 and disc = 1, so t = 5 - 1 = 4.
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

}  // namespace

WorldShape WorldShape::Sphere(glm::vec3 centre, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.p0 = centre;
    s.p1 = centre;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Capsule(glm::vec3 a, glm::vec3 b, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.p0 = a;
    s.p1 = b;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Box(glm::vec3 centre, const glm::mat3& axes, glm::vec3 halfSize) {
    WorldShape s;
    s.kind = Kind::Box;
    s.p0 = centre;
    s.p1 = centre;
    s.axes = axes;
    s.halfSize = halfSize;
    return s;
}

Aabb WorldShape::Bounds() const {
    switch (kind) {
        case Kind::Sphere:
            return {p0 - glm::vec3(radius), p0 + glm::vec3(radius)};
        case Kind::Capsule:
            return {glm::min(p0, p1) - glm::vec3(radius), glm::max(p0, p1) + glm::vec3(radius)};
        case Kind::Box: {
            // Each box axis adds its absolute share to every world axis: with half sizes of 1, a
            // box turned 45 degrees about z reaches about 1.41 in x and y.
            const glm::vec3 extent = glm::abs(axes[0]) * halfSize.x +
                                     glm::abs(axes[1]) * halfSize.y +
                                     glm::abs(axes[2]) * halfSize.z;
            return {p0 - extent, p0 + extent};
        }
    }
    return {};
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    // Order the pair so that each combination is written once.
    const WorldShape& a = kind <= other.kind ? *this : other;
    const WorldShape& b = kind <= other.kind ? other : *this;
    // The cases below count on Kind being declared in the order Sphere, Capsule, Box, so that a is
    // never the later kind.
    switch (a.kind) {
        case Kind::Sphere: {
            const float reach = a.radius + b.radius;
            switch (b.kind) {
                case Kind::Sphere: {
                    const glm::vec3 d = a.p0 - b.p0;
                    return glm::dot(d, d) <= reach * reach;
                }
                case Kind::Capsule:
                    return Dist2PointSegment(a.p0, b.p0, b.p1) <= reach * reach;
                case Kind::Box:
                    return Dist2PointBox(b, a.p0) <= a.radius * a.radius;
            }
            break;
        }
        case Kind::Capsule: {
            switch (b.kind) {
                case Kind::Capsule: {
                    const float reach = a.radius + b.radius;
                    return Dist2SegmentSegment(a.p0, a.p1, b.p0, b.p1) <= reach * reach;
                }
                case Kind::Box:
                    return Dist2SegmentBox(b, a.p0, a.p1) <= a.radius * a.radius;
                default:
                    break;
            }
            break;
        }
        case Kind::Box:
            return BoxBox(a, b);
    }
    return false;
}

bool WorldShape::Raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance, float& distance,
                         glm::vec3& normal) const {
    float t = 0.0f;
    switch (kind) {
        case Kind::Sphere: {
            if (!RaySphere(origin, dir, p0, radius, t) || t > maxDistance) {
                return false;
            }
            // A sphere of radius zero has no outward direction, so the normal faces back along the
            // ray.
            normal = radius > 0.0f ? (origin + dir * t - p0) / radius : -dir;
            break;
        }
        case Kind::Capsule: {
            if (Dist2PointSegment(origin, p0, p1) < radius * radius) {
                return false;
            }
            // Outside the capsule, the first entry is the first entry into any of its parts:
            // the two end spheres and the side of the cylinder between them.
            float best = std::numeric_limits<float>::max();
            glm::vec3 bestNormal(0.0f);
            for (glm::vec3 end : {p0, p1}) {
                float te = 0.0f;
                if (RaySphere(origin, dir, end, radius, te) && te < best) {
                    best = te;
                    bestNormal = radius > 0.0f ? (origin + dir * te - end) / radius : -dir;
                }
            }
            const glm::vec3 axis = p1 - p0;
            const float len = glm::length(axis);
            if (len > 1e-6f) {
                const glm::vec3 u = axis / len;
                const glm::vec3 m = origin - p0;
                // Without the parts along the axis, the side becomes a circle around p0, and A, B
                // and C are the terms of its quadratic. dPerp is not unit length, so A has to stay
                // in.
                const glm::vec3 dPerp = dir - u * glm::dot(dir, u);
                const glm::vec3 mPerp = m - u * glm::dot(m, u);
                const float A = glm::dot(dPerp, dPerp);
                const float B = glm::dot(mPerp, dPerp);
                const float C = glm::dot(mPerp, mPerp) - radius * radius;
                const float disc = B * B - A * C;
                // With A near zero the ray runs along the axis and can enter only through an end
                // sphere. With C below zero it starts within the endless cylinder but outside the
                // capsule, so it again enters through an end.
                if (A > kTiny && C >= 0.0f && disc >= 0.0f) {
                    const float tc = (-B - std::sqrt(disc)) / A;
                    // The side counts only between the two ends; beyond them the end spheres
                    // decide.
                    const float s = glm::dot(m + dir * tc, u);
                    if (tc >= 0.0f && s >= 0.0f && s <= len && tc < best) {
                        best = tc;
                        bestNormal = (mPerp + dPerp * tc) / radius;
                    }
                }
            }
            if (best > maxDistance) {
                return false;
            }
            t = best;
            normal = bestNormal;
            break;
        }
        case Kind::Box: {
            const glm::vec3 o = ToBoxLocal(*this, origin);
            const glm::vec3 d(glm::dot(dir, axes[0]), glm::dot(dir, axes[1]),
                              glm::dot(dir, axes[2]));
            if (std::abs(o.x) < halfSize.x && std::abs(o.y) < halfSize.y &&
                std::abs(o.z) < halfSize.z) {
                return false;
            }
            // The ray is in the box while it is between the planes of all three axes, so tMin
            // gathers the latest entry and tMax the earliest exit. From local (-5, 0, 0) along +x
            // with half sizes of 1, x gives 4 to 6 and the parallel axes y and z are passed over:
            // the hit is at 4, through the -x face.
            float tMin = 0.0f;
            float tMax = maxDistance;
            int face = -1;
            float faceSign = 0.0f;
            for (int i = 0; i < 3; ++i) {
                if (std::abs(d[i]) < kTiny) {
                    if (std::abs(o[i]) > halfSize[i]) {
                        return false;
                    }
                    continue;
                }
                float t1 = (-halfSize[i] - o[i]) / d[i];
                float t2 = (halfSize[i] - o[i]) / d[i];
                float sign = -1.0f;  // entering through the -i face
                // A ray with a negative direction on this axis meets the +i plane first, so the
                // two swap and the normal changes sign.
                if (t1 > t2) {
                    std::swap(t1, t2);
                    sign = 1.0f;
                }
                // The equality lets an origin exactly on a face, where t1 is 0, count as an entry.
                if (t1 >= tMin) {
                    tMin = t1;
                    face = i;
                    faceSign = sign;
                }
                tMax = std::min(tMax, t2);
                if (tMin > tMax) {
                    return false;
                }
            }
            if (face < 0) {
                return false;  // starts on the surface heading along it
            }
            t = tMin;
            normal = axes[face] * faceSign;
            break;
        }
    }
    distance = t;
    return true;
}

}  // namespace Engine
