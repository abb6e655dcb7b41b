/*
 * Turns meshes, particles and trails into screen triangles on the CPU and orders them for
 * painting. Draw empties the vertex and key lists, the Add methods append to both, and Flush sorts
 * the keys and sends the triangles out in runs. What covers what is settled by that order alone,
 * with a single depth per triangle. A key finds its three consecutive vertices by index, so the
 * vertices must stay where they were pushed until Flush is done. The scratch vectors and polygon
 * buffers are members reused between calls, so one pass object can run only one Draw at a time.
 */
#include "engine/backend/draw/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/backend/draw/ImageSource.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"

namespace Engine::Draw {

namespace {

// Effects come after every mesh, whatever the meshes' orders.
constexpr int64_t kEffectsOrder = int64_t(1) << 40;
// Triangles are kept within this many picture sizes around the picture, so no coordinate
// grows large enough to trouble the rasteriser.
constexpr float kGuard = 3.0f;

void SetColor(DrawVertex& v, DrawColor c) {
    v.color[0] = c.r;
    v.color[1] = c.g;
    v.color[2] = c.b;
    v.color[3] = c.a;
}

// Signed distance of a clip-space point to each cutting plane (inside when >= 0).
float PlaneDistance(int plane, const glm::vec4& c, float nearClip) {
    // With kGuard at 3 and w = 2, x = 5 gives 6 - 5 = 1 on plane 1 and is kept, while x = 7 gives
    // -1 and is cut. Plane 0 is the near plane and AddTriangle applies it first, so the side
    // planes work on corners already in front of it.
    switch (plane) {
        case 0:
            return c.w - nearClip;
        case 1:
            return kGuard * c.w - c.x;
        case 2:
            return kGuard * c.w + c.x;
        case 3:
            return kGuard * c.w - c.y;
        default:
            return kGuard * c.w + c.y;
    }
}

}  // namespace

// Must stay unit length: AddMesh uses its dot product with a unit normal directly as the diffuse
// share, which therefore cannot pass 1.
glm::vec3 WorldPass::LightDirection() {
    // From above, a little to the right and from the camera's side of the lane.
    static const glm::vec3 light = glm::normalize(glm::vec3(0.35f, 0.85f, -0.4f));
    return light;
}

void WorldPass::Draw(DrawList& list, const World& world, const Camera& camera,
                     const Projector& projector) {
    // Emptied together because Key::first is an index into vertices_.
    vertices_.clear();
    keys_.clear();
    for (const MeshRenderer* m : MeshRenderer::Enabled()) {
        if (&m->Object().GetWorld() == &world && m->IsDrawn() && m->GetMesh() &&
            camera.Sees(m->Object().Layer())) {
            AddMesh(*m, projector);
        }
    }
    for (const ParticleSystem* s : ParticleSystem::Enabled()) {
        if (s->IsActiveAndEnabled() && s->ParticleCount() > 0 && camera.Sees(s->Object().Layer())) {
            AddParticles(*s, projector);
        }
    }
    // Read once, so every trail in this frame is aged against the same moment.
    const float now = Clock::Time();
    for (const TrailRenderer* t : TrailRenderer::Enabled()) {
        if (&t->Object().GetWorld() == &world && t->IsDrawn() && t->PointCount() > 0 &&
            camera.Sees(t->Object().Layer())) {
            AddTrail(*t, projector, now);
        }
    }
    // Comes after all the Add calls, since the sort has to see every triangle of the frame.
    Flush(list);
}

// Rejects the mesh as a whole first, then transforms each vertex once and lets the triangles share
// the results by index. Facing and shading are worked out per triangle in world space, and
// AddTriangle gets the clip-space corners.
void WorldPass::AddMesh(const MeshRenderer& renderer, const Projector& p) {
    const Mesh& mesh = *renderer.GetMesh();
    const glm::mat4 model = renderer.GetTransform().LocalToWorld();

    // The whole mesh outside one plane: nothing to draw.
    const glm::vec3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
    const glm::mat4 mvp = p.viewProjection * model;
    // A flag survives only if all eight corners of the bounds are beyond that same plane. A box
    // that lies outside the picture but beyond no single plane is kept, which costs time but loses
    // nothing visible.
    bool outside[5] = {true, true, true, true, true};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick low or high on each axis: i = 5 (binary 101) gives hi.x, lo.y, hi.z.
        const glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const glm::vec4 c = mvp * glm::vec4(corner, 1.0f);
        for (int plane = 0; plane < 5; ++plane) {
            // Against the picture's edges rather than the guard band.
            const float d = plane == 0   ? c.w - p.nearClip
                            : plane == 1 ? c.w - c.x
                            : plane == 2 ? c.w + c.x
                            : plane == 3 ? c.w - c.y
                                         : c.w + c.y;
            outside[plane] = outside[plane] && d < 0;
        }
    }
    for (bool o : outside) {
        if (o) {
            return;
        }
    }

