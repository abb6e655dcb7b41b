// The HUD and the end screens in the game scene as a run builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/media/Camera.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/System.h"
#include "game/gameplay/common/Define.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/scene/EnemyTemplates.h"
#include "game/template/progression/DataManager.h"
#include "game/template/screens/MenuGame.h"
#include "game/template/screens/UIGameCtr.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

using UISystems::GameState;
using UISystems::UIManager;

// Screen pixels of a world point on the default 540 x 960 display.
glm::vec3 OnScreen(Engine::World& world, glm::vec3 point) {
    glm::vec3 out(0.0f);
    const Engine::Camera* camera = Engine::Camera::Active(world);
    EXPECT_NE(camera, nullptr);
    if (camera) {
        EXPECT_TRUE(camera->WorldToScreen(point, {540.0f, 960.0f}, out));
    }
    return out;
}

Engine::Ui::Bounds BoundsOf(Engine::World& world, const char* name) {
    const Engine::SceneObject* object = world.FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<Engine::Ui::Rectangle>()->ScreenBounds()
                  : Engine::Ui::Bounds{};
}

TEST_F(GameSceneFixture, TheHudLeavesTheLaneWhereZombiesWalkInView) {
    // A zombie comes in at the spawn point, its head about two units up, and walks to the base.
    const glm::vec3 head = OnScreen(world, Define::SpawnPointEnemy + glm::vec3(0, 2, 0));
    const glm::vec3 base = OnScreen(world, Korvex::GameContent::Current().sceneLayout.base.center);
    for (const char* above : {"Top Band", "Experience Bar", "Level Badge"}) {
        EXPECT_LT(BoundsOf(world, above).max.y, head.y) << above;
    }
    const Engine::SceneObject& banner = *UIManager::instance->UIGameplayCtr->UIWarningBoss;
    EXPECT_LT(banner.GetComponent<Engine::Ui::Rectangle>()->ScreenBounds().max.y, head.y);
    EXPECT_GT(BoundsOf(world, "Skill Strip").min.y, base.y) << "the strip lies under the base";
}

