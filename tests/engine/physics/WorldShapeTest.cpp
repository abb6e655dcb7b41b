/*
 * Checks WorldShape.Overlaps and Bounds on spheres, capsules and boxes, with no world or colliders
 * involved. Hand-made cases sit just inside and just outside the point of contact, and ExpectCases
 * asks each of them in both directions. A random test then compares Overlaps with GapByProjection,
 * which finds the gap between two shapes by a different method built on Project. Pairs whose gap
 * is too small to judge that way are skipped, and the counts at the end make sure that enough of
 * both outcomes remain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/WorldShape.h"

namespace {

using Engine::WorldShape;

// The columns of the result are the turned axes, the form in which WorldShape::Box takes its
// orientation.
glm::mat3 Turn(glm::vec3 degrees) {
    return glm::mat3_cast(Engine::Transform::Euler(degrees));
}

struct OverlapCase {
    // Printed when a case fails, as the table entries have no other label.
    std::string what;
    WorldShape a;
    WorldShape b;
    bool overlaps;
};

void ExpectCases(const std::vector<OverlapCase>& cases) {
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.what;
        // The answer must not depend on which shape is asked, so a case that holds in one
        // direction only is a failure.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.what << " (swapped)";
    }
}

// An upright capsule: core from y -1 to 1, radius 0.5 (2 units of cylinder, 3 in all).
const WorldShape kCapsule = WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);

TEST(WorldShape, CapsuleAgainstSphereAtTheBoundary) {
    // Normalised so that rounding in 0.6 and 0.8 does not eat into the margin of 0.001 used along
    // this direction.
    const glm::vec3 diagonal = glm::normalize(glm::vec3(0.6f, 0.8f, 0));
    // Core and sphere touch at 0.5 + 1 = 1.5. In the corner case the sphere's centre is 0.8 across
    // and 0.8 up from the cap's centre, a distance of about 1.131, just over the reach of 0.5 +
    // 0.6 = 1.1.
    ExpectCases({
        {"touching the side", kCapsule, WorldShape::Sphere({1.5f, 0, 0}, 1), true},
        {"just off the side", kCapsule, WorldShape::Sphere({1.501f, 0, 0}, 1), false},
        {"touching the top cap", kCapsule, WorldShape::Sphere({0, 2.5f, 0}, 1), true},
        {"just above the top cap", kCapsule, WorldShape::Sphere({0, 2.502f, 0}, 1), false},
        {"into the cap slantwise", kCapsule,
         WorldShape::Sphere(glm::vec3(0, 1, 0) + diagonal * 1.499f, 1), true},
        {"off the cap slantwise", kCapsule,
         WorldShape::Sphere(glm::vec3(0, 1, 0) + diagonal * 1.501f, 1), false},
        // The bounds meet at the corner, the round cap does not.
        {"corner of the bounds only", kCapsule, WorldShape::Sphere({0.8f, 1.8f, 0}, 0.6f), false},
        {"sphere inside", kCapsule, WorldShape::Sphere({0, 0.5f, 0}, 0.1f), true},
    });
}

TEST(WorldShape, CapsulesSpheresAndBoxes) {
    // Box takes half sizes, so this one spans -1 to 1 on each axis and is 2 wide.
    const WorldShape unitBox = WorldShape::Box({0, 0, 0}, glm::mat3(1.0f), {1, 1, 1});
    const float s2 = std::sqrt(2.0f);
    // Two capsules of radius 0.5 touch when their cores are 1 apart, hence 0.9 against 1.01. The
    // turned box has an edge at z sqrt(2), so a sphere of radius 0.5 touches it from sqrt(2) +
    // 0.5, and the cases lie 0.01 to either side.
    ExpectCases({
        {"spheres touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 0, 2}, 1),
         true},
        {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 0, 2.01f}, 1),
         false},
        {"crossing capsules", kCapsule, WorldShape::Capsule({-2, 0, 0.9f}, {2, 0, 0.9f}, 0.5f),
         true},
        {"capsules passing by", kCapsule, WorldShape::Capsule({-2, 0, 1.01f}, {2, 0, 1.01f}, 0.5f),
         false},
        {"parallel capsules touching", kCapsule, WorldShape::Capsule({1, -3, 0}, {1, 3, 0}, 0.5f),
         true},
        // A capsule along z beside the box's vertical edge at (1, 1): sqrt(2) - 1 away.
        {"capsule near a box edge", unitBox, WorldShape::Capsule({2, 2, -5}, {2, 2, 5}, s2 + 0.01f),
         true},
        {"capsule off a box edge", unitBox, WorldShape::Capsule({2, 2, -5}, {2, 2, 5}, s2 - 0.01f),
         false},
        // A slanting core whose nearest point lies mid-segment, 1/sqrt(2) from the corner.
        {"slanting capsule reaching the corner", unitBox,
         WorldShape::Capsule({3, 0, 0}, {0, 3, 0}, 0.71f), true},
        {"slanting capsule short of the corner", unitBox,
         WorldShape::Capsule({3, 0, 0}, {0, 3, 0}, 0.70f), false},
        {"capsule core through the box", unitBox, WorldShape::Capsule({0, -5, 0}, {0, 5, 0}, 0.1f),
         true},
        {"sphere near a box corner", unitBox,
         WorldShape::Sphere({2, 2, 2}, std::sqrt(3.0f) + 0.01f), true},
        {"sphere off a box corner", unitBox, WorldShape::Sphere({2, 2, 2}, std::sqrt(3.0f) - 0.01f),
         false},
        {"sphere against a turned box", WorldShape::Box({0, 0, 0}, Turn({0, 45, 0}), {1, 1, 1}),
         WorldShape::Sphere({0, 0, s2 + 0.49f}, 0.5f), true},
        {"sphere off a turned box", WorldShape::Box({0, 0, 0}, Turn({0, 45, 0}), {1, 1, 1}),
         WorldShape::Sphere({0, 0, s2 + 0.51f}, 0.5f), false},
    });
}

TEST(WorldShape, BoxesBySeparatingAxes) {
    const WorldShape cube = WorldShape::Box({0, 0, 0}, glm::mat3(1.0f), {0.5f, 0.5f, 0.5f});
    // About 1.207: half the plain cube's side plus half the diagonal of the turned one.
    const float reach = 0.5f + 0.5f * std::sqrt(2.0f);  // to the edge of a cube turned 45 degrees
    auto turned = [](glm::vec3 at) {
        return WorldShape::Box(at, Turn({0, 45, 0}), {0.5f, 0.5f, 0.5f});
    };
    // Turned 45 degrees about z and set along the diagonal, a cube shows a face to the other
    // cube's vertical edge: their bounds overlap well before the boxes do.
    auto diagonal = [](float d) {
        // The centre lies d * sqrt(2) from the origin, and the boxes touch at 0.5 + 0.707 = 1.207,
        // which makes d about 0.854. So 0.84 overlaps and 1.0 does not.
        return WorldShape::Box({d, d, 0}, Turn({0, 0, 45}), {0.5f, 0.5f, 0.5f});
    };
    ExpectCases({
        {"faces touching", cube, WorldShape::Box({1, 0, 0}, glm::mat3(1.0f), {0.5f, 0.5f, 0.5f}),
         true},
        {"faces apart", cube, WorldShape::Box({1.01f, 0, 0}, glm::mat3(1.0f), {0.5f, 0.5f, 0.5f}),
         false},
        {"edge into a face", cube, turned({reach - 0.01f, 0, 0}), true},
        {"edge short of a face", cube, turned({reach + 0.01f, 0, 0}), false},
        {"face against an edge", cube, diagonal(0.84f), true},
        {"bounds overlap, boxes do not", cube, diagonal(1.0f), false},
    });
    // The turned cube reaches 0.707 to each side, so its bounds start at x 0.293, inside the other
    // cube's 0.5. Without this the case could pass on the bounds alone and never need the exact
    // test.
    EXPECT_LT(diagonal(1.0f).Bounds().min.x, 0.5f) << "the last case must have meeting bounds";
}

// The nearest point of a shape to `p`, for the reference below.
glm::vec3 Project(const WorldShape& s, glm::vec3 p) {
    switch (s.kind) {
        case WorldShape::Kind::Sphere:
        case WorldShape::Kind::Capsule: {
            const glm::vec3 ab = s.p1 - s.p0;
            const float len2 = glm::dot(ab, ab);
            // A core of no length would divide by zero, so its start is taken as the nearest
            // point.
            const float t = len2 > 0 ? glm::clamp(glm::dot(p - s.p0, ab) / len2, 0.0f, 1.0f) : 0;
            const glm::vec3 q = s.p0 + ab * t;
            const float d = glm::length(p - q);
            // A point already inside stays where it is. Returning it first also keeps a d of zero
            // from reaching the division.
            return d <= s.radius ? p : q + (p - q) * (s.radius / d);
        }
        case WorldShape::Kind::Box: {
            // The transpose of a rotation is its inverse, so this moves the point into the box's
            // own frame, where clamping to the half sizes gives the nearest point. The next line
            // turns it back.
            const glm::vec3 local = glm::transpose(s.axes) * (p - s.p0);
            return s.p0 + s.axes * glm::clamp(local, -s.halfSize, s.halfSize);
        }
    }
    return p;
}

// Alternating projections between two convex shapes meet at a common point when they overlap
// and settle at the gap between them otherwise: an independent check of the exact tests.
float GapByProjection(const WorldShape& a, const WorldShape& b) {
    // This point belongs to the first shape, being the start of its core or the centre of its box.
    // From then on x stays in one shape and y in the other.
    glm::vec3 x = a.p0;
    glm::vec3 y = Project(b, x);
    for (int i = 0; i < 4000; ++i) {
        const glm::vec3 before = x;
        x = Project(a, y);
        y = Project(b, x);
        // The first condition means that the points have met, the second that another round no
        // longer moves them. Shapes that barely touch close in slowly, so the loop also has a
        // fixed limit.
        if (glm::length(x - y) < 1e-7f || glm::length(x - before) < 1e-9f) {
            break;  // met, or settled at the gap
        }
    }
    return glm::length(x - y);
}

TEST(WorldShape, EveryPairAgreesWithAnIndependentReference) {
    // The seed is fixed, but C++ leaves the order of function arguments and the details of the
    // distributions open, so a failing case number may stand for other shapes under another
    // compiler or library.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-1.5f, 1.5f);
    std::uniform_real_distribution<float> size(0.15f, 1.2f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    auto randomShape = [&](WorldShape::Kind kind) {
        const glm::vec3 c(pos(rng), pos(rng), pos(rng));
        switch (kind) {
            case WorldShape::Kind::Sphere:
                return WorldShape::Sphere(c, size(rng));
            case WorldShape::Kind::Capsule: {
                const glm::vec3 half =
                    Turn({angle(rng), angle(rng), angle(rng)}) * glm::vec3(0, size(rng), 0);
                return WorldShape::Capsule(c - half, c + half, size(rng) * 0.6f);
            }
            case WorldShape::Kind::Box:
                // Leaves the switch for the return below, which gives the lambda a value on all
                // paths.
                break;
        }
        return WorldShape::Box(c, Turn({angle(rng), angle(rng), angle(rng)}),
                               {size(rng), size(rng), size(rng)});
    };
    const WorldShape::Kind kinds[] = {WorldShape::Kind::Sphere, WorldShape::Kind::Capsule,
                                      WorldShape::Kind::Box};
    int decided = 0;
    int overlapping = 0;
    for (WorldShape::Kind ka : kinds) {
        for (WorldShape::Kind kb : kinds) {
            for (int n = 0; n < 150; ++n) {
                const WorldShape a = randomShape(ka);
                const WorldShape b = randomShape(kb);
                const float gap = GapByProjection(a, b);
                // A gap up to 1e-5 counts as overlapping and one from 0.02 up as apart. Between
                // them the iteration may simply not have finished, so the pair is left out.
                if (gap > 1e-5f && gap < 2e-2f) {
                    continue;  // too close to call by iteration
                }
                ++decided;
                overlapping += gap <= 1e-5f;
                ASSERT_EQ(a.Overlaps(b), gap <= 1e-5f)
                    << "kinds " << static_cast<int>(ka) << "/" << static_cast<int>(kb) << " case "
                    << n << " gap " << gap;
            }
        }
    }
    // Nine pairings of 150 make 1350 pairs, so fewer than 150 may be skipped. The next two checks
    // ask for more than 200 overlapping and more than 200 separate pairs, so that an Overlaps with
    // one fixed answer could not pass.
    EXPECT_GT(decided, 1200);
    EXPECT_GT(overlapping, 200);
    EXPECT_LT(overlapping, decided - 200);
}

TEST(WorldShape, BoundsEncloseTheShape) {
    const Engine::Aabb capsule = kCapsule.Bounds();
    // Compared exactly, since 1 + 0.5 has no rounding error. The box below goes through sines and
    // cosines and needs a tolerance.
    EXPECT_EQ(capsule.min, glm::vec3(-0.5f, -1.5f, -0.5f));
    EXPECT_EQ(capsule.max, glm::vec3(0.5f, 1.5f, 0.5f));
    const Engine::Aabb box = WorldShape::Box({0, 0, 5}, Turn({0, 45, 0}), {1, 1, 1}).Bounds();
    // Turned 45 degrees about y, the box of half size 1 reaches sqrt(2) along x and z, while its
    // height stays 1.
    EXPECT_NEAR(box.max.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(box.min.z, 5 - std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(box.max.y, 1.0f, 1e-5f);
}

}  // namespace