    const Material* material = renderer.SharedMaterial().get();
    const glm::vec4 tint = renderer.ResolvedColor();
    const bool doubleSided = material && material->DoubleSided();
    const bool unlit = material && material->Unlit();
    TextureId texture = 0;
    glm::vec4 textureTint(1.0f);
    if (const TextureRef t = renderer.ResolvedTexture()) {
        texture = images_.Get(t->Name()).texture;
        // Texture 0 means untextured, so the fallback colour tints the mesh in place of the image.
        if (!texture) {
            textureTint = t->FallbackColor();
        }
    }
    // A mirroring transform, such as a scale of (-1, 1, 1) with determinant -1, reverses the
    // winding of the triangles. The computed normals then point the wrong way and are negated
    // below.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;

    const size_t n = mesh.positions.size();
    worldPositions_.resize(n);
    clipPositions_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec4 w = model * glm::vec4(mesh.positions[i], 1.0f);
        worldPositions_[i] = glm::vec3(w);
        clipPositions_[i] = p.viewProjection * w;
    }
    // Colours and uvs count only when there is one per vertex. Otherwise white and (0, 0) are
    // used, and the arrays are not read.
    const bool hasColors = mesh.colors.size() == n;
    const bool hasUvs = mesh.uvs.size() == n;
    const glm::vec3 light = LightDirection();
    const int64_t order = renderer.DrawOrder();
    // The t + 2 test drops an incomplete last triangle: with 7 indices the loop runs for t = 0 and
    // 3, then stops.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        if (ia >= n || ib >= n || ic >= n) {
            continue;
        }
        const glm::vec4& ca = clipPositions_[ia];
        const glm::vec4& cb = clipPositions_[ib];
        const glm::vec4& cc = clipPositions_[ic];
        // Dropped only when all three corners are past the far distance. There is no far cutting
        // plane, so a triangle that straddles it is drawn whole.
        if (ca.w > p.farClip && cb.w > p.farClip && cc.w > p.farClip) {
            continue;
        }
        const glm::vec3& wa = worldPositions_[ia];
        // Not unit length yet: the facing test needs only the sign, so the square root is left to
        // the triangles that get shaded.
        glm::vec3 normal = glm::cross(worldPositions_[ib] - wa, worldPositions_[ic] - wa);
        if (mirrored) {
            normal = -normal;
        }
        const float facing = glm::dot(normal, wa - p.eye);
        // The dot product is with the direction from the eye to the triangle, so a positive value
        // means the normal points away from the viewer. Zero is edge-on or degenerate and counts
        // as seen from behind. For a double-sided material the normal is turned, so the side being
        // looked at is the one that is lit.
        if (facing >= 0) {
            if (!doubleSided) {
                continue;  // seen from behind
            }
            normal = -normal;
        }
        float shade = 1.0f;
        if (!unlit) {
            const float len = glm::length(normal);
            // A triangle with no area gets here only if it is double-sided; the length test avoids
            // dividing by zero. The shade runs from 0.55 to 1.0: a diffuse of 0.5 gives 0.55 +
            // 0.45 * 0.5 = 0.775.
            const float diffuse = len > 0 ? std::max(0.0f, glm::dot(normal / len, light)) : 0.0f;
            shade = kAmbient + kDiffuse * diffuse;
        }
        // The last factor is 1, so shading darkens the colour but leaves the alpha alone.
        const glm::vec4 flat = tint * textureTint * glm::vec4(shade, shade, shade, 1.0f);
        ClipVertex a{ca, (hasColors ? mesh.colors[ia] : glm::vec4(1.0f)) * flat,
                     hasUvs ? mesh.uvs[ia] : glm::vec2(0.0f)};
        ClipVertex b{cb, (hasColors ? mesh.colors[ib] : glm::vec4(1.0f)) * flat,
                     hasUvs ? mesh.uvs[ib] : glm::vec2(0.0f)};
        ClipVertex c{cc, (hasColors ? mesh.colors[ic] : glm::vec4(1.0f)) * flat,
                     hasUvs ? mesh.uvs[ic] : glm::vec2(0.0f)};
        // The sort depth is the mean w before cutting, so all the pieces of one triangle sort
        // alike: corners at 4, 5 and 9 give 6.
        AddTriangle(a, b, c, order, (ca.w + cb.w + cc.w) / 3.0f, texture, p);
    }
}

