/*
 * Renders small worlds and canvases into a picture in memory, mostly 270 x 480, and checks its
 * pixels. A test fills the fixture's world and calls Draw, which renders it and copies the pixels
 * into picture; At and Count then read that copy, so a later change to the world shows only after
 * another Draw. Expected places come from ScreenBounds and WorldToScreen or are worked out by
 * hand. Tests with sprites write PNG files to a temporary folder and point the shared asset
 * directory at it until the drawing is done.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/core/Concat.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/RgbaImage.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/TempDirectory.h"
#include "engine/media/Camera.h"
#include "engine/media/MediaSystems.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/System.h"
#include "tests/engine/runtime/HeadlessRuntime.h"

namespace {

using Engine::Material;
using Engine::Mesh;
using Engine::MeshRenderer;
using Engine::RgbaImage;
namespace Ui = Engine::Ui;

constexpr glm::vec4 kClear{0.0f, 0.0f, 0.25f, 1.0f};  // (0, 0, 64)

// Compares red, green and blue only; the alpha in the expected colour is not checked. The
// tolerance is inclusive, so 125 still matches 128 by default and 124 does not.
bool Near(glm::u8vec4 actual, glm::u8vec4 expected, int tolerance = 3) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) {
            return false;
        }
    }
    return true;
}

std::string Show(glm::u8vec4 c) {
    return Engine::Concat("(", std::to_string(c.r)) + "," + std::to_string(c.g) + "," +
           std::to_string(c.b) + ")";
}

// A 270 x 480 picture: a quarter of the 1080 x 1920 canvas, so canvas unit 4 is one pixel.
struct OffscreenFixture : ProcessTest {
    // ASSERT_ macros return from the function they stand in, which a constructor does not allow,
    // so a failed Create is recorded with EXPECT_ instead.
    OffscreenFixture() {
        std::string error;
        renderer = Engine::OffscreenRenderer::Create(270, 480, "", error);
        EXPECT_NE(renderer, nullptr) << error;
    }

    // The three references below bind to parts of run, so run has to be declared before them:
    // members are initialised in the order of declaration. The renderer, declared later, is
    // destroyed first.
    Engine::Testing::HeadlessRuntime run;
    Engine::World& world = run.world;
    Engine::MainLoop& loop = run.loop;
    Engine::PhysicsWorld& physics = run.physics;
    std::unique_ptr<Engine::OffscreenRenderer> renderer;
    RgbaImage picture;

    // Without a turn the camera looks along +z, which is why the tests place their meshes at
    // positive z. Where nothing is drawn the picture shows kClear.
    Engine::Camera& MakeCamera(glm::vec3 position = glm::vec3(0.0f)) {
        auto& camera = world.CreateObject("Camera").AddComponent<Engine::Camera>();
        camera.GetTransform().SetPosition(position);
        camera.SetFieldOfView(60.0f);
        camera.SetClearColor(kClear);
        return camera;
    }
    // Unlit by default, so a pixel shows the material's colour itself and can be compared with it:
    // 0.5 comes out as 128. Each call creates its own material, so changing one mesh's shared
    // material leaves the others as they are.
    MeshRenderer& MakeMesh(const char* name, Mesh mesh, glm::vec3 position, glm::vec4 color,
                           bool unlit = true) {
        auto material = Material::Create(name, color);
        material->SetUnlit(unlit);
        auto& r = world.CreateObject(name).AddComponent<MeshRenderer>(
            Engine::Share(std::move(mesh)), material);
        r.GetTransform().SetPosition(position);
        return r;
    }
    Ui::Canvas& MakeCanvas() { return Ui::CreateCanvas(world, "Canvas"); }
    // A centred rectangle of the canvas, in canvas units around the canvas centre.
    template <class T>
    T& Element(const char* name, Ui::Canvas& canvas, glm::vec2 position, glm::vec2 size) {
        T& t = Ui::Create<T>(name, canvas);
        // y runs up in the canvas and down in the picture: (x, y) lands on pixel (135 + x / 4, 240
        // - y / 4), so (0, 600) is at (135, 90).
        t.Rect()->Place(glm::vec2(0.5f), position, size);
        return t;
    }
    // Draw does not step the main loop. Tests with particles or trails call loop.RunFrame first,
    // so that there is something to show.
    const RgbaImage& Draw() {
        renderer->Render(world);
        renderer->ReadPixels(picture);
        return picture;
    }
    // The casts cut off the fraction, so (85.9, 140.2) reads pixel (85, 140). A place outside the
    // picture reads as transparent black.
    glm::u8vec4 At(glm::vec2 p) const {
        return picture.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Pixels inside the rectangle whose colour passes `test`.
    template <class F>
    int Count(const Ui::Bounds& b, F&& test) const {
        // The minimum is included and the maximum is not, so bounds from x = 35 to 135 give
        // exactly 100 columns, and neighbouring rectangles share no pixel.
        int n = 0;
        for (int y = static_cast<int>(b.min.y); y < static_cast<int>(b.max.y); ++y) {
            for (int x = static_cast<int>(b.min.x); x < static_cast<int>(b.max.x); ++x) {
                n += test(picture.At(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(OffscreenFixture, APanelIsDrawnInItsColourWhereItIsLaidOut) {
    Ui::Canvas& canvas = MakeCanvas();
    auto& panel = Element<Ui::Image>("Panel", canvas, {-200.0f, 400.0f}, {400.0f, 200.0f});
    panel.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Draw();
    const Ui::Bounds b = panel.Rect()->ScreenBounds();
    // Canvas (-200, 400) is pixel (135 - 50, 240 - 100); the panel is 100 x 50 pixels.
    EXPECT_NEAR(b.Center().x, 85.0f, 0.01f);
    EXPECT_NEAR(b.Center().y, 140.0f, 0.01f);
    EXPECT_TRUE(Near(At(b.Center()), {255, 0, 0, 255})) << Show(At(b.Center()));
    // The panel covers (35, 115) to (135, 165). The corners are probed one pixel inside and two
    // outside, and the count over the whole picture shows that there is no red anywhere else.
    EXPECT_TRUE(Near(At(b.min + glm::vec2(1.0f)), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(b.max - glm::vec2(1.0f)), {255, 0, 0, 255}));
    EXPECT_FALSE(Near(At(b.min - glm::vec2(2.0f)), {255, 0, 0, 255}));
    EXPECT_FALSE(Near(At(b.max + glm::vec2(2.0f)), {255, 0, 0, 255}));
    EXPECT_EQ(Count({{0, 0}, {270, 480}},
                    [](glm::u8vec4 c) {
                        return Near(c, {255, 0, 0, 255});
                    }),
              100 * 50);
}

TEST_F(OffscreenFixture, LaterElementsBlendOverEarlierOnes) {
    Ui::Canvas& canvas = MakeCanvas();
    Element<Ui::Image>("Under", canvas, {0, 0}, {400, 400}).SetColor({1, 0, 0, 1});
    Element<Ui::Image>("Over", canvas, {0, 0}, {200, 200}).SetColor({0, 0, 1, 0.5f});
    Draw();
    // Half of blue over red gives 0.5 * 255 = 127.5 in both channels, hence 128. "Under" spans x =
    // 85 to 185 and "Over" 110 to 160, so x = 95 below sees the red alone.
    EXPECT_TRUE(Near(At({135, 240}), {128, 0, 128, 255})) << Show(At({135, 240}));
    EXPECT_TRUE(Near(At({135 - 40, 240}), {255, 0, 0, 255}));
}

TEST_F(OffscreenFixture, TextPixelsLieInsideTheLabelsRectangle) {
    Ui::Canvas& canvas = MakeCanvas();
    // The black backing gives the text a dark surround, so a bright pixel on it can only come from
    // a glyph.
    Element<Ui::Image>("Backing", canvas, {0, 0}, {1000, 600}).SetColor({0, 0, 0, 1});
    auto& label = Element<Ui::Label>("Title", canvas, {0, 0}, {600, 200});
    label.SetText("Lanehold");
    label.SetFontSize(80);
    label.SetColor({1, 1, 1, 1});
    Draw();
    // The threshold of 180 in all three channels counts nearly solid glyph pixels and leaves out
    // dim, smoothed edges.
    auto bright = [](glm::u8vec4 c) { return c.r > 180 && c.g > 180 && c.b > 180; };
    const Ui::Bounds inside = label.Rect()->ScreenBounds();
    EXPECT_GT(Count(inside, bright), 100);
    // Nothing of the text spills over the rectangle (the backing around it stays black).
    const Ui::Bounds backing{{10, 165}, {260, 315}};
    // The label's rectangle, (60, 215) to (210, 265), lies wholly inside the backing's, so equal
    // counts mean that no bright pixel falls between the two.
    EXPECT_EQ(Count(backing, bright), Count(inside, bright));
}

TEST_F(OffscreenFixture, RichTextRunsKeepTheirOwnColours) {
    Ui::Canvas& canvas = MakeCanvas();
    Element<Ui::Image>("Backing", canvas, {0, 0}, {1000, 600}).SetColor({0, 0, 0, 1});
    auto& label = Element<Ui::Label>("Runs", canvas, {0, 0}, {900, 200});
    label.SetText("<color=#FF0000>MMMM</color> <color=#00FF00>MMMM</color>");
    label.SetFontSize(100);
    // White is the label's own colour. Both words carry a colour tag, so a white pixel in the
    // picture would mean that a run lost its tag's colour and fell back to this one.
    label.SetColor({1, 1, 1, 1});
    Draw();
    auto red = [](glm::u8vec4 c) { return c.r > 150 && c.g < 60 && c.b < 60; };
    auto green = [](glm::u8vec4 c) { return c.g > 150 && c.r < 60 && c.b < 60; };
    auto white = [](glm::u8vec4 c) { return c.r > 150 && c.g > 150 && c.b > 150; };
    // The text is centred and its two words are equally long, so the space between them falls at x
    // = 135 and each half of the picture holds one colour.
    const Ui::Bounds left{{0, 200}, {135, 280}};
    const Ui::Bounds right{{135, 200}, {270, 280}};
    EXPECT_GT(Count(left, red), 50);
    EXPECT_EQ(Count(left, green), 0);
    EXPECT_GT(Count(right, green), 50);
    EXPECT_EQ(Count(right, red), 0);
    EXPECT_EQ(Count({{0, 0}, {270, 480}}, white), 0);
}

TEST_F(OffscreenFixture, TheFillAmountCutsAnImageFromTheRight) {
    Ui::Canvas& canvas = MakeCanvas();
    auto& bar = Element<Ui::Image>("Health", canvas, {0, 0}, {800, 100});
    bar.SetColor({0, 1, 0, 1});
    bar.SetFill(Ui::FillMethod::Horizontal);
    bar.SetFillAmount(0.25f);
    Draw();
    const Ui::Bounds b = bar.Rect()->ScreenBounds();  // 200 x 25 pixels
    auto green = [](glm::u8vec4 c) { return Near(c, {0, 255, 0, 255}); };
    // A quarter of 200 pixels is 50 columns. The bar runs from y = 227.5 to 252.5; cut to whole
    // numbers that is 227 to 252, still 25 rows, and all of them must be fully green.
    EXPECT_EQ(Count({b.min, {b.min.x + 50, b.max.y}}, green), 50 * 25);
    // Starts at column 51, leaving the column right at the cut unchecked.
    EXPECT_EQ(Count({{b.min.x + 51, b.min.y}, b.max}, green), 0);
}

TEST_F(OffscreenFixture, AMeshInFrontOfTheCameraCoversWhatItProjectsTo) {
    Engine::Camera& camera = MakeCamera();
    MakeMesh("Box", Mesh::Box({1, 1, 1}), {0, 0, 5}, {1, 0.5f, 0, 1});
    Draw();
    // The front face lies at z = 4.5; its corners project to a square around the centre.
    glm::vec3 lo, hi;
    // World y points up, so (-0.5, 0.5) is the top left corner on the screen and goes to lo, and
    // (0.5, -0.5) is the bottom right and goes to hi.
    ASSERT_TRUE(camera.WorldToScreen({-0.5f, 0.5f, 4.5f}, {270, 480}, lo));
    ASSERT_TRUE(camera.WorldToScreen({0.5f, -0.5f, 4.5f}, {270, 480}, hi));
    const glm::u8vec4 box{255, 128, 0, 255};
    const glm::u8vec4 clear{0, 0, 64, 255};
    EXPECT_TRUE(Near(At({135, 240}), box)) << Show(At({135, 240}));
    // Each edge is probed two pixels to either side, so rounding of the projected corners cannot
    // decide the result.
    EXPECT_TRUE(Near(At({lo.x + 2, lo.y + 2}), box));
    EXPECT_TRUE(Near(At({hi.x - 2, hi.y - 2}), box));
    EXPECT_TRUE(Near(At({lo.x - 2, 240}), clear));
    EXPECT_TRUE(Near(At({hi.x + 2, 240}), clear));
    EXPECT_TRUE(Near(At({135, lo.y - 2}), clear));
    EXPECT_TRUE(Near(At({5, 5}), clear));
}

TEST_F(OffscreenFixture, FacesAreShadedByTheLightAndSeenOnlyFromTheFront) {
    // From a height of 3, looking down at the box, the camera sees two faces: the top at y = 1 and
    // the front at z = 5. The points sampled below are the centres of these faces.
    MakeCamera({0, 3, 0}).GetTransform().LookAt({0, 0, 6});
    MakeMesh("Lit", Mesh::Box({2, 2, 2}), {0, 0, 6}, {1, 1, 1, 1}, false);
    Draw();
    // The top face (toward the light) is brighter than the front face.
    glm::vec3 top, front;
    Engine::Camera& camera = *Engine::Camera::Active(world);
    ASSERT_TRUE(camera.WorldToScreen({0, 1, 6}, {270, 480}, top));
    ASSERT_TRUE(camera.WorldToScreen({0, 0, 5}, {270, 480}, front));
    const glm::u8vec4 topColor = At({top.x, top.y});
    const glm::u8vec4 frontColor = At({front.x, front.y});
    // The gap of 20 is well above rounding noise, and the floor of 100 demands that the darker
    // face still gets a good share of light.
    EXPECT_GT(topColor.r, frontColor.r + 20) << Show(topColor) << Show(frontColor);
    EXPECT_GT(frontColor.r, 100);
}

TEST_F(OffscreenFixture, ACardSeenFromBehindIsSkippedUnlessItIsDoubleSided) {
    MakeCamera();
    // A quad faces -z, toward the camera; turned around it shows its back.
    auto& card = MakeMesh("Card", Mesh::Quad(2, 2), {0, 0, 4}, {1, 1, 0, 1});
    Draw();
    EXPECT_TRUE(Near(At({135, 240}), {255, 255, 0, 255}));
    // Half a turn about y leaves the card in place with its back to the camera, so the centre must
    // show the clear colour, not a darker yellow.
    card.GetTransform().SetEulerAngles({0, 180, 0});
    Draw();
    EXPECT_TRUE(Near(At({135, 240}), {0, 0, 64, 255}));
    // The card stays turned; only its material changes. Yellow at the centre in the third picture
    // therefore comes from the back face.
    card.SharedMaterial()->SetDoubleSided(true);
    Draw();
    EXPECT_TRUE(Near(At({135, 240}), {255, 255, 0, 255}));
}

TEST_F(OffscreenFixture, NearerMeshesCoverFartherOnesAndLowerDrawOrdersGoFirst) {
    MakeCamera();
    MakeMesh("Far", Mesh::Box({2, 2, 0.2f}), {0, 0, 8}, {0, 1, 0, 1});
    MakeMesh("Near", Mesh::Box({0.5f, 0.5f, 0.2f}), {0, 0, 4}, {1, 0, 0, 1});
    // The ground is drawn first whatever its depth, so nothing standing on it disappears.
    auto& ground = MakeMesh("Ground", Mesh::Quad(20, 20), {0, 0, 3}, {0.5f, 0.5f, 0.5f, 1});
    // At z = 3 the quad is nearer than both boxes, so by depth alone it would hide them. The low
    // order draws it first, and it must not keep the later boxes from being drawn over it.
    ground.SetDrawOrder(-100);
    Draw();
    EXPECT_TRUE(Near(At({135, 240}), {255, 0, 0, 255})) << Show(At({135, 240}));
    // 40 pixels to the right of the centre is past the edge of the small red box but still on the
    // green one behind it.
    EXPECT_TRUE(Near(At({135 + 40, 240}), {0, 255, 0, 255})) << Show(At({175, 240}));
    EXPECT_TRUE(Near(At({10, 10}), {128, 128, 128, 255}));
}

TEST_F(OffscreenFixture, GroundReachingBehindTheCameraIsCutAtTheNearPlane) {
    MakeCamera({0, 2, 0}).GetTransform().SetEulerAngles({20, 0, 0});
    // The plane is centred 10 units ahead of the camera, and half of either side, 20 or 40, is
    // more than that, so part of it lies behind the camera. Points there have no valid projection;
    // without the cut, triangles that cross the camera's plane would be torn or lost.
    MakeMesh("Ground", Mesh::Plane(40, 80), {0, 0, 10}, {0.4f, 0.8f, 0.2f, 1});
    Draw();
    // Everything below the horizon is ground, right down to the bottom row.
    const glm::u8vec4 ground{102, 204, 51, 255};
    // Columns 0 and 269 are the picture's outermost and row 479 its last, where the ground is
    // closest to the camera and the cut matters most.
    for (int x : {0, 60, 135, 200, 269}) {
        EXPECT_TRUE(Near(picture.At(x, 479), ground)) << x << " " << Show(picture.At(x, 479));
        EXPECT_TRUE(Near(picture.At(x, 300), ground)) << x;
    }
    EXPECT_TRUE(Near(picture.At(135, 5), {0, 0, 64, 255}));
}

TEST_F(OffscreenFixture, TheRenderersOverridesWinOverItsSharedMaterial) {
    MakeCamera();
    auto& box = MakeMesh("Box", Mesh::Box({2, 2, 2}), {0, 0, 6}, {1, 0, 0, 1});
    // The shared material stays red; the blue is set on this renderer alone. A red centre would
    // mean that the override was not read.
    box.EditOverrides().SetColor(Material::kColor, {0, 0, 1, 1});
    Draw();
    EXPECT_TRUE(Near(At({135, 240}), {0, 0, 255, 255})) << Show(At({135, 240}));
}

TEST_F(OffscreenFixture, AParticleWithAPictureIsDrawnInItsShapeAndTint) {
    // A white disc on a clear square: the corners of a particle drawn with it stay the wall's.
    Engine::Testing::TempDirectory assets;
    std::filesystem::create_directories(assets / "fx");
    RgbaImage disc;
    disc.width = disc.height = 16;
    // All bytes zero makes the square transparent black; the loop below turns only the disc
    // opaque.
    disc.pixels.assign(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // 7.5 is the middle of the indices 0 to 15. On row 7, x = 2 is about 5.5 away and
            // belongs to the disc, while x = 1 is about 6.5 away and stays clear.
            if (glm::length(glm::vec2(x, y) - glm::vec2(7.5f)) < 6.0f) {
                for (int c = 0; c < 4; ++c) {
                    // White in all four channels leaves the tint unchanged when multiplied, so the
                    // disc shows startColor itself.
                    disc.pixels[static_cast<size_t>((y * 16 + x) * 4 + c)] = 255;
                }
            }
        }
    }
    std::string error;
    ASSERT_TRUE(Engine::WritePng(assets / "fx" / "disc.png", disc, error)) << error;
    const std::filesystem::path previous = Engine::DataPaths::AssetDir();
    Engine::DataPaths::SetAssetDir(assets.Path());

    MakeCamera();
    MakeMesh("Wall", Mesh::Quad(20, 20), {0, 0, 10}, {0.5f, 0.5f, 0.5f, 1});
    Engine::ParticleSystem::Settings s;
    // No steady rate and a single burst of one at time zero give exactly one particle. With no
    // speed it stays at the emitter, and its life of 5 outlasts the one frame that is run.
    s.rate = 0;
    s.bursts = {{0.0f, 1}};
    s.speed = {0, 0};
    s.size = {2.0f, 2.0f};
    s.lifetime = {5, 5};
    s.startColor = {1, 1, 0, 1};
    s.sprite = "fx/disc.png";
    auto& puff = world.CreateObject("Puff").AddComponent<Engine::ParticleSystem>(s);
    puff.GetTransform().SetPosition({0, 0, 5});
    // The burst comes out while the loop runs a frame; without this the picture would hold only
    // the wall.
    loop.RunFrame();
    Draw();
    // Restored before the ASSERT_ lines below, which leave the test when they fail, so the
    // temporary folder does not stay set for later tests.
    Engine::DataPaths::SetAssetDir(previous);
    glm::vec3 centre, corner;
    ASSERT_TRUE(Engine::Camera::Active(world)->WorldToScreen({0, 0, 5}, {270, 480}, centre));
    // Towards the corner of its square, where a flat square particle would still be yellow.
    ASSERT_TRUE(
        Engine::Camera::Active(world)->WorldToScreen({0.85f, 0.85f, 5}, {270, 480}, corner));
    EXPECT_TRUE(Near(At({centre.x, centre.y}), {255, 255, 0, 255}))
        << Show(At({centre.x, centre.y}));
    // The particle reaches 1 unit from its centre, so 0.85 is still within its square. The disc's
    // radius is 6 of 8 pixels, about 0.75 units, and the point lies 0.85 * 1.41 = 1.2 away, where
    // the sprite is clear and the wall shows through.
    EXPECT_TRUE(Near(At({corner.x, corner.y}), {128, 128, 128, 255}, 6))
        << "a round particle, not a square: " << Show(At({corner.x, corner.y}));
}

TEST_F(OffscreenFixture, ParticlesAndTrailsShowOverTheWorld) {
    MakeCamera();
    MakeMesh("Wall", Mesh::Quad(20, 20), {0, 0, 10}, {0.5f, 0.5f, 0.5f, 1});
    Engine::ParticleSystem::Settings s;
    s.rate = 0;
    s.bursts = {{0.0f, 20}};
    s.speed = {0, 0};
    s.size = {0.5f, 0.5f};
    s.lifetime = {5, 5};
    s.startColor = {1, 1, 0, 1};
    auto& sparks = world.CreateObject("Sparks").AddComponent<Engine::ParticleSystem>(s);
    sparks.GetTransform().SetPosition({0, 0, 5});
    auto& trail = world.CreateObject("Trail").AddComponent<Engine::TrailRenderer>();
    trail.SetTime(10.0f);
    // Equal widths at both ends keep the streak from tapering, so its middle is as easy to hit as
    // its ends.
    trail.SetWidths(0.4f, 0.4f);
    trail.SetColors(Engine::Gradient::Solid({0, 1, 1, 1}));
    trail.SetSharedMaterial(Material::Create("Trail"));
    // From x = -1.5 to 0.5, below the sparks: the whole streak lies inside the narrow picture.
    for (int i = 0; i <= 10; ++i) {
        // One frame runs at each of the 11 places, so the trail can pick up the points between.
        // The middle one, i = 5, is at x = -1.5 + 1.0 = -0.5, the place sampled below.
        trail.GetTransform().SetPosition({-1.5f + 0.2f * static_cast<float>(i), -2.0f, 6.0f});
        loop.RunFrame();
    }
    Draw();
    EXPECT_TRUE(Near(At({135, 240}), {255, 255, 0, 255})) << Show(At({135, 240}));
    glm::vec3 mid;
    ASSERT_TRUE(Engine::Camera::Active(world)->WorldToScreen({-0.5f, -2, 6}, {270, 480}, mid));
    // Outside the picture At would return black, and the colour check would then fail for a
    // misleading reason; this names the real one.
    ASSERT_TRUE(mid.x >= 0 && mid.x < 270 && mid.y >= 0 && mid.y < 480) << mid.x << " " << mid.y;
    EXPECT_TRUE(Near(At({mid.x, mid.y}), {0, 255, 255, 255})) << Show(At({mid.x, mid.y}));
    EXPECT_TRUE(Near(At({20, 20}), {128, 128, 128, 255}));
}

TEST_F(OffscreenFixture, AWidePictureShowsTheCanvasAsAColumnOverTheWorldSteppedBack) {
    std::string error;
    // Replaces the fixture's portrait renderer; Draw uses whatever renderer holds.
    renderer = Engine::OffscreenRenderer::Create(540, 480, "", error);
    ASSERT_NE(renderer, nullptr) << error;
    MakeCamera();
    Draw();
    // Landscape: the canvas is 1080 x 1600 units, 324 pixels wide at 480 high, from x = 108.
    // The world goes on at the sides, darkened; nothing is a black bar.
    for (int x : {10, 100, 440, 530}) {
        const auto side = picture.At(x, 240);
        // The clear colour has a blue of 64. Accepting 21 to 49 means clearly darker than the
        // world in the middle, yet not black.
        EXPECT_GT(side[2], 20) << x << ": not black";
        EXPECT_LT(side[2], 50) << x << ": stepped back";
    }
    // The column ends at 108 + 324 = 432, so 116 and 424 lie eight pixels inside its edges, and
    // 100 and 440 above lie eight pixels outside. Inside, the world keeps its full brightness.
    EXPECT_TRUE(Near(picture.At(116, 240), {0, 0, 64, 255}));
    EXPECT_TRUE(Near(picture.At(424, 240), {0, 0, 64, 255}));
}

TEST_F(OffscreenFixture, ImagesComeFromTheAssetFolderAndMissingOnesAreFlatColour) {
    Engine::Testing::TempDirectory assets;
    std::filesystem::create_directories(assets / "icons");
    RgbaImage file;
    file.width = file.height = 4;
    file.pixels.assign(4 * 4 * 4, 0);
    // Steps over whole pixels of four bytes. The blue byte stays 0, and as the picture has one
    // colour throughout, scaling it up cannot change the centre pixel.
    for (size_t i = 0; i < file.pixels.size(); i += 4) {
        file.pixels[i] = 200;  // (200, 100, 0)
        file.pixels[i + 1] = 100;
        file.pixels[i + 3] = 255;
    }
    std::string error;
    ASSERT_TRUE(Engine::WritePng(assets / "icons" / "100001.png", file, error)) << error;
    const std::filesystem::path previous = Engine::DataPaths::AssetDir();
    Engine::DataPaths::SetAssetDir(assets.Path());

    Ui::Canvas& canvas = MakeCanvas();
    auto& icon = Element<Ui::Image>("Icon", canvas, {-300, 0}, {200, 200});
    // No colour is set here, so the expected (200, 100, 0) also shows that an image left at its
    // default does not tint its sprite.
    icon.SetSprite("icons/100001.png");
    auto& missing = Element<Ui::Image>("Missing", canvas, {0, 0}, {200, 200});
    missing.SetSprite("icons/999999.png");
    missing.SetColor({0, 0, 1, 1});
    auto& outside = Element<Ui::Image>("Outside", canvas, {300, 0}, {200, 200});
    // This path climbs out of the asset folder. The image is expected in its own flat colour, the
    // same as for a file that is missing.
    outside.SetSprite("../icons/100001.png");
    outside.SetColor({0, 1, 0, 1});
    Draw();
    Engine::DataPaths::SetAssetDir(previous);
    EXPECT_TRUE(Near(At(icon.Rect()->ScreenBounds().Center()), {200, 100, 0, 255}))
        << Show(At(icon.Rect()->ScreenBounds().Center()));
    EXPECT_TRUE(Near(At(missing.Rect()->ScreenBounds().Center()), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(outside.Rect()->ScreenBounds().Center()), {0, 255, 0, 255}));
}

TEST_F(OffscreenFixture, APictureIsWrittenAsAPngAndReadsBackTheSame) {
    Ui::Canvas& canvas = MakeCanvas();
    Element<Ui::Image>("Panel", canvas, {0, 0}, {400, 400}).SetColor({1, 0, 1, 1});
    Draw();
    Engine::Testing::TempDirectory dir;
    std::string error;
    // Saves what the last Draw rendered, the same frame that picture holds. PNG loses nothing, so
    // the bytes read back must be equal, alpha included.
    ASSERT_TRUE(renderer->SavePng(dir / "shot.png", error)) << error;
    RgbaImage back;
    ASSERT_TRUE(Engine::ReadPng(dir / "shot.png", back, error)) << error;
    EXPECT_EQ(back.width, 270);
    EXPECT_EQ(back.height, 480);
    EXPECT_EQ(back.pixels, picture.pixels);
    // The parent folder does not exist, so the write must fail, and the message must name the
    // path.
    EXPECT_FALSE(renderer->SavePng(dir / "no-such-dir" / "shot.png", error));
    EXPECT_NE(error.find("no-such-dir"), std::string::npos) << error;
}

TEST(RgbaImage, APlaceOutsideThePictureIsTransparentBlackNotTheNextRow) {
    RgbaImage image;
    image.width = 2;
    image.height = 2;
    image.pixels.assign(2 * 2 * 4, 255);
    EXPECT_EQ(image.At(1, 1), glm::u8vec4(255));
    for (glm::ivec2 p :
         {glm::ivec2(-1, 1), glm::ivec2(2, 0), glm::ivec2(0, -1), glm::ivec2(0, 2)}) {
        // Without a check of the range, row * width + column would turn (2, 0) into index 2, the
        // pixel (0, 1), and (-1, 1) into index 1, the pixel (1, 0). Both are white, so zero proves
        // the check; the other two fall outside the buffer.
        EXPECT_EQ(image.At(p.x, p.y), glm::u8vec4(0)) << p.x << " " << p.y;
    }
    // Four bytes hold one pixel while width and height still say 2 x 2. Pixel (1, 1) would start
    // at byte 12, so At must look at the buffer's length as well as the size.
    image.pixels.resize(4);  // fewer bytes than the size says
    EXPECT_EQ(image.At(1, 1), glm::u8vec4(0));
}

TEST(OffscreenRenderer, AMissingFontIsAClearErrorNamingTheFile) {
    std::string error;
    auto renderer = Engine::OffscreenRenderer::Create(100, 100, "/no/such/font.ttf", error);
    // Failure is reported by a null renderer together with the error text, not by an exception.
    EXPECT_EQ(renderer, nullptr);
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
}

}  // namespace

// A 12 x 12 sprite at ui/frame.png: a red 4-pixel border around a green middle.
static void WriteFrameSprite(const std::filesystem::path& assets) {
    std::filesystem::create_directories(assets / "ui");
    RgbaImage file;
    file.width = file.height = 12;
    file.pixels.assign(12 * 12 * 4, 255);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Columns and rows 0 to 3 and 8 to 11 are border, which leaves a 4 x 4 green middle at
            // 4 to 7. Alpha keeps the 255 from the assign above.
            const bool border = x < 4 || y < 4 || x >= 8 || y >= 8;
            uint8_t* p = &file.pixels[static_cast<size_t>(y * 12 + x) * 4];
            p[0] = border ? 255 : 0;
            p[1] = border ? 0 : 255;
            p[2] = 0;
        }
    }
    std::string error;
    // ASSERT_TRUE needs a function that returns void. When it fails it leaves this helper, not the
    // test that called it.
    ASSERT_TRUE(Engine::WritePng(assets / "ui" / "frame.png", file, error)) << error;
}

TEST_F(OffscreenFixture, ASlicedImageKeepsItsCornersAndStretchesItsMiddle) {
    Engine::Testing::TempDirectory assets;
    WriteFrameSprite(assets.Path());
    const std::filesystem::path previous = Engine::DataPaths::AssetDir();
    Engine::DataPaths::SetAssetDir(assets.Path());

    Ui::Canvas& canvas = MakeCanvas();
    // 800 x 400 canvas units = 200 x 100 pixels; a sprite pixel covers 4 canvas units, so each
    // border is 16 canvas units = 4 screen pixels wide.
    auto& wide = Element<Ui::Image>("Wide", canvas, {0, 0}, {800, 400});
    wide.SetSprite("ui/frame.png");
    wide.SetSliced({4, 4, 4, 4}, 4.0f);
    // A rectangle smaller than its two borders: the corners shrink to meet, no middle is left.
    auto& small = Element<Ui::Image>("Small", canvas, {0, 600}, {16, 16});
    small.SetSprite("ui/frame.png");
    // The image is 16 units wide, but two borders at this scale need 2 * 16 = 32.
    small.SetSliced({4, 4, 4, 4}, 4.0f);
    Draw();
    Engine::DataPaths::SetAssetDir(previous);
    const Ui::Bounds b = wide.Rect()->ScreenBounds();
    const int x0 = static_cast<int>(b.min.x), y0 = static_cast<int>(b.min.y);
    // The maximum is exclusive, so one less is the last row or column: the image covers x = 35 to
    // 234 and y = 190 to 289.
    const int x1 = static_cast<int>(b.max.x) - 1, y1 = static_cast<int>(b.max.y) - 1;
    // Borders 4 pixels thick on every side, whatever the rectangle's size.
    EXPECT_TRUE(Near(picture.At(x0 + 1, y0 + 50), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(x0 + 2, y0 + 2), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(x1 - 2, y1 - 2), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(x0 + 100, y0 + 1), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(x0 + 100, y1 - 1), {255, 0, 0, 255}));
    // Just inside the border the middle begins: a simple image would scale the border to a
    // sixth of the width (33 pixels) instead.
    EXPECT_TRUE(Near(picture.At(x0 + 6, y0 + 50), {0, 255, 0, 255}))
        << Show(picture.At(x0 + 6, y0 + 50));
    EXPECT_TRUE(Near(picture.At(x1 - 6, y0 + 50), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(picture.At(x0 + 100, y0 + 6), {0, 255, 0, 255}));
    const glm::vec2 c = small.Rect()->ScreenBounds().Center();
    // With no middle left, even a pixel next to the centre must be red; green here would mean that
    // the borders were not shrunk to meet.
    EXPECT_TRUE(Near(At(c - glm::vec2(1.0f)), {255, 0, 0, 255})) << Show(At(c));
}

// Scaled to fractional pixels (a pressed card, a small button) the nine pieces still meet:
// no pixel inside the image shows what lies beneath it.
TEST_F(OffscreenFixture, ASlicedImageAtFractionalPixelsHasNoSeam) {
    Engine::Testing::TempDirectory assets;
    WriteFrameSprite(assets.Path());
    const std::filesystem::path previous = Engine::DataPaths::AssetDir();
    Engine::DataPaths::SetAssetDir(assets.Path());
    struct Case {
        glm::vec2 position, size;
        float sliceScale;
    };
    // The sizes and places are chosen by their fractions: the first has its centre at x = 135.25
    // and half its width is 100.375 pixels, so its left edge is at 34.875. The three images do not
    // overlap, so each is checked by itself.
    const Case cases[] = {
        {{1.0f, -402.0f}, {803.0f, 405.0f}, 4.0f},
        {{-301.0f, 3.0f}, {371.0f, 229.0f}, 3.3f},
        {{202.0f, 501.0f}, {133.0f, 141.0f}, 2.7f},
    };
    Ui::Canvas& canvas = MakeCanvas();
    std::vector<Ui::Image*> images;
    for (const Case& c : cases) {
        auto& image = Element<Ui::Image>("Frame", canvas, c.position, c.size);
        image.SetSprite("ui/frame.png");
        image.SetSliced({4, 4, 4, 4}, c.sliceScale);
        images.push_back(&image);
    }
    Draw();
    Engine::DataPaths::SetAssetDir(previous);
    for (const Ui::Image* image : images) {
        const Ui::Bounds b = image->Rect()->ScreenBounds();
        ASSERT_NE(std::floor(b.min.x), b.min.x) << "the case must sit between pixels";
        int beneath = 0;
        // Rounding the minimum up and cutting the maximum down keeps to pixels wholly inside, here
        // from 35 for an edge at 34.875. Pixels the edge runs through may rightly mix with what is
        // beneath.
        for (int y = static_cast<int>(std::ceil(b.min.y)); y < static_cast<int>(b.max.y); ++y) {
            for (int x = static_cast<int>(std::ceil(b.min.x)); x < static_cast<int>(b.max.x); ++x) {
                const glm::u8vec4 p = picture.At(x, y);
                // Counts whatever is neither the border's red nor the middle's green. A mix of the
                // two, such as (128, 127, 0), counts too, so the pieces must meet without
                // blending.
                beneath += Near(p, {255, 0, 0, 255}) || Near(p, {0, 255, 0, 255}) ? 0 : 1;
            }
        }
        EXPECT_EQ(beneath, 0) << "pixels showing through at " << b.min.x << ", " << b.min.y;
    }
}
