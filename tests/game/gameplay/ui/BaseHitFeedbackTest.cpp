/*
 * Plays blows, low health and a pause against a fully built level, and checks what the base's
 * feedback shows and sounds. The tests change health through the player's stats, run frames so the
 * feedback can react, then read its shake, flash and pulse along with the camera, rendered
 * pictures and sound counts. Sounds are compared with a count taken beforehand, because the level
 * may already have played some. The last test is about layout alone: it projects the health bar to
 * the screen and compares it with the tap button.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/io/DataPaths.h"
#include "engine/media/Camera.h"
#include "engine/ui/Display.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/ui/BaseHitFeedback.h"
#include "game/scene/LoadingScene.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/UIManager.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/game/template/screens/ScreenPicture.h"

namespace {

using Korvex::BaseHitFeedback;
using Korvex::PlayerController;

// A first launch in its level, with the audio manager counting what sounds.
struct BaseHit : GameSceneFixture {
    BaseHit() {
        Engine::DataPaths::SetAssetDir(LANEHOLD_ASSET_DIR);  // the edge's picture
        Lanehold::LoadingScene::BuildServices(world);
        // Lets the level settle first, so that positions and pictures taken at the start of a test
        // are those at rest.
        Seconds(0.5);
    }
    BaseHitFeedback& Feedback() {
        return *world.FindObject("Base Hit Feedback")->GetComponent<BaseHitFeedback>();
    }
    Korvex::PlayerStatsManager& Stats() { return *PlayerController::StatsManager(); }
    glm::vec3 Camera() { return world.FindObject("Main Camera")->GetTransform().Position(); }
    int64_t Started(const char* name) {
        const auto& counts = Audio_Manager::instance->StartCounts();
        // A sound that never started has no entry and counts as 0, so a difference of two counts
        // also works for its first start.
        const auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
    // The largest camera offset over the shake of a blow of `share` of the health.
    float Shake(float share) {
        // Dividing by what the reduction lets through makes the health lost equal the share. With
        // 100 health and a reduction of 0.2, a share of 0.02 sends 2.5 and loses 2. The reduction
        // must stay below 1.
        Stats().TakeDamage(share * Stats().maxHealth / (1 - Stats().damageReduction));
        float largest = 0;
        for (int i = 0; i < 20; ++i) {
            loop.RunFrame();
            // Keeps the peak over twenty frames, since one frame could catch the shake near zero.
            largest = std::max(largest, glm::length(Feedback().ShakeOffset()));
        }
        return largest;
    }
};

TEST_F(BaseHit, ABlowShakesByTheShareLostFlashesTheEdgeAndSettlesBack) {
    // Camera place, edge colour and sound count are taken before the blow, as the checks below
    // compare against them.
    const glm::vec3 home = Camera();
    const glm::ivec3 before(ScreenPicture(world, "before_hit.png").At(3, 480));
    const int64_t knocks = Started("sfx_eff_base_hit");
    Stats().TakeDamage(0.05f * Stats().maxHealth);
    loop.RunFrame();
    EXPECT_GT(Feedback().FlashAlpha(), 0.4f);
    EXPECT_NE(Camera(), home);
    {
        // Red at the screen's left edge, over the wall's brown; the lane's middle as it was.
        const Engine::RgbaImage picture = ScreenPicture(world, "base_hit.png");
        const glm::ivec3 edge(picture.At(3, 480));
        EXPECT_GT(edge.r, before.r + 60) << "the edge flashes red";
        // Green may hardly rise while red must gain more than 60, so a white or merely brighter
        // edge would fail.
        EXPECT_LE(edge.g, before.g + 10);
    }
    EXPECT_EQ(Started("sfx_eff_base_hit"), knocks + 1);
    EXPECT_TRUE(Feedback().edgeFlash->Object().ActiveSelf());
    Seconds(0.5);
    // Compared exactly: a shake that left even a small offset behind would let the camera drift
    // from blow to blow.
    EXPECT_EQ(Camera(), home) << "the camera comes back where it was";
    EXPECT_EQ(Feedback().FlashAlpha(), 0.0f);
    EXPECT_FALSE(Feedback().edgeFlash->Object().ActiveSelf());

    const float small = Shake(0.02f);
    // The first shake has to die out, or what is left of it would count towards the second peak.
    Seconds(0.5);
    const float large = Shake(0.2f);
    EXPECT_GT(small, 0.0f);
    // The second blow is ten times the first, but the check asks only for more than double, so the
    // shake need not grow in proportion.
    EXPECT_GT(large, 2.0f * small) << "a larger share lost shakes more";
    Seconds(0.5);
    EXPECT_EQ(Camera(), home);
}

TEST_F(BaseHit, BelowThirtyPercentTheBarPulsesWithAHeartbeatThatStopsWhenPausedOrHealed) {
    // Sets the health directly, to 0.2 of the maximum and so under the 30 percent line, without
    // going through a blow.
    Stats().SetCurrentHealth(0.2f * Stats().maxHealth);
    const int64_t beats = Started("sfx_ui_heartbeat");
    Seconds(2.0);
    EXPECT_TRUE(Feedback().Pulsing());
    // Two seconds hold two or three beats, depending on where the first one falls. A sound started
    // on every frame would go far past three.
    EXPECT_GE(Started("sfx_ui_heartbeat") - beats, 2);
    EXPECT_LE(Started("sfx_ui_heartbeat") - beats, 3) << "one a beat, not one a frame";
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        loop.RunFrame();
        // The glow rises and falls with the beat, so the brightest of sixty frames is what counts.
        largest = std::max(largest, Feedback().FlashAlpha());
    }
    EXPECT_GT(largest, 0.1f) << "the edge glows with the beat";
    ScreenPicture(world, "low_health.png");

    UISystems::UIManager::Instance()->SetMenuPause();
    loop.RunFrame();
    ASSERT_TRUE(Korvex::GameManager::GamePaused());
    // Counted after the frame that brought the pause, so a beat sounded before it took hold is not
    // held against it.
    const int64_t paused = Started("sfx_ui_heartbeat");
    Seconds(2.0);
    EXPECT_EQ(Started("sfx_ui_heartbeat"), paused) << "paused, it holds still";
    // Play resumes before the healing, so the silence that follows comes from the restored health
    // and not from the pause.
    UISystems::UIManager::Instance()->SetGame();
    loop.RunFrame();

    Stats().SetCurrentHealth(Stats().maxHealth);
    loop.RunFrame();
    EXPECT_FALSE(Feedback().Pulsing());
    const int64_t healed = Started("sfx_ui_heartbeat");
    Seconds(2.0);
    EXPECT_EQ(Started("sfx_ui_heartbeat"), healed);
    // The pulse must leave the bar at its exact resting size, not at whatever scale the last beat
    // had reached.
    EXPECT_EQ(PlayerController::Instance()->healthBar->Object().GetTransform().LocalScale(),
              glm::vec3(1.0f));
}

TEST_F(BaseHit, TheBasesBarIsNeverUnderTheTapButton) {
    Engine::SceneObject& holder = *PlayerController::Instance()->healthBar->Object().Parent();
    const Engine::Transform& t = holder.GetTransform();
    // Both sides are scaled by the x factor, which is right only while the holder is scaled
    // evenly.
    const glm::vec2 extent =
        holder.GetComponent<Engine::Ui::Rectangle>()->Extent() * t.LocalScale().x;
    const auto* tap = world.FindObject("Tap Button")->GetComponent<Engine::Ui::Rectangle>();
    const Engine::Camera* camera = Engine::Camera::Active(world);
    ASSERT_NE(camera, nullptr);
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        Engine::Ui::Display::SetSize(size.x, size.y);
        // The button's bounds depend on the display size, so the layout is brought up to date
        // before they are read.
        Engine::Ui::System::UpdateLayout();
        const Engine::Ui::Bounds button = tap->ScreenBounds();
        // Starts inside out, so the first corner replaces both ends: a corner at (100, 40) makes
        // min and max both (100, 40), and later corners widen the box from there.
        Engine::Ui::Bounds bar{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const float x : {-0.5f, 0.5f}) {
            for (const float y : {-0.5f, 0.5f}) {
                // Goes half the extent along the holder's own axes, so a tilted bar is measured by
                // its real corners. A width of 2 puts them 1 to either side of the centre.
                const glm::vec3 corner =
                    t.Position() + t.Right() * (x * extent.x) + t.Up() * (y * extent.y);
                glm::vec3 screen;
                ASSERT_TRUE(camera->WorldToScreen(corner, glm::vec2(size), screen));
                bar.min = glm::min(bar.min, glm::vec2(screen));
                bar.max = glm::max(bar.max, glm::vec2(screen));
            }
        }
        EXPECT_TRUE(bar.Intersect(button).IsEmpty())
            << size.x << "x" << size.y << ": the bar spans x " << bar.min.x << ".." << bar.max.x
            << ", the button starts at " << button.min.x;
    }
}

}  // namespace