// The highest screen pixel row (smallest y) of a zombie where it stands: its model and the
// health bar over it, in the picture's area of the current display.
float TopOnScreen(Engine::World& world, Engine::SceneObject& zombie) {
    const Engine::Camera* camera = Engine::Camera::Active(world);
    const Engine::Ui::Bounds area = Engine::Ui::Canvas::ScreenArea();
    float top = area.max.y;
    const auto consider = [&](glm::vec3 point) {
        glm::vec3 out(0.0f);
        if (camera && camera->WorldToScreen(point, area.Size(), out)) {
            top = std::min(top, area.min.y + out.y);
        }
    };
    std::vector<Engine::MeshRenderer*> renderers;
    zombie.GetComponentsInChildren(renderers, true);
    for (const Engine::MeshRenderer* r : renderers) {
        const glm::vec3 lo = r->GetMesh()->BoundsMin();
        const glm::vec3 hi = r->GetMesh()->BoundsMax();
        const Engine::Transform& t = r->Object().GetTransform();
        for (int corner = 0; corner < 8; ++corner) {
            consider(t.TransformPoint(
                {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
        }
    }
    // The health bar floats over the head once the zombie is hit.
    for (Engine::Transform* child : zombie.GetTransform().Children()) {
        if (child->Object().Name() == "HealthBar") {
            consider(child->Position() + glm::vec3(0.0f, 0.1f, 0.0f));
        }
    }
    return top;
}

// Where enemies appear, at the far end of the lane, even the biggest (a boss) stays under the
// top band and the experience bar, on the default display and on narrower and wider portraits.
TEST_F(GameSceneFixture, EveryEnemyAtTheSpawnPointStandsBelowTheTopBand) {
    const Korvex::GameContent& content = Korvex::GameContent::Current();
    using Korvex::Combat::EnemyType;
    const struct {
        int width, height;
    } displays[] = {{540, 960}, {720, 1600}, {600, 800}, {1080, 1920}};
    for (const auto& display : displays) {
        Engine::Ui::Display::SetSize(display.width, display.height);
        loop.RunFrame();
        float bandBottom = 0.0f;
        for (const char* above : {"Top Band", "Experience Bar", "Level Badge"}) {
            bandBottom = std::max(bandBottom, BoundsOf(world, above).max.y);
        }
        for (EnemyType type :
             {EnemyType::NormalZombie, EnemyType::TankingZombie, EnemyType::MageZombie,
              EnemyType::Boss_Chapter_1, EnemyType::Boss_Chapter_2, EnemyType::Boss_Chapter_3}) {
            Engine::SceneObject& zombie = world.Instantiate(Lanehold::EnemyTemplates::Enemy(
                type, glm::vec3(46.0f, 0.0f, 0.0f), nullptr, content.enemyLooksDatabase));
            zombie.GetTransform().SetPosition(Define::SpawnPointEnemy);
            EXPECT_GT(TopOnScreen(world, zombie), bandBottom)
                << static_cast<int>(type) << " on " << display.width << " x " << display.height;
            world.Destroy(zombie);
        }
    }
    Engine::Ui::Display::SetSize(Engine::Ui::Display::kDefaultWidth,
                                 Engine::Ui::Display::kDefaultHeight);
    loop.RunFrame();
}

TEST_F(GameSceneFixture, EveryButtonOfPlayAndTheEndScreensIsAFingerWide) {
    for (const char* screen : {"GAME", "LEVELCOMPLETE", "GAMEOVER"}) {
        std::vector<Engine::Ui::Button*> buttons;
        world.FindObject(screen)->GetComponentsInChildren(buttons, true);
        EXPECT_FALSE(buttons.empty()) << screen;
        for (const Engine::Ui::Button* button : buttons) {
            // Two canvas units a pixel on the default display.
            const Engine::Ui::Bounds b =
                button->Object().GetComponent<Engine::Ui::Rectangle>()->ScreenBounds();
            EXPECT_GE((b.max.x - b.min.x) * 2.0f, 120.0f) << button->Object().Name();
            EXPECT_GE((b.max.y - b.min.y) * 2.0f, 120.0f) << button->Object().Name();
        }
    }
}

TEST_F(GameSceneFixture, HomeAfterALossGoesToTheMenuWithoutAnnouncingAnOldHero) {
    Seconds(0.1);
    ASSERT_TRUE(Korvex::LevelSystem::LevelController::IsLevelRunning());
    Korvex::PlayerStatsManager stats;
    stats.TakeDamage(1e6f);
    ASSERT_EQ(UIManager::gameState, GameState::GAMEOVER);
    Seconds(1.1);
    // Chapter 1 lost: the chapter before it names the first heroes, which a loss must not
    // announce again.
    ASSERT_TRUE(Engine::Ui::System::Click(*world.FindObject("GAMEOVER")
                                               ->FindDescendant("Home Button")
                                               ->GetComponent<Engine::Ui::Button>()));
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
}

TEST_F(GameSceneFixture, HomeAfterAWinShowsTheHeroTheClearedChapterUnlocks) {
    Seconds(0.1);
    Korvex::GameManager::Instance()->CompleteLevel();
    ASSERT_EQ(UIManager::gameState, GameState::LEVELCOMPLETE);
    Seconds(1.5);
    ASSERT_TRUE(Engine::Ui::System::Click(*world.FindObject("LEVELCOMPLETE")
                                               ->FindDescendant("Home Button")
                                               ->GetComponent<Engine::Ui::Button>()));
    // Chapter 1 offers all three of its heroes in it: clearing it unlocks no new one.
    EXPECT_EQ(UIManager::gameState, GameState::MENU);
}

TEST_F(GameSceneFixture, HomeAfterWinningChapterTwoShowsTheNinjaItUnlocks) {
    Seconds(0.1);
    // Chapter 2 played: the stored chapter, then play again.
    TemplateSystems::DataManager::Instance()->SaveLevel(1);
    UIManager::instance->RetryButtonCallback();
    Seconds(0.1);
    ASSERT_EQ(Korvex::GameManager::Instance()->CurrentChapterIndex(), 1);
    Korvex::GameManager::Instance()->CompleteLevel();
    ASSERT_EQ(UIManager::gameState, GameState::LEVELCOMPLETE);
    Seconds(1.5);
    ASSERT_TRUE(Engine::Ui::System::Click(*world.FindObject("LEVELCOMPLETE")
                                               ->FindDescendant("Home Button")
                                               ->GetComponent<Engine::Ui::Button>()));
    EXPECT_EQ(UIManager::gameState, GameState::REWARDITEM);
}

TEST_F(GameSceneFixture, TheSkillStripShowsThisLevelsSkillsAndStartsTheNextLevelEmpty) {
    Seconds(0.1);
    UIManager& screens = *UIManager::instance;
    // Picked on the card screen, as a player picks them.
    for (const char* id : {"skill_attack_power", "skill_attack_power", "skill_max_health"}) {
        SkillCardData card;
        card.cardId = id;
        screens.MenuGameCtr->ExecuteSkillAction(card);
    }
    screens.SetGame();
    const ListViewManager& strip = *screens.UIGameplayCtr->ListViewSkills();
    ASSERT_EQ(strip.items.size(), 2u);
    EXPECT_EQ(strip.items[0]->id, "skill_attack_power");
    EXPECT_EQ(strip.items[0]->countStar, 2) << "taken twice";
    EXPECT_EQ(strip.items[1]->countStar, 1);
    Korvex::PlayerStatsManager stats;
    stats.TakeDamage(1e6f);
    ASSERT_EQ(UIManager::gameState, GameState::GAMEOVER);
    Seconds(1.1);
    // Retry: the play screen comes back before the new level has forgotten the old skills.
    ASSERT_TRUE(Engine::Ui::System::Click(*world.FindObject("GAMEOVER")
                                               ->FindDescendant("Retry Button")
                                               ->GetComponent<Engine::Ui::Button>()));
    EXPECT_TRUE(Korvex::LevelSystem::LevelController::IsLevelRunning());
    EXPECT_TRUE(strip.items.empty());
}

TEST_F(GameSceneFixture, TheLevelsTimeFillsTheBarUnderTheTimer) {
    Seconds(0.7);
    UIManager& screens = *UIManager::instance;
    ASSERT_TRUE(screens.progressBar);
    const float early = screens.progressBar->Value();
    EXPECT_GT(early, 0.0f);
    EXPECT_NEAR(early, 1.0f - screens.UIGameplayCtr->GetTimerProgress(), 1e-4f);
    Seconds(3.0);
    EXPECT_GT(screens.progressBar->Value(), early);
}

}  // namespace