void WorldPass::AddTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c,
                            int64_t order, float depth, TextureId texture, const Projector& p) {
    // The two buffers swap roles after each plane that cuts, so `in` always holds the current
    // polygon. Three corners plus at most one for each of five planes makes 8, within the 12 the
    // buffers hold; another plane means checking this again.
    ClipVertex* in = polygonA_;
    ClipVertex* out = polygonB_;
    int count = 3;
    in[0] = a;
    in[1] = b;
    in[2] = c;
    // Sutherland-Hodgman against each plane; a triangle grows by at most one corner per plane.
    for (int plane = 0; plane < 5 && count > 0; ++plane) {
        bool allInside = true;
        for (int i = 0; i < count; ++i) {
            allInside = allInside && PlaneDistance(plane, in[i].clip, p.nearClip) >= 0;
        }
        // The usual case: the polygon stays in `in` with no copy or swap.
        if (allInside) {
            continue;
        }
        int outCount = 0;
        for (int i = 0; i < count; ++i) {
            const ClipVertex& s = in[i];
            const ClipVertex& e = in[(i + 1) % count];
            const float ds = PlaneDistance(plane, s.clip, p.nearClip);
            const float de = PlaneDistance(plane, e.clip, p.nearClip);
            if (ds >= 0) {
                out[outCount++] = s;
            }
            // One end is inside and the other outside, so ds - de cannot be zero. With ds = 1 and
            // de = -3, t = 1 / 4 and the new corner lies a quarter of the way from s to e. Colour
            // and uv are interpolated here in clip space, before projection, so they match the new
            // position.
            if ((ds >= 0) != (de >= 0)) {
                const float t = ds / (ds - de);
                ClipVertex& v = out[outCount++];
                v.clip = s.clip + (e.clip - s.clip) * t;
                v.color = s.color + (e.color - s.color) * t;
                v.uv = s.uv + (e.uv - s.uv) * t;
            }
        }
        std::swap(in, out);
        count = outCount;
    }
    if (count < 3) {
        return;
    }
    // The cut polygon is convex, so a fan from corner 0 covers it: five corners give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < count; ++i) {
        Key key;
        key.order = order;
        key.depth = depth;
        key.first = static_cast<uint32_t>(vertices_.size());
        key.texture = texture;
        for (const ClipVertex* v : {&in[0], &in[i], &in[i + 1]}) {
            const glm::vec2 s = p.ClipToScreen(v->clip);
            DrawVertex sv;
            sv.position = s;
            SetColor(sv, ToDrawColor(v->color));
            // Mesh uvs run the other way up from the picture rows used in drawing: a v of 0.25
            // becomes 0.75.
            sv.uv = glm::vec2(v->uv.x, 1.0f - v->uv.y);
            vertices_.push_back(sv);
        }
        keys_.push_back(key);
    }
}

void WorldPass::AddScreenQuad(const glm::vec2 corners[4], glm::vec4 color, int64_t order,
                              float depth, TextureId texture) {
    static const glm::vec2 kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const DrawColor c = ToDrawColor(color);
    if (c.a == 0) {
        return;
    }
    // Splits the quad along the diagonal from corner 0 to corner 2, so the corners must be given
    // in order around the outline. Both halves carry the same order and depth.
    for (int tri = 0; tri < 2; ++tri) {
        Key key;
        key.order = order;
        key.depth = depth;
        key.first = static_cast<uint32_t>(vertices_.size());
        key.texture = texture;
        const int idx[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (int k : idx[tri]) {
            DrawVertex v;
            v.position = corners[k];
            SetColor(v, c);
            v.uv = texture ? kCorners[k] : glm::vec2(0.0f);
            vertices_.push_back(v);
        }
        keys_.push_back(key);
    }
}

void WorldPass::AddParticles(const ParticleSystem& system, const Projector& p) {
    // These quads are already in pixels and never pass through AddTriangle's cutting, so this
    // limit on the centre does the guard band's job. A picture 800 wide allows 2400 to either side
    // of the origin.
    const glm::vec2 limit = p.size * kGuard;
    // A soft round picture where the system names one (a missing picture draws squares).
    const std::string& sprite = system.GetSettings().sprite;
    // Looked up once per system, as all its particles share the picture.
    const TextureId texture = sprite.empty() ? 0 : images_.Get(sprite).texture;
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        glm::vec2 centre;
        float depth;
        if (!p.ToScreen(system.WorldPosition(particle), centre, depth) || depth > p.farClip) {
            continue;
        }
        const glm::vec2 rel = centre - p.origin;
        if (rel.x < -limit.x || rel.y < -limit.y || rel.x > limit.x || rel.y > limit.y) {
            continue;
        }
        // At least about a pixel, so far sparks still show.
        // A soft picture shows about its inner two thirds: drawn that much larger, it covers what
        // the square did.
        const float soft = texture ? 1.4f : 1.0f;
        // Half the size in pixels, shrinking with distance: size 0.2, focal 600 and depth 10 give
        // 0.5 * 0.2 * 600 / 10 = 6, or 8.4 with a texture.
        const float half = std::max(0.6f, 0.5f * soft * system.SizeOf(particle) * p.focal / depth);
        const glm::vec2 corners[4] = {
            centre + glm::vec2(-half, -half), centre + glm::vec2(half, -half),
            centre + glm::vec2(half, half), centre + glm::vec2(-half, half)};
        AddScreenQuad(corners, system.ColorOf(particle), kEffectsOrder, depth, texture);
    }
}

