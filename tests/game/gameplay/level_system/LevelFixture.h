#pragma once
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/enemy/EnemyData.h"
#include "game/gameplay/enemy/EnemyTemplateLibrary.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextBaseBehaviour.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextController.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/level_system/LevelsDatabase.h"
#include "game/scene/EnemyTemplates.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"

namespace LevelTesting {

using Korvex::GameManager;
using Korvex::Combat::BaseEnemyBehavior;
using Korvex::Combat::EnemyData;
using Korvex::Combat::EnemyType;
using Korvex::LevelSystem::ActiveRoom;
using Korvex::LevelSystem::LevelController;
using Korvex::LevelSystem::LevelData;
using Korvex::LevelSystem::LevelsDatabase;
using Korvex::LevelSystem::RoundData;
using EnemyRef = std::shared_ptr<const EnemyData>;

// An enemy record of `type` whose template is the game's own one for that type.
inline std::shared_ptr<EnemyData> Record(EnemyType type, float hp = 100, int gold = 10,
                                         ElementType element = ElementType::None) {
    auto record = std::make_shared<EnemyData>();
    record->id = std::string(Korvex::Combat::ToString(type));
    record->enemyType = type;
    record->elementType = element;
    record->enemyTemplate = std::string(Korvex::Combat::ToString(type));
    record->stats.hp = hp;
    record->stats.gold = gold;
    record->stats.moveSpeed = 1.0f;
    record->stats.damage = {5, 5};
    record->stats.attackRange = 1.0f;
    record->stats.attackCooldown = 1.0f;
    return record;
}

inline RoundData Round(Korvex::Combat::LevelType type, std::vector<EnemyRef> enemies, int amount) {
    RoundData round;
    round.type = type;
    round.enemyEntities = std::move(enemies);
    round.enemiesAmount = amount;
    return round;
}

// A floating text that only remembers what it was asked to show.
struct RecordedText {
    std::string style;
    std::string text;
    float scale = 0;
};
inline std::vector<RecordedText> recordedTexts;

class RecordingText : public Korvex::FloatingTextBaseBehaviour {
  public:
    std::string style;
    void Activate(std::string_view text, float scale) override {
        recordedTexts.push_back({style, std::string(text), scale});
    }
};

// A game scene reduced to what a level needs: the tween runner, the pools, the floating texts
// of the three hit styles, the enemy templates, the progression store on an in-memory store,
// the screen controller without screens (optional), the player's base without hero slots (its
// stats record every hit and kill reward) and the game manager on `levels`. Nothing runs until
// the first frame, when the game manager starts up.
class LevelFixture : public ProcessTest {
  protected:
    LevelFixture() : run(Settings()) {
        recordedTexts.clear();
        Korvex::DGTween::Tween::Init(300, 30, 10, false);
        world.CreateObject("[POOLS]").AddComponent<Korvex::PoolManager>();
        {
            // The shipped looks: the kinds and models the tests' zombies are built with.
            Engine::ContentReport report;
            Lanehold::EnemyTemplates::RegisterAll(
                glm::vec3(46.0f, 0.0f, 0.0f), nullptr,
                Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report)->enemyLooksDatabase);
        }
        target = &world.CreateObject("Enemy Target");
        player = &world.CreateObject("[PLAYER]").AddComponent<Korvex::PlayerController>();
        player->target = target;
        // A base that outlasts every test's hits.
        player->baseStatsData.initialMaxHealth = 1e6f;
    }
    // Every frame system of a run, on records of the tests' own: no content is loaded.
    static Lanehold::GameRunSettings Settings() {
        Lanehold::GameRunSettings settings = Lanehold::GameRunSettings::Bare();
        settings.engine.seed = 11;
        return settings;
    }

