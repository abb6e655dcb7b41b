// "win-crash <prefs file> <content dir> <seed>": plays the game headless, one quick chapter after
// another, until it is killed. Before the kill that wins a level it prints the state the win will
// store ("next <chapter> <coins>"), and after the win "state <chapter> <coins> <bag items>"
// (flushed), so that a test killing it at random can tell the old state from the new.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/runtime/MainLoop.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"
#include "tools/test_helper/HeadlessGame.h"
#include "tools/test_helper/TestHelperCommands.h"

namespace {

// Tutorial ids run from 0 to 11.
constexpr int kTutorialSteps = 12;

using Korvex::LevelSystem::ActiveRoom;
using Korvex::LevelSystem::LevelController;
using TemplateSystems::DataManager;
using UISystems::GameState;
using UISystems::UIManager;

// The shipped content with chapters of one zombie and a boss of one, which the heroes cannot
// kill on their own: this program decides every death, and so knows which one wins.
std::shared_ptr<const Korvex::GameContent> QuickChapters() {
    auto content = std::make_shared<Korvex::GameContent>(Korvex::GameContent::Current());
    auto zombie = std::make_shared<Korvex::Combat::EnemyData>(
        *content->enemiesDatabase.FindById("normal_none"));
    zombie->stats.hp = 1e7f;
    zombie->stats.gold = 5;
    Korvex::LevelSystem::LevelData chapter;
    chapter.totalLevelTime = 600;
    chapter.intervalEachEnemy = 50;
    chapter.intervalEachRound = 50;
    for (auto type : {Korvex::Combat::LevelType::Default, Korvex::Combat::LevelType::Boss}) {
        Korvex::LevelSystem::RoundData round;
        round.type = type;
        round.enemyEntities = {zombie};
        round.enemiesAmount = 1;
        chapter.roundDatas.push_back(round);
    }
    content->levelsDatabase.levels.assign(3, chapter);
    return content;
}

void PrintState() {
    const DataManager* store = DataManager::Instance();
    std::printf("state %d %d %zu\n", store->GetLevel(), DataManager::COINS,
                store->BagEquipmentData().size());
    std::fflush(stdout);
}

void Kill(Korvex::Combat::BaseEnemyBehavior& enemy) {
    enemy.TakeDamage(1e9f, glm::vec3(0.0f), glm::vec3(0.0f), HitType::Hit);
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: win-crash <prefs file> <content dir> <seed>\n");
        return 2;
    }
    Lanehold::GameRuntime game(HeadlessGame(
        args[0], args[1], args[2],
        [](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
            }
        },
        [] {
            Korvex::GameContent::SetCurrent(QuickChapters());
            // A player past the tutorial: no step holds the levels.
            for (int id = 0; id < kTutorialSteps; ++id) {
                UISystems::PlayerPrefsManager::SaveTutorial(id);
            }
        }));
    if (!game.Started() || !game.Services().PrefsOpen()) {
        return 2;
    }
    Engine::MainLoop& loop = game.Loop();
    loop.RunFrame();
    UIManager* screens = UIManager::instance.Get();
    PrintState();
    screens->RetryButtonCallback();
    for (;;) {
        loop.RunFrame();
        if (UIManager::gameState == GameState::LEVELCOMPLETE) {
            PrintState();
            screens->RetryButtonCallback();
            continue;
        }
        if (!LevelController::IsLevelRunning()) {
            screens->RetryButtonCallback();
            continue;
        }
        std::vector<Korvex::Combat::BaseEnemyBehavior*> alive = ActiveRoom::GetAliveEnemies();
        if (ActiveRoom::IsSpawningEnemies()) {
            for (auto* enemy : alive) {
                Kill(*enemy);
            }
        } else if (alive.size() > 1) {
            Kill(*alive.front());
        } else if (alive.size() == 1) {
            // This death wins: the gold collected so far is what the win credits.
            std::printf("next %d %d\n", DataManager::Instance()->GetLevel() + 1,
                        DataManager::COINS + ActiveRoom::GoldCollect());
            std::fflush(stdout);
            Kill(*alive.front());
        }
    }
}

const bool registered = RegisterTestHelperCommand("win-crash", &Run);

}  // namespace