// Builds a ribbon of screen-facing quads, one between each two neighbouring points, narrowing or
// widening and changing colour with age.
void WorldPass::AddTrail(const TrailRenderer& trail, const Projector& p, float now) {
    trailPoints_.clear();
    trailWidths_.clear();
    trailAges_.clear();
    trailDepths_.clear();
    // The floor keeps the age division below from dividing by zero.
    const float life = std::max(trail.Time(), 1e-4f);
    // Fills the four lists in step. A point that ToScreen rejects is left out of all of them, so
    // index i means the same point in each.
    auto add = [&](glm::vec3 world, float age) {
        glm::vec2 s;
        float depth;
        if (!p.ToScreen(world, s, depth)) {
            return;
        }
        // The fraction of its life a point has used. With a life of 2, an age of 0.5 gives 0.25,
        // and a width going from 0.4 to 0 is then 0.3.
        const float t = std::clamp(age / life, 0.0f, 1.0f);
        const float width = trail.StartWidth() + (trail.EndWidth() - trail.StartWidth()) * t;
        trailPoints_.push_back(s);
        trailWidths_.push_back(0.5f * width * p.focal / depth);
        trailAges_.push_back(t);
        trailDepths_.push_back(depth);
    };
    // Newest first: the object itself, then the points it left.
    add(trail.GetTransform().Position(), 0.0f);
    const auto& points = trail.Points();
    // Tests before it decrements, so the unsigned index stops at 0 without wrapping and an empty
    // list runs no step.
    for (size_t i = points.size(); i-- > 0;) {
        add(points[i].position, now - points[i].birth);
    }
    const size_t n = trailPoints_.size();
    // A ribbon piece needs two points.
    if (n < 2) {
        return;
    }
    const glm::vec4 tint = trail.ResolvedColor();
    // The unit vector across the trail at point i, taken from the line between its neighbours; an
    // end point stands in for the neighbour it lacks. Two adjoining pieces get the same vector at
    // their shared point, so their edges meet. Coinciding points fall back to a fixed direction
    // instead of dividing by zero.
    auto side = [&](size_t i) {
        const glm::vec2 prev = trailPoints_[i > 0 ? i - 1 : i];
        const glm::vec2 next = trailPoints_[i + 1 < n ? i + 1 : i];
        glm::vec2 d = next - prev;
        const float len = glm::length(d);
        d = len > 1e-4f ? d / len : glm::vec2(1.0f, 0.0f);
        return glm::vec2(-d.y, d.x);
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        const glm::vec2 s0 = side(i) * trailWidths_[i];
        const glm::vec2 s1 = side(i + 1) * trailWidths_[i + 1];
        // Ordered around the outline, -s0, +s0, +s1, -s1; swapping the last two would fold the
        // quad into a bow tie.
        const glm::vec2 corners[4] = {trailPoints_[i] - s0, trailPoints_[i] + s0,
                                      trailPoints_[i + 1] + s1, trailPoints_[i + 1] - s1};
        // Each piece has one flat colour, taken at the middle of its ages, and its depth is
        // averaged the same way.
        const float t = 0.5f * (trailAges_[i] + trailAges_[i + 1]);
        AddScreenQuad(corners, trail.Colors().Evaluate(t) * tint, kEffectsOrder,
                      0.5f * (trailDepths_[i] + trailDepths_[i + 1]));
    }
}

// Only the small keys are sorted; the vertices stay put and are copied into the batch in key
// order. std::sort leaves ties in no particular order, so nothing may rely on the order of adding.
void WorldPass::Flush(DrawList& list) {
    // Lower orders first; within an order, the farthest first.
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.depth > b.depth;
    });
    batch_.clear();
    TextureId current = 0;
    auto submit = [&] {
        if (!batch_.empty()) {
            list.Triangles(current, batch_.data(), static_cast<uint32_t>(batch_.size()));
            batch_.clear();
        }
    };
    // Order comes before batching: a run ends whenever the texture changes, even if that texture
    // comes back later. Textures 1, 1, 2, 1 make three submissions.
    for (const Key& k : keys_) {
        if (k.texture != current) {
            submit();
            current = k.texture;
        }
        batch_.insert(batch_.end(), vertices_.begin() + k.first, vertices_.begin() + k.first + 3);
    }
    // The last run has no texture change after it to send it.
    submit();
}

}  // namespace Engine::Draw