    // Builds the scene; `withScreens` adds the screen controller (and with it the start-up
    // decision: the first launch goes straight into the stored chapter).
    void Build(std::vector<LevelData> chapters, bool withScreens = false) {
        auto database = std::make_shared<LevelsDatabase>();
        database->levels = std::move(chapters);
        levels = database;
        auto& store = world.CreateObject("DataManager");
        if (progressionTables) {
            store.AddComponent<TemplateSystems::DataManager>(*progressionTables);
        } else {
            store.AddComponent<TemplateSystems::DataManager>();
        }
        auto& texts =
            world.CreateObject("Floating Texts").AddComponent<Korvex::FloatingTextController>();
        for (const char* style : {"Hit", "HitResist", "HitWeakness"}) {
            Korvex::FloatingTextCase c;
            c.name = style;
            c.floatingTextBehaviour =
                Engine::ObjectTemplate(style, [style](Engine::SceneObject& root) {
                    root.AddComponent<RecordingText>().style = style;
                });
            texts.floatingTextCases.push_back(std::move(c));
        }
        if (withScreens) {
            screens = &world.CreateObject("Screens").AddComponent<UISystems::UIManager>();
        }
        game = &world.CreateObject("[GAMEPLAY]").AddComponent<GameManager>();
        game->floatingTextController = &texts;
        game->levelsDatabase = levels;
        BeforeFirstFrame();
        loop.RunFrame();
        RecordStats();
        // The spawner's counts are class-wide: no test starts with another's kills.
        Korvex::LevelSystem::ActiveRoom::Setup();
    }

    // A chapter of one Default round of `amount` spawns of `normal` and a Boss round of
    // `boss`, with the given timing.
    static LevelData Chapter(std::vector<EnemyRef> normal, int amount, std::vector<EnemyRef> boss,
                             int total = 300000, int eachEnemy = 500, int eachRound = 2500) {
        LevelData level;
        level.totalLevelTime = total;
        level.intervalEachEnemy = eachEnemy;
        level.intervalEachRound = eachRound;
        level.roundDatas.push_back(
            Round(Korvex::Combat::LevelType::Default, std::move(normal), amount));
        level.roundDatas.push_back(Round(Korvex::Combat::LevelType::Boss, std::move(boss), 0));
        return level;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // The last set-up before the game manager starts: more controllers for it to initialise.
    virtual void BeforeFirstFrame() {}

    static std::vector<BaseEnemyBehavior*> Registered() { return ActiveRoom::GetAliveEnemies(); }
    static void KillAlive() {
        for (BaseEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) {
            enemy->TakeDamage(1e9f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
        }
    }
    static void Pause() { UISystems::UIManager::onPauseGameSet.Invoke(); }
    static void Resume() { UISystems::UIManager::onResumeGame.Invoke(); }

    Lanehold::GameRuntime run;
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    Engine::SceneObject* target = nullptr;
    std::shared_ptr<const LevelsDatabase> levels;
    GameManager* game = nullptr;
    Korvex::PlayerController* player = nullptr;
    // The progression store's tables; none gives a store without heroes or items.
    std::optional<TemplateSystems::ProgressionTables> progressionTables;
    UISystems::UIManager* screens = nullptr;
    std::vector<float> hits;
    int experienceKills = 0;

  private:
    // Every drop of the base's health is a hit; every gain of experience (1 a kill, nothing
    // else pays any here) a kill reward.
    void RecordStats() {
        Korvex::PlayerStatsManager* stats = Korvex::PlayerController::StatsManager();
        ASSERT_NE(stats, nullptr);
        lastHealth = stats->CurrentHealth();
        lastExperience = stats->CurrentExperience();
        stats->OnChangeStats.Add([this, stats] {
            if (stats->CurrentHealth() < lastHealth) {
                hits.push_back(lastHealth - stats->CurrentHealth());
            }
            lastHealth = stats->CurrentHealth();
        });
        stats->OnChangeExperience.Add([this, stats] {
            const double gained = stats->CurrentExperience() - lastExperience;
            if (gained > 0) {
                experienceKills += static_cast<int>(gained + 0.5);
            }
            lastExperience = stats->CurrentExperience();
        });
    }
    float lastHealth = 0;
    double lastExperience = 0;
};

}  // namespace LevelTesting
