/*
 * Builds the game scene without a window and checks what a player would meet: the lane, the one
 * screen in view, its title, and the buttons that lead from screen to screen. Most tests let the
 * fixture run its frames until the fades are over, then ask VisibleScreens for the model's answer
 * and Picture for the drawn one. TitleOf joins the two, reading a title's text from its label and
 * counting its bright pixels in the picture. The last test leaves the fixture aside and starts the
 * program itself twice on one data folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "app/ProgramRun.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/RgbaImage.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/io/ContentReport.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/TempDirectory.h"
#include "engine/media/Camera.h"
#include "engine/media/MediaSystems.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameMain.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneFixture.h"
#include "game/scene/ScreensBuilder.h"
#include "game/template/core/UIManager.h"
#include "tests/game/TutorialSteps.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

TEST_F(GameSceneFixture, HasTheLaneTheBaseAndTheCamera) {
    EXPECT_NE(world.FindObject("[LEVEL]"), nullptr);
    for (const char* name : {"Ground", "Base", "Wall Left", "Wall Right"}) {
        const Engine::SceneObject* o = world.FindObject(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_NE(o->GetComponent<Engine::MeshRenderer>(), nullptr) << name;
    }
    Engine::Camera* camera = Engine::Camera::Active(world);
    ASSERT_NE(camera, nullptr);
    // From the camera the far end of the lane is above the base on the portrait screen.
    const Korvex::SceneLayout& layout = Korvex::GameContent::Current().sceneLayout;
    // WorldToScreen writes its result here and returns whether it could place the point, so each
    // call is asserted before its output is used. Pixel rows count downwards: the base belongs
    // below row 600 and the far end above row 250.
    glm::vec3 base, farEnd;
    const glm::vec2 screen(540, 960);
    ASSERT_TRUE(camera->WorldToScreen(layout.base.center, screen, base));
    ASSERT_TRUE(
        camera->WorldToScreen({0, 0, layout.lane.startZ + layout.lane.length}, screen, farEnd));
    EXPECT_GT(base.y, 600.0f);
    EXPECT_LT(farEnd.y, 250.0f);
    // The far end is taken at x = 0, so it must fall on the middle column, 540 / 2 = 270; a camera
    // turned or shifted sideways fails here.
    EXPECT_NEAR(farEnd.x, 270.0f, 1.0f);
}

TEST_F(GameSceneFixture, ItsPictureShowsTheLane) {
    std::string error;
    auto renderer = Engine::OffscreenRenderer::Create(540, 960, "", error);
    ASSERT_NE(renderer, nullptr) << error;
    renderer->Render(world);
    Engine::RgbaImage picture;
    renderer->ReadPixels(picture);
    // The centre of the 540 x 960 picture lies on the lane, whose ground is mainly green.
    // Comparing channels instead of an exact colour lets lighting and shade change without
    // breaking the test.
    const glm::u8vec4 middle = picture.At(270, 480);
    EXPECT_GT(middle.g, middle.r);
    EXPECT_GT(middle.g, middle.b);
}

// The screens the player can see once the fades have ended.
std::vector<const Engine::SceneObject*> VisibleScreens(const Engine::World& world) {
    std::vector<const Engine::SceneObject*> visible;
    for (const auto& screen : Lanehold::ScreensBuilder::Screens()) {
        const Engine::SceneObject* object = world.FindObject(screen.name);
        if (object == nullptr) {
            // A missing screen is recorded as a failure, but the loop goes on, so one run names
            // every screen that is missing.
            ADD_FAILURE() << "no screen " << screen.name;
            continue;
        }
        const auto* group = object->GetComponent<Engine::Ui::CanvasGroup>();
        // A screen halfway through a fade does not count. Callers therefore run 0.7 seconds first,
        // which is 42 frames at 60 a second.
        if (group != nullptr && group->EffectiveAlpha() > 0.99f) {
            visible.push_back(object);
        }
    }
    return visible;
}

// The screen's title as the model has it, and how many near-white pixels its box holds in the
// picture.
struct TitleSeen {
    std::string text;
    int whitePixels = 0;
};
// The end screens carry theirs in their ribbon; a screen laid out in a fitted column or frame has
// it there.
TitleSeen TitleOf(const Engine::SceneObject& screen, const Engine::RgbaImage& picture) {
    TitleSeen seen;
    // Gathers the direct children, and one level more below a Column or Frame. Titles nested
    // deeper are found only through a Ribbon, so a new kind of wrapper needs its own case here.
    std::vector<const Engine::SceneObject*> children;
    for (size_t i = 0; i < screen.GetTransform().ChildCount(); ++i) {
        const Engine::SceneObject* child = &screen.GetTransform().Child(i)->Object();
        children.push_back(child);
        if (child->Name() == "Column" || child->Name() == "Frame") {
            for (size_t j = 0; j < child->GetTransform().ChildCount(); ++j) {
                children.push_back(&child->GetTransform().Child(j)->Object());
            }
        }
    }
    for (const Engine::SceneObject* child : children) {
        if (child->Name() == "Ribbon") {
            // The search may find nothing and leave child null, which is why the lines below test
            // it before using it.
            child = child->FindDescendant("Title");
        }
        const auto* label = child ? child->GetComponent<Engine::Ui::Label>() : nullptr;
        if (child == nullptr || child->Name() != "Title" || label == nullptr) {
            continue;
        }
        // The text comes from the label, not the picture, so it is known for hidden screens too.
        // With several titles the last text wins while the white pixels add up.
        seen.text = label->Text();
        const Engine::Ui::Bounds box = child->GetComponent<Engine::Ui::Rectangle>()->ScreenBounds();
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
                const glm::u8vec4 c = picture.At(x, y);
                // All three channels must pass 220, so coloured or dimmed pixels are left out.
                seen.whitePixels += (c.r > 220 && c.g > 220 && c.b > 220) ? 1 : 0;
            }
        }
    }
    return seen;
}

// Draws the world as it stands, running no frame. EXPECT is used because ASSERT needs a function
// that returns nothing; without a renderer the failure is recorded and the picture comes back
// empty.
Engine::RgbaImage Picture(Engine::World& world) {
    std::string error;
    auto renderer = Engine::OffscreenRenderer::Create(540, 960, "", error);
    EXPECT_NE(renderer, nullptr) << error;
    Engine::RgbaImage picture;
    if (renderer) {
        renderer->Render(world);
        renderer->ReadPixels(picture);
    }
    return picture;
}

TEST_F(GameSceneFixture, EveryScreenIsACanvasGroupWithItsTitleUnderTheController) {
    UISystems::UIManager* screens = UISystems::UIManager::instance.Get();
    ASSERT_NE(screens, nullptr);
    ASSERT_EQ(screens->canvases.size(), 10u);
    // One picture serves all the screens, though most are not in view: this test reads the title
    // texts and ignores the pixel counts.
    const Engine::RgbaImage picture = Picture(world);
    for (const auto& group : screens->canvases) {
        ASSERT_TRUE(group) << "every screen is set";
        const TitleSeen title = TitleOf(group->Object(), picture);
        // Nothing but the HUD lies over play.
        EXPECT_EQ(title.text.empty(), group == screens->GAME) << group->Object().Name();
    }
    ASSERT_TRUE(screens->TUTORIAL);
    ASSERT_NE(screens->shopManager, nullptr);
    EXPECT_FALSE(screens->shopManager->ActiveSelf()) << "the shop waits for its button";
    EXPECT_EQ(TitleOf(*screens->shopManager, picture).text, "Shop");
    EXPECT_EQ(screens->coinsTexts.size(), 2u) << "menu and shop";
    EXPECT_NE(screens->UIGameplayCtr, nullptr);
    EXPECT_NE(screens->progressBar, nullptr);
    EXPECT_NE(screens->levelText, nullptr);
}

TEST_F(GameSceneFixture, TheFirstLaunchOpensOnTheGameScreen) {
    Seconds(0.7);
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::GAME);
    // The fixture stores this value only for a returning player, so here the game itself must have
    // written it.
    EXPECT_EQ(Engine::Prefs::GetInt("First"), 1);
    const auto visible = VisibleScreens(world);
    // Must be an assertion, since visible[0] is read next.
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0]->Name(), "GAME");
    const Engine::RgbaImage picture = Picture(world);
    EXPECT_EQ(TitleOf(*visible[0], picture).text, "");
    // The HUD's timer counts down the first chapter's planned five minutes, and is drawn.
    const auto* timer = world.FindObject("Timer")->GetComponent<Engine::Ui::Label>();
    EXPECT_EQ(timer->Text(), "04:59");
    // The fixture's constructor runs one frame and Seconds(0.7) another 42, so 43 / 60 = 0.72
    // seconds have passed. That leaves 299.28, shown as 04:59. The tolerance of 0.05 allows for
    // about three frames.
    EXPECT_NEAR(UISystems::UIManager::instance->UIGameplayCtr->GetRemainingTime(), 300.0f - 0.72f,
                0.05f);
    const Engine::Ui::Bounds box = timer->Rect()->ScreenBounds();
    int white = 0;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
        for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
            const glm::u8vec4 c = picture.At(x, y);
            white += (c.r > 220 && c.g > 220 && c.b > 220) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 300);
    // The game screen leaves the lane in view.
    const glm::u8vec4 middle = picture.At(270, 480);
    EXPECT_GT(middle.g, middle.r);
    EXPECT_GT(middle.g, middle.b);
}

TEST_F(GameSceneFixture, AHitThatEmptiesTheBaseEndsTheLevelOnTheGameOverScreen) {
    Seconds(0.1);
    ASSERT_TRUE(Korvex::LevelSystem::LevelController::IsLevelRunning()) << "the first launch plays";
    // This is the test's own object, not one fetched from the scene, yet its damage must end the
    // level the scene is running.
    Korvex::PlayerStatsManager stats;
    stats.TakeDamage(60);
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::GAME);
    // The first hit of 60 must leave the level going and this one, 100 in total, must empty the
    // base. No frame runs in between, so the state, the stopped level and the pause are all
    // expected as soon as TakeDamage returns.
    stats.TakeDamage(40);
    EXPECT_EQ(stats.CurrentHealth(), 0.0f);
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::GAMEOVER);
    EXPECT_FALSE(Korvex::LevelSystem::LevelController::IsLevelRunning());
    ASSERT_NE(Korvex::GameManager::Instance(), nullptr);
    EXPECT_TRUE(Korvex::GameManager::Instance()->IsGamePaused());
    // The state has already changed, but the screens still have to fade before exactly one is in
    // view; this also shows that the fades go on while the game is paused.
    Seconds(0.7);
    const auto visible = VisibleScreens(world);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0]->Name(), "GAMEOVER");
}

// Stores the mark of an earlier launch before the scene is built. It has to be there by then,
// because the opening screen depends on it.
struct ReturningPlayerScene : GameSceneFixture {
    ReturningPlayerScene() : GameSceneFixture(true) {}
};

TEST_F(ReturningPlayerScene, OpensOnTheMenuScreen) {
    Seconds(0.7);
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::MENU);
    const auto visible = VisibleScreens(world);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0]->Name(), "MENU");
    const Engine::RgbaImage picture = Picture(world);
    const TitleSeen title = TitleOf(*visible[0], picture);
    EXPECT_EQ(title.text, "Menu");
    EXPECT_GT(title.whitePixels, 300) << "the title is drawn";
    // The menu covers the lane.
    const glm::u8vec4 middle = picture.At(270, 480);
    // The menu's background is mainly blue, then green, then red. Over the lane green would lead,
    // so this order shows that the menu hides it.
    EXPECT_GT(middle.b, middle.g);
    EXPECT_GT(middle.g, middle.r);
}

TEST_F(ReturningPlayerScene, ThePlayButtonStartsTheGameAndThePauseButtonPausesIt) {
    Seconds(0.7);
    // Finds a button by screen and name. It returns a reference and so cannot use ASSERT; a
    // missing screen or child throws instead, and the test fails with both names in the message.
    auto button = [&](const char* screen, const char* name) -> Engine::Ui::Button& {
        const Engine::SceneObject* s = world.FindObject(screen);
        if (const Engine::SceneObject* child = s ? s->FindDescendant(name) : nullptr) {
            return *child->GetComponent<Engine::Ui::Button>();
        }
        throw std::runtime_error(std::string("no ") + name + " on " + screen);
    };
    ASSERT_TRUE(Engine::Ui::System::Click(button("MENU", "Play Button")));
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::GAME);
    // No frame has run since the click on Play, so the menu is still drawn. It must refuse touches
    // from the moment its fade starts, or a quick second tap would open the shop over the game.
    EXPECT_FALSE(Engine::Ui::System::Click(button("MENU", "Shop Button")))
        << "the menu fading out takes no touch";
    // Lets the change of screens finish before the next button is pressed; the same wait comes
    // before Resume.
    Seconds(0.7);
    ASSERT_TRUE(Engine::Ui::System::Click(button("GAME", "Pause Button")));
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::MENUPAUSE);
    Seconds(0.7);
    ASSERT_TRUE(Engine::Ui::System::Click(button("MENUPAUSE", "Resume Button")));
    EXPECT_EQ(UISystems::UIManager::gameState, UISystems::GameState::GAME);
}

// The real program, twice on one data folder: the first run stores that the game was launched.
TEST(StartScreenRuns, FirstLaunchShowsTheGameAndTheNextOneTheMenu) {
    // Lives through both runs, as the data folder inside it carries the stored launch from the
    // first to the second.
    Engine::Testing::TempDirectory dir;
    // The screens themselves, without the tutorial's steps over them.
    Lanehold::Testing::WriteTutorialDone(dir / "data");
    auto run = [&](const char* file) {
        // Frame count and data folder are the same for both runs and only the picture's name
        // differs, so what the first run stored is what tells the two pictures apart.
        const Lanehold::Testing::ProgramRun shot = Lanehold::Testing::RunProgram(
            "--screenshot " + (dir / file).string() + " --frames " +
                std::to_string(Lanehold::Testing::kFramesPastLoading) + " --data-dir " +
                (dir / "data").string(),
            Lanehold::Testing::Stderr::Captured, Lanehold::Testing::Display::Removed);
        EXPECT_EQ(shot.status, 0) << shot.output;
        Engine::RgbaImage picture;
        std::string error;
        EXPECT_TRUE(Engine::ReadPng(dir / file, picture, error)) << error;
        return picture;
    };
    // The order matters: the first run must find no stored launch, and the second must find the
    // one the first left behind.
    const Engine::RgbaImage first = run("first.png");
    const Engine::RgbaImage second = run("second.png");
    // Stops here if a picture was not read at the expected width, before any pixel is looked up.
    ASSERT_EQ(first.width, 540);
    ASSERT_EQ(second.width, 540);
    // White text at the top: the game's timer, the menu's title.
    auto whiteIn = [](const Engine::RgbaImage& p, int top, int bottom) {
        int white = 0;
        for (int y = top; y < bottom; ++y) {
            // Columns 100 to 439 leave out 100 pixels on either side, so white things near the
            // edges are not taken for the centred text.
            for (int x = 100; x < 440; ++x) {
                const glm::u8vec4 c = p.At(x, y);
                white += (c.r > 220 && c.g > 220 && c.b > 220) ? 1 : 0;
            }
        }
        return white;
    };
    // Rows 6 to 61 hold the timer and rows 120 to 184 the menu's title, so each picture is
    // searched where its own screen puts white text.
    EXPECT_GT(whiteIn(first, 6, 62), 300);
    EXPECT_GT(whiteIn(second, 120, 185), 300);
    const glm::u8vec4 lane = first.At(270, 480);
    EXPECT_GT(lane.g, lane.r) << "the game screen shows the lane";
    EXPECT_GT(lane.g, lane.b);
    const glm::u8vec4 menu = second.At(270, 480);
    EXPECT_GT(menu.b, menu.g) << "the menu covers it";
    EXPECT_GT(menu.g, menu.r);
}

}  // namespace
