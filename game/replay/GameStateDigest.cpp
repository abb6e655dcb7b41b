/*
 * Breaks the state of the running game into short coded parts, each hashed on its own, so that
 * comparing two digests can point at what differs. Fill reads the player's stats, level, wave,
 * coins, screen, enemies, heroes and random source in a fixed order, and Describe turns a part's
 * code back into words. The codes are the contract between the two: a new one in Fill needs its
 * wording in Describe.
 */
#include "game/replay/GameStateDigest.h"

#include <charconv>
#include <string_view>

#include "engine/core/CharConv.h"
#include "engine/core/Concat.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/replay/StateDigest.h"
#include "engine/replay/StateHasher.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/core/ClickerController.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"

namespace Lanehold {

namespace {

using Engine::StateHasher;

// The order of the values is part of the hash, so adding, dropping or moving one changes the
// "stats" part and makes it differ from digests taken before the change.
void HashStats(StateHasher& h, const Korvex::PlayerStatsManager& s) {
    h.Int(s.Level()).Double(s.CurrentExperience()).Float(s.CurrentHealth());
    for (const float v :
         {s.projectileSpeed, s.cooldownReduction, s.healthRegeneration, s.skillDuration,
          s.maxHealth, s.skillRange, s.attackPower, s.goldGain, s.damageReduction, s.moveSpeed,
          s.increaseResourcePerTap, s.resourceOnKill, s.resourceMultiplier, s.resourcePerSecond}) {
        h.Float(v);
    }
    h.Int(s.autoClick);
}

}  // namespace

void GameStateDigest::Fill(Engine::StateDigest& digest) {
    using Korvex::LevelSystem::ActiveRoom;
    using Korvex::LevelSystem::LevelController;
    StateHasher h;
    // Closes a group: everything hashed since the last call goes in under this code, and the
    // hasher starts afresh. Because of the clear, a difference in coins cannot spill into the
    // parts after it. Values hashed without a closing call would land in the next part.
    auto part = [&](std::string code) {
        digest.Add(std::move(code), h.Value());
        h.Clear();
    };

    // What the player does shows first in the stats (a tap is experience), so they come
    // first: the message names the cause rather than what followed from it.
    if (const Korvex::PlayerStatsManager* stats = Korvex::PlayerController::StatsManager()) {
        // Without stats nothing is hashed here, but the part is still added below, so the digest
        // keeps its shape while no level is loaded.
        HashStats(h, *stats);
    }
    if (const Korvex::ClickerController* clicker = Korvex::ClickerController::IsInstanceValid()
                                                       ? Korvex::ClickerController::Instance()
                                                       : nullptr) {
        h.Double(clicker->experiencePerClick).Float(clicker->lastClickTime);
        if (const auto* combo = clicker->uiComboSlider.Get()) {
            h.Float(combo->GetCurrentStreak()).Float(combo->GetCurrentMultiplier());
        }
    }
    part("stats");

    // Instance() warns when there is none (the loading scene): ask first.
    const Korvex::GameManager* game =
        Korvex::GameManager::IsInstanceValid() ? Korvex::GameManager::Instance() : nullptr;

    // With no game manager the chapter is hashed as -1, which keeps that case apart from chapter
    // 0.
    h.Int(game ? game->CurrentChapterIndex() : -1)
        .Int(LevelController::CurrentChapterIndex())
        .Int(LevelController::IsLevelRunning())
        .Int(LevelController::IsLevelOver());
    part("level");

    h.Int(ActiveRoom::EnemiesCount())
        .Int(ActiveRoom::EnemyKillCount())
        .Int(ActiveRoom::GoldCollect())
        .Int(ActiveRoom::IsSpawningEnemies());
    part("wave");

    h.Int(UISystems::PlayerPrefsManager::GetCoins());
    part("coins");

    h.Int(static_cast<int>(UISystems::UIManager::gameState)).Int(game && game->IsGamePaused());
    part("screen");

    const std::vector<Korvex::Combat::BaseEnemyBehavior*> enemies = ActiveRoom::GetAliveEnemies();
    const auto& heroes = Korvex::PlayerController::LiveCharacters();
    // The counts get parts of their own ahead of the single units, so one enemy too many shows as
    // a count and not only as a shifted list of positions.
    h.Int(static_cast<int64_t>(enemies.size()));
    part("enemies");
    int live = 0;
    for (const auto& hero : heroes) {
        // Empty references are skipped here as in the loop below, so this count equals the number
        // of hero position parts.
        live += hero ? 1 : 0;
    }
    h.Int(live);
    part("heroes");

    for (size_t i = 0; i < enemies.size(); ++i) {
        // The number is the enemy's place in the list at this moment, not a lasting identity: once
        // the first enemy has left the list, e0 stands for another one.
        const std::string id = Engine::Concat("e", std::to_string(i));
        h.Vector(enemies[i]->Object().GetTransform().Position());
        // Position and health are separate parts, so "e3p" differing alone means enemy 3 moved
        // differently but has the same health.
        part(id + "p");
        h.Float(enemies[i]->CurrentHealth()).Float(enemies[i]->MaxHealth());
        part(id + "h");
    }
    int index = 0;
    for (const auto& ref : heroes) {
        if (const Korvex::Combat::CharacterBehaviour* hero = ref.Get()) {
            const Engine::Transform& t = hero->Object().GetTransform();
            const glm::quat r = t.Rotation();
            h.Int(static_cast<int>(hero->CharacterType())).Vector(t.Position());
            h.Float(r.w).Float(r.x).Float(r.y).Float(r.z);
            // The index grows only for live heroes: with the references hero, empty, hero the
            // parts are h0p and h1p. The rotation is hashed under the position code too.
            part(Engine::Concat(Engine::Concat("h", std::to_string(index++)), "p"));
        }
    }
    // Last: a different draw shows in the parts above once it matters, and they say more.
    h.Int(static_cast<int64_t>(Engine::Random::Fingerprint()));
    part("random");
}

// Turns a part code into words for a message: "wave" gives "wave counters", "e12p" gives "enemy 12
// position" and "h0p" gives "hero 0 position".
std::string GameStateDigest::Describe(const std::string& code) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"random", "random source"}, {"screen", "screen"},      {"level", "level counters"},
        {"wave", "wave counters"},   {"coins", "stored coins"}, {"stats", "player stats"},
        {"enemies", "enemy count"},  {"heroes", "hero count"},
    };
    for (const auto& [key, name] : kNames) {
        if (code == key) {
            return std::string(name);
        }
    }
    // e<n>p, e<n>h, h<n>p
    if (code.size() >= 3 && (code[0] == 'e' || code[0] == 'h')) {
        int n = 0;
        const char* first = code.data() + 1;
        // The range to parse leaves out the leading letter and the closing one: for "e12p" it is
        // "12". The size check above guarantees at least one character between them.
        const char* last = code.data() + code.size() - 1;
        auto [p, ec] = Engine::FromChars(first, last, n);
        // The number must fill the whole range. For "e1xp" parsing stops at the x, so the code is
        // not taken for enemy 1.
        if (ec == std::errc() && p == last) {
            const std::string what = code.back() == 'p' ? "position" : "health";
            return std::string(code[0] == 'e' ? "enemy " : "hero ") + std::to_string(n) + " " +
                   what;
        }
    }
    // An unknown code comes back as it is, so a message can still show which part differed.
    return code;
}

}  // namespace Lanehold
