/*
 * Records one frame's drawing as ordered commands over two shared arrays, one of vertices and one
 * of indices. The clip is state that a command copies when it is made, so it must be set before
 * the drawing it cuts. Triangles may extend the last command instead of adding one, so there can
 * be fewer commands than calls. Fingerprint hashes what has been recorded so far and belongs after
 * the last drawing call.
 */
#include "engine/backend/draw/DrawList.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/backend/draw/FrameFingerprint.h"

namespace Engine::Draw {

DrawColor ToDrawColor(glm::vec4 c) {
    // Clamping comes first because the narrowing cast wraps: 1.2 would round to 306 and end up as
    // 50. Within range, 0.5 gives 127.5, which rounds to 128.
    c = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
    return DrawColor{static_cast<uint8_t>(std::lround(c.r * 255.0f)),
                     static_cast<uint8_t>(std::lround(c.g * 255.0f)),
                     static_cast<uint8_t>(std::lround(c.b * 255.0f)),
                     static_cast<uint8_t>(std::lround(c.a * 255.0f))};
}

void DrawList::Reset() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clipped_ = false;
}

void DrawList::SetClip(const PixelRect& rect) {
    clipped_ = true;
    clip_ = rect;
}

void DrawList::NoClip() {
    clipped_ = false;
}

DrawCommand DrawList::Start(DrawCommand::Kind kind) const {
    DrawCommand c;
    c.kind = kind;
    c.clipped = clipped_;
    // An unclipped command keeps a zero rectangle, since Fingerprint hashes the clip either way
    // and a leftover clip_ would make equal pictures hash differently.
    if (clipped_) {
        c.clip = clip_;
    }
    return c;
}

void DrawList::Clear(DrawColor color) {
    DrawCommand c = Start(DrawCommand::Kind::Clear);
    c.clipped = false;
    c.clip = {};
    c.color = color;
    commands_.push_back(c);
}

void DrawList::Fill(const PixelRect& rect, DrawColor color, bool blend) {
    DrawCommand c = Start(DrawCommand::Kind::Fill);
    c.rect = rect;
    c.color = color;
    c.blend = blend;
    commands_.push_back(c);
}

void DrawList::Triangles(TextureId texture, const DrawVertex* vertices, uint32_t vertexCount,
                         const int* indices, uint32_t indexCount) {
    if (vertexCount == 0) {
        return;
    }
    // Consecutive triangles of one picture under one clip go into one command: a backend draws
    // them in one call, in the same order (a row of a panel's nine pieces, of untextured
    // quads). Indexed ones stay within what 16-bit indices reach.
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        const bool indexed = indices != nullptr && indexCount > 0;
        // The clip rectangles are compared only while clipping is on, because clip_ is stale
        // otherwise. Indexed and plain triangles never mix, as indexCount alone tells how a
        // command is read. At the limit of 65536 vertices the highest index is 65535.
        if (last.kind == DrawCommand::Kind::Triangles && last.texture == texture &&
            last.clipped == clipped_ && (!clipped_ || last.clip == clip_) &&
            (last.indexCount > 0) == indexed &&
            (!indexed || last.vertexCount + vertexCount <= kMostBatchedVertices)) {
            // Appending is enough to extend the command: only Triangles adds vertices, so the last
            // command's range always ends where the array ends.
            vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
            if (indexed) {
                // Read before vertexCount grows. After 4 vertices, a quad's indices 0, 1, 2, 0, 2,
                // 3 are stored as 4, 5, 6, 4, 6, 7.
                const int offset = static_cast<int>(last.vertexCount);
                for (uint32_t i = 0; i < indexCount; ++i) {
                    indices_.push_back(indices[i] + offset);
                }
                last.indexCount += indexCount;
            }
            last.vertexCount += vertexCount;
            return;
        }
    }
    DrawCommand c = Start(DrawCommand::Kind::Triangles);
    c.texture = texture;
    // Both starting positions must be taken before the inserts below move the ends of the arrays.
    c.firstVertex = static_cast<uint32_t>(vertices_.size());
    c.vertexCount = vertexCount;
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indexCount = indices ? indexCount : 0;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (indices) {
        indices_.insert(indices_.end(), indices, indices + indexCount);
    }
    commands_.push_back(c);
}

uint64_t DrawList::Fingerprint() const {
    FrameFingerprint f;
    for (const DrawCommand& c : commands_) {
        // Copied into plain ints so that no padding bytes of DrawCommand reach the hash.
        const int head[] = {static_cast<int>(c.kind),
                            c.clipped ? 1 : 0,
                            c.clip.x,
                            c.clip.y,
                            c.clip.w,
                            c.clip.h,
                            c.rect.x,
                            c.rect.y,
                            c.rect.w,
                            c.rect.h,
                            static_cast<int>(c.texture),
                            static_cast<int>(c.vertexCount),
                            static_cast<int>(c.indexCount)};
        f.Add(head, sizeof(head));
        f.Add(&c.color, sizeof(c.color));
    }
    // DrawVertex has no padding (two floats, four bytes, two floats).
    f.Add(vertices_.data(), vertices_.size() * sizeof(DrawVertex));
    f.Add(indices_.data(), indices_.size() * sizeof(int));
    return f.Value();
}

}  // namespace Engine::Draw
