/*
 * Plays loading screens frame by frame on the headless backend and checks when the scene becomes
 * active and what the bar showed on the way. Make builds a screen that starts its load by itself,
 * PlayUntilActive runs the loop and records one bar value a frame, and the tests compare those
 * records with the screen's times turned into frames. The build and prepare functions registered
 * by the fixture note how often a scene was built and when it was ready.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/io/SceneLoader.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/System.h"
#include "game/scene/UiParts.h"
#include "game/template/core/LoadingSceneManager.h"
#include "tests/game/template/core/StartUpFixture.h"

namespace {

using Engine::SceneLoader;

// Turns seconds into frame counts, so it must agree with the step of the fixture's own loop.
constexpr int kFramesPerSecond = 60;

// A loading screen of its own over two scenes to load: "Quick" is ready at once, "Slow" takes
// three seconds to prepare. Each scene is a full-screen button under the loading screen.
struct LoadingScreen : Lanehold::Testing::StartUpFixture {
    LoadingScreen() {
        // The registered functions capture the fixture and write to its counters, so they must not
        // run after it has gone.
        auto build = [this](Engine::World& w) {
            ++builds;
            Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(w, "Scene Canvas", 10);
            auto& image = Engine::Ui::Create<Engine::Ui::Image>("Play", canvas);
            image.Rect()->Stretch();
            sceneButton = &image.Object().AddComponent<Engine::Ui::Button>();
        };
        SceneLoader::Register("Quick", build);
        // Called with a growing step and returns the progress. Step 90 gives 90 / 180 = 0.5, and
        // step 179 is the first to give 1. The ready frame is taken from the counter that
        // PlayUntilActive advances, so it is meaningful only while that function drives the loop.
        SceneLoader::Register("Slow", build, [this](int step) {
            if (step + 1 >= 3 * kFramesPerSecond) {
                preparedFrame = frame;
                return 1.0f;
            }
            return static_cast<float>(step) / (3.0f * kFramesPerSecond);
        });
    }

    // The target, background and bar are all set before EndBuild, so the manager is complete when
    // the build closes. Order 100 puts its canvas above the scene's, which has 10.
    LoadingSceneManager& Make(const std::string& target, const char* name = "Loading") {
        world.BeginBuild();
        Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, name, 100);
        auto& manager = canvas.Object().AddComponent<LoadingSceneManager>();
        manager.targetScene = target;
        auto& background = Engine::Ui::Create<Engine::Ui::Image>("Background", canvas);
        background.Rect()->Stretch();
        manager.backgroundImage = &background;
        Engine::Ui::Rectangle& loading = Engine::Ui::CreateElement("Bar Holder", canvas);
        manager.progressBar = &Lanehold::UiParts::AddBar("Bar", loading, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                         {600.0f, 40.0f}, glm::vec4(1.0f));
        manager.loadingObject = &loading.Object();
        world.EndBuild();
        return manager;
    }

    // Plays until `scene` is active (or `limit` frames), noting the bar at the end of each.
    void PlayUntilActive(const std::string& scene, int limit = 600) {
        LoadingSceneManager* manager = LoadingSceneManager::instance;
        while (SceneLoader::ActiveScene() != scene && frame < limit) {
            ++frame;
            loop.RunFrame();
            bars.push_back(manager && manager->progressBar ? manager->progressBar->Value() : -1);
        }
        activatedFrame = SceneLoader::ActiveScene() == scene ? frame : -1;
    }

    int builds = 0;
    int frame = 0;
    int preparedFrame = -1;
    int activatedFrame = -1;
    std::vector<float> bars;
    Engine::Ui::Button* sceneButton = nullptr;
};

TEST_F(LoadingScreen, AFastLoadFillsTheBarOnTimeAndActivatesAtTheMinimum) {
    Make("Quick");
    PlayUntilActive("Quick");
    ASSERT_GT(activatedFrame, 0);
    EXPECT_EQ(builds, 1);
    EXPECT_GE(activatedFrame, LoadingSceneManager::kMinimumLoadingTime * kFramesPerSecond);
    EXPECT_LE(activatedFrame, LoadingSceneManager::kMinimumLoadingTime * kFramesPerSecond + 3)
        << "a quick load is ready at the minimum, not later";
    EXPECT_FLOAT_EQ(bars.back(), 1.0f);

    // Never ahead of its pace (0.95 over 1.7 s from the start), never backwards, up to the
    // jump to full; it stands at 0.95 for the last 0.3 s.
    for (size_t i = 1; i + 1 < bars.size(); ++i) {
        const float pace = 0.95f * static_cast<float>(i + 1) / (1.7f * kFramesPerSecond);
        EXPECT_GE(bars[i], bars[i - 1]) << "frame " << i + 1;
        EXPECT_LE(bars[i], pace + 1e-4f) << "frame " << i + 1;
    }
    // Finds the first frame at which the bar has reached 0.95, with a small allowance for
    // rounding. About 102 frames come before it and about 18 after it.
    size_t full = 0;
    while (full < bars.size() && bars[full] < 0.95f - 1e-4f) {
        ++full;
    }
    EXPECT_NEAR(static_cast<double>(full), 1.7 * kFramesPerSecond, 3);
    EXPECT_NEAR(static_cast<double>(bars.size() - 1 - full), 0.3 * kFramesPerSecond, 2);
}

TEST_F(LoadingScreen, SlowFramesDoNotLengthenTheLoad) {
    // A launch whose frames come at 20 a second (a busy machine) is ready at the same time.
    Engine::HeadlessBackend slow(0.05);
    Engine::MainLoop slowLoop(world, slow);
    Make("Quick");
    double seconds = 0;
    while (SceneLoader::ActiveScene() != "Quick" && seconds < 10.0) {
        slowLoop.RunFrame();
        seconds += 0.05;
    }
    EXPECT_NEAR(seconds, LoadingSceneManager::kMinimumLoadingTime, 0.11);
}

TEST_F(LoadingScreen, AThreeSecondLoadActivates03SecondsAfterItIsReadyWithTheBarStraightToFull) {
    Make("Slow");
    PlayUntilActive("Slow");
    ASSERT_GT(preparedFrame, 0);
    ASSERT_GT(activatedFrame, 0);
    EXPECT_NEAR(preparedFrame, 3 * kFramesPerSecond, 2);
    // The routine sees it ready in the frame after, then waits 0.3 s.
    EXPECT_NEAR(activatedFrame - preparedFrame, 1 + 0.3 * kFramesPerSecond, 1);
    ASSERT_GE(bars.size(), 2u);
    EXPECT_LE(bars[bars.size() - 2], 0.5f) << "only the real progress was shown";
    EXPECT_FLOAT_EQ(bars.back(), 1.0f);
}

TEST_F(LoadingScreen, AnEmptyOrUnknownSceneNameIsLoggedAndNothingLoads) {
    for (const char* target : {"", "Nowhere"}) {
        Engine::LogCapture log;
        LoadingSceneManager& manager = Make(target);
        // Neither target leads to this scene, so the call plays out all 200 frames and leaves
        // activatedFrame at -1.
        PlayUntilActive("Quick", 200);
        EXPECT_EQ(activatedFrame, -1) << target;
        EXPECT_EQ(builds, 0) << target;
        EXPECT_FALSE(manager.IsLoading()) << target;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << target;
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, *target ? "Target scene \"Nowhere\" is not"
                                                          : "Target scene name is empty or null!"));
        // The screen must be gone before the next round, or the new one would be refused as a
        // second. The frame lets the removal happen, and the counter goes back to 0 so that the
        // next round has its full 200 frames.
        world.Destroy(manager.Object());
        Frames(1);
        frame = 0;
        bars.clear();
    }
}

TEST_F(LoadingScreen, ThereIsOneLoadingScreenAndOneLoadAtATime) {
    LoadingSceneManager& first = Make("Quick");
    // One frame lets the first screen's load get under way before the second screen is made.
    Frames(1);
    Engine::LogCapture log;
    Make("Slow", "Second Loading");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "A second loading screen"));
    EXPECT_EQ(LoadingSceneManager::instance, &first);
    Frames(10);
    EXPECT_EQ(world.FindObject("Second Loading"), nullptr) << "it removed itself";

    first.LoadScene();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "A load is running already"));
    PlayUntilActive("Quick");
    EXPECT_GT(activatedFrame, 0);
    EXPECT_EQ(builds, 1);
    // Only the prepare function of Slow sets this, so -1 proves that it never reached its end.
    EXPECT_EQ(preparedFrame, -1) << "the second screen's load never started";
    EXPECT_FALSE(first.IsLoading());
}

TEST_F(LoadingScreen, TheFadedScreenTakesNoTouchesFromTheSceneUnderIt) {
    LoadingSceneManager& manager = Make("Quick");
    PlayUntilActive("Quick");
    ASSERT_NE(sceneButton, nullptr);
    // The bar's holder goes at once on activation, while the background stays on to fade.
    EXPECT_FALSE(manager.loadingObject->ActiveSelf());
    Seconds(0.5);  // halfway through the fade
    EXPECT_TRUE(Engine::Ui::System::Click(*sceneButton)) << "the fading background is pressed";
    // Together 1.1 seconds after activation, by which time the fade has ended and the background
    // is switched off as well as transparent.
    Seconds(0.6);
    EXPECT_FALSE(manager.backgroundImage->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(manager.backgroundImage->Alpha(), 0.0f);
    EXPECT_TRUE(Engine::Ui::System::Click(*sceneButton));
}

}  // namespace
