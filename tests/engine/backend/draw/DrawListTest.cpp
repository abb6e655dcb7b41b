/*
 * Records drawing calls into a DrawList and checks the commands, vertices, indices and fingerprint
 * that come out, with no backend involved. The clip is state that each later call picks up, while
 * a command points into vertex and index arrays shared by the whole list. Consecutive indexed
 * calls may join into one command, so several tests pin down when they join and when a new command
 * must start.
 */
#include "engine/backend/draw/DrawList.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace Engine::Draw {
namespace {

// Sets the position alone; a test that cares about colour or uv changes those itself.
DrawVertex Corner(float x, float y) {
    DrawVertex v;
    v.position = {x, y};
    return v;
}

TEST(DrawListTest, CommandsKeepTheClipSetBeforeThemAndAClearIsNeverClipped) {
    DrawList list;
    const DrawVertex tri[3] = {Corner(0, 0), Corner(10, 0), Corner(0, 10)};
    list.Triangles(0, tri, 3);
    // Setting or dropping the clip adds no command: the five commands counted below are the five
    // drawing calls.
    list.SetClip({1, 2, 30, 40});
    list.Clear(DrawColor{});
    list.Fill({0, 0, 5, 5}, DrawColor{9, 8, 7, 255});
    list.Triangles(7, tri, 3);
    list.NoClip();
    list.Triangles(7, tri, 3);

    const auto& c = list.Commands();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_FALSE(c[0].clipped);
    EXPECT_FALSE(c[1].clipped);  // the clear
    EXPECT_TRUE(c[2].clipped);
    EXPECT_EQ(c[2].clip, (PixelRect{1, 2, 30, 40}));
    EXPECT_TRUE(c[3].clipped);
    EXPECT_EQ(c[3].texture, 7u);
    // Same texture and vertices as the command before, yet a separate command, and dropping the
    // clip did not reach back into the earlier ones.
    EXPECT_FALSE(c[4].clipped);
}

TEST(DrawListTest, EachCommandFindsItsOwnVerticesAndIndices) {
    DrawList list;
    const DrawVertex tri[3] = {Corner(0, 0), Corner(1, 0), Corner(0, 1)};
    const DrawVertex quad[4] = {Corner(5, 5), Corner(6, 5), Corner(6, 6), Corner(5, 6)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    list.Triangles(0, tri, 3);
    list.Triangles(2, quad, 4, indices, 6);
    list.Triangles(0, quad, 0);  // nothing to draw: no command

    ASSERT_EQ(list.Commands().size(), 2u);
    const DrawCommand& q = list.Commands()[1];
    // The triangle before it took vertices 0 to 2, so the quad starts at 3. It brought no indices,
    // so the quad's index range still starts at 0.
    EXPECT_EQ(q.firstVertex, 3u);
    EXPECT_EQ(q.vertexCount, 4u);
    EXPECT_EQ(q.firstIndex, 0u);
    EXPECT_EQ(q.indexCount, 6u);
    // An index count of 0 is how a command shows that its vertices are drawn in order, without
    // indices.
    EXPECT_EQ(list.Commands()[0].indexCount, 0u);
    // Vertex 3 + 2 = 5 of the shared array is the quad's third corner, (6, 6).
    EXPECT_EQ(list.Vertices()[q.firstVertex + 2].position, glm::vec2(6, 6));
}

TEST(DrawListTest, TheFingerprintChangesWithAnythingThatChangesThePicture) {
    // Builds the same one-triangle list from scratch each time and lets the edit change one input
    // before recording, so a different fingerprint can only come from that edit.
    const auto make = [](const std::function<void(DrawVertex&, PixelRect&, TextureId&)>& edit) {
        DrawVertex v[3] = {Corner(0, 0), Corner(10, 0), Corner(0, 10)};
        PixelRect clip{0, 0, 100, 100};
        TextureId texture = 1;
        edit(v[1], clip, texture);
        DrawList list;
        list.SetClip(clip);
        list.Triangles(texture, v, 3);
        return list.Fingerprint();
    };
    const uint64_t base = make([](DrawVertex&, PixelRect&, TextureId&) {});
    // Equal input must give an equal value, or the inequalities below would prove nothing.
    EXPECT_EQ(base, make([](DrawVertex&, PixelRect&, TextureId&) {}));
    const std::function<void(DrawVertex&, PixelRect&, TextureId&)> changes[] = {
        [](DrawVertex& v, PixelRect&, TextureId&) { v.position.x += 0.5f; },
        [](DrawVertex& v, PixelRect&, TextureId&) { v.color[3] = 128; },
        [](DrawVertex& v, PixelRect&, TextureId&) { v.uv.y = 1; },
        [](DrawVertex&, PixelRect& c, TextureId&) { c.w = 99; },
        [](DrawVertex&, PixelRect&, TextureId& t) { t = 2; },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        EXPECT_NE(base, make(changes[i])) << "change " << i;
    }
}

// Quads of one picture under one clip, one after another, are one call for the backend; its
// indices go on counting from the command's first vertex.
TEST(DrawListTest, ConsecutiveQuadsOfOnePictureUnderOneClipShareACommand) {
    const DrawVertex quad[4] = {Corner(0, 0), Corner(1, 0), Corner(1, 1), Corner(0, 1)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawList list;
    list.SetClip({0, 0, 50, 50});
    list.Triangles(3, quad, 4, indices, 6);
    list.Triangles(3, quad, 4, indices, 6);
    list.Triangles(3, quad, 4, indices, 6);
    ASSERT_EQ(list.Commands().size(), 1u);
    const DrawCommand& c = list.Commands()[0];
    EXPECT_EQ(c.vertexCount, 12u);
    EXPECT_EQ(c.indexCount, 18u);
    // The second quad's 0, 1, 2, 0, 2, 3 are moved up by the 4 vertices already in the command;
    // the third's by 8, which makes the last index 3 + 8 = 11.
    EXPECT_EQ(std::vector<int>(list.Indices().begin() + 6, list.Indices().begin() + 12),
              (std::vector<int>{4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(list.Indices().back(), 11);

    // Anything that changes how the next quad is drawn starts a command of its own.
    struct Case {
        const char* what;
        std::function<void(DrawList&)> next;
    };
    const DrawVertex tri[3] = {Corner(0, 0), Corner(1, 0), Corner(0, 1)};
    const Case cases[] = {
        {"another picture", [&](DrawList& l) { l.Triangles(4, quad, 4, indices, 6); }},
        {"another clip",
         [&](DrawList& l) {
             l.SetClip({0, 0, 49, 50});
             l.Triangles(3, quad, 4, indices, 6);
         }},
        {"no clip",
         [&](DrawList& l) {
             l.NoClip();
             l.Triangles(3, quad, 4, indices, 6);
         }},
        {"unindexed triangles", [&](DrawList& l) { l.Triangles(3, tri, 3); }},
        {"a fill between",
         [&](DrawList& l) {
             l.Fill({0, 0, 1, 1}, DrawColor{});
             l.Triangles(3, quad, 4, indices, 6);
         }},
    };
    // Each case begins with one quad under the same clip. The first command must keep just that
    // quad's 4 vertices and 6 indices, and the last must begin at vertex 4. In the fill case this
    // also shows that a fill puts no vertices into the shared array.
    for (const Case& k : cases) {
        DrawList l;
        l.SetClip({0, 0, 50, 50});
        l.Triangles(3, quad, 4, indices, 6);
        k.next(l);
        EXPECT_EQ(l.Commands()[0].vertexCount, 4u) << k.what;
        EXPECT_EQ(l.Commands()[0].indexCount, 6u) << k.what;
        EXPECT_EQ(l.Commands().back().firstVertex, 4u) << k.what;
    }
}

// The browser indexes with 16 bits: a command never holds more vertices than those reach.
TEST(DrawListTest, AnIndexedCommandStopsWhereSixteenBitIndicesEnd) {
    const DrawVertex quad[4] = {Corner(0, 0), Corner(1, 0), Corner(1, 1), Corner(0, 1)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawList list;
    // One quad more than a full command holds. With a limit of 8 it would be 3 quads: 8 vertices
    // in the first command and 4 in the second. The exact match below needs the limit to be a
    // multiple of 4, since a quad is not split.
    const uint32_t quads = DrawList::kMostBatchedVertices / 4 + 1;
    for (uint32_t i = 0; i < quads; ++i) {
        list.Triangles(1, quad, 4, indices, 6);
    }
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands()[0].vertexCount, DrawList::kMostBatchedVertices);
    EXPECT_EQ(list.Commands()[1].vertexCount, 4u);
    // Indices start over in the new command, so its only quad ends on 3 again.
    EXPECT_EQ(list.Indices().back(), 3);
    for (const DrawCommand& c : list.Commands()) {
        for (uint32_t i = 0; i < c.indexCount; ++i) {
            // 65535 is the largest value 16 bits hold. The bound applies to indices counted from
            // the command's first vertex, so the list as a whole may hold more vertices than that.
            EXPECT_LT(list.Indices()[c.firstIndex + i], 65536);
        }
    }
}

}  // namespace
}  // namespace Engine::Draw
