/*
 * Checks the static registry that gives each weapon type its upgrade table, and the stage lookup
 * of a single table. A controller fills the registry when Initialise runs with a database set on
 * it; lookups then go through static functions, so the state is shared by the tests of this
 * process. The fixture covers the registry and empties it when it is destroyed. The stage tests at
 * the end build a table directly and need no registry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ProcessTest.h"
#include "engine/core/Log.h"
#include "game/gameplay/extra_components/upgrades/MinigunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/ShotgunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"

namespace {

using Engine::LogLevel;
using Korvex::MinigunUpgrade;
using Korvex::ShotgunUpgrade;
using Korvex::UpgradesController;
using Korvex::WeaponType;
using Korvex::Upgrades::BaseWeaponUpgrade;
using Korvex::Upgrades::BaseWeaponUpgradeStage;
using Korvex::Upgrades::UpgradesDatabase;

// A table that counts how often the registry initialises it.
struct CountingTable : MinigunUpgrade {
    // Replaces the inherited set-up altogether, so a count of 0 shows that the registry never
    // called it on that table.
    void Initialise() override { ++initialised; }
    int initialised = 0;
};

BaseWeaponUpgradeStage Stage(const char* weapon, float fireRate) {
    BaseWeaponUpgradeStage stage;
    stage.weaponTemplate = weapon;
    stage.fireRate = fireRate;
    return stage;
}

// Builds a table the way content would, with `stages` entries; 0 leaves the list empty, which is
// the case without a current stage.
template <class T>
std::shared_ptr<T> Table(WeaponType type, int stages) {
    auto table = std::make_shared<T>();
    table->upgradeType = type;
    for (int i = 0; i < stages; ++i) {
        // Fire rates run 1, 2, 3 and so on, so the stages differ in value, but the tests below
        // tell them apart by address.
        table->upgrades.push_back(Stage("Gun", 1.0f + static_cast<float>(i)));
    }
    return table;
}

struct UpgradesControllerTest : ProcessTest {
    ~UpgradesControllerTest() override {
        // Leave no registry behind for other tests.
        UpgradesController empty;
        // An empty database rather than a null one, since registering null logs an error.
        empty.upgradesDatabase = std::make_shared<UpgradesDatabase>();
        empty.Initialise();
    }

    // Each call replaces what an earlier call registered, so a test may register twice. Null is a
    // valid argument and leaves the registry empty.
    void Register(std::shared_ptr<UpgradesDatabase> database) {
        controller.upgradesDatabase = std::move(database);
        controller.Initialise();
    }

    UpgradesController controller;
};

TEST_F(UpgradesControllerTest, FirstTableOfAWeaponTypeWinsAndOnlyItIsInitialised) {
    auto first = Table<CountingTable>(WeaponType::Crossbow, 2);
    auto second = Table<CountingTable>(WeaponType::Crossbow, 3);
    auto bow = Table<CountingTable>(WeaponType::Bow, 1);
    auto database = std::make_shared<UpgradesDatabase>();
    // The order matters here: both Crossbow tables compete and the earlier one is kept, although
    // the later has more stages.
    database->upgrades = {first, second, bow};
    Register(database);

    EXPECT_EQ(UpgradesController::GetUpgradeByType(WeaponType::Crossbow), first);
    EXPECT_EQ(UpgradesController::GetUpgradeByType(WeaponType::Bow), bow);
    EXPECT_EQ(first->initialised, 1);
    EXPECT_EQ(second->initialised, 0);
    EXPECT_EQ(bow->initialised, 1);
    // The active list is the database's own array, the skipped table included.
    EXPECT_EQ(UpgradesController::ActiveUpgrades().size(), 3u);
}

TEST_F(UpgradesControllerTest, UnregisteredTypeLogsAnErrorAndGivesNone) {
    auto database = std::make_shared<UpgradesDatabase>();
    database->upgrades = {Table<MinigunUpgrade>(WeaponType::Crossbow, 1)};
    Register(database);
    // Capturing starts after the registration, so only messages of the lookups are counted.
    Engine::LogCapture capture;
    EXPECT_EQ(UpgradesController::GetUpgradeByType(WeaponType::Knife), nullptr);
    // The typed lookup reports a missing type just as the plain one does, hence two equal messages
    // for the two calls.
    EXPECT_EQ(UpgradesController::GetUpgrade<MinigunUpgrade>(WeaponType::Knife), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "[Perks]: Upgrade with type Knife isn't registered!"),
              2u);
}

TEST_F(UpgradesControllerTest, TableOfAnotherKindIsNoneWithoutAMessage) {
    auto database = std::make_shared<UpgradesDatabase>();
    database->upgrades = {Table<MinigunUpgrade>(WeaponType::Crossbow, 1)};
    Register(database);
    Engine::LogCapture capture;
    // The type is registered, but its table is no ShotgunUpgrade. Null therefore has two meanings
    // for a caller, and only a missing type leaves a trace in the log.
    EXPECT_EQ(UpgradesController::GetUpgrade<ShotgunUpgrade>(WeaponType::Crossbow), nullptr);
    EXPECT_TRUE(capture.Entries().empty());
    // Every kind is a weapon table, which is what the hero asks for.
    EXPECT_NE(UpgradesController::GetUpgrade<MinigunUpgrade>(WeaponType::Crossbow), nullptr);
    EXPECT_NE(UpgradesController::GetUpgrade<BaseWeaponUpgrade>(WeaponType::Crossbow), nullptr);
}

TEST_F(UpgradesControllerTest, InitialiseAgainReplacesTheRegistry) {
    auto first = std::make_shared<UpgradesDatabase>();
    first->upgrades = {Table<MinigunUpgrade>(WeaponType::Crossbow, 1)};
    Register(first);
    auto second = std::make_shared<UpgradesDatabase>();
    second->upgrades = {Table<ShotgunUpgrade>(WeaponType::Bow, 1)};
    Register(second);
    Engine::LogCapture capture;
    // Crossbow was in the first database only; a registry that merged the two would still find it.
    EXPECT_EQ(UpgradesController::GetUpgradeByType(WeaponType::Crossbow), nullptr);
    EXPECT_NE(UpgradesController::GetUpgradeByType(WeaponType::Bow), nullptr);
}

TEST_F(UpgradesControllerTest, NoDatabaseLeavesAnEmptyRegistryWithAnError) {
    Engine::LogCapture capture;
    Register(nullptr);
    // Counted before the type lookup below, which logs an error of its own for an unregistered
    // type.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(UpgradesController::ActiveUpgrades().empty());
    EXPECT_EQ(UpgradesController::GetUpgradeByType(WeaponType::Crossbow), nullptr);
}

TEST(UpgradeStages, CurrentStageClampsBothWaysWithALogLinePerCall) {
    const auto table = Table<MinigunUpgrade>(WeaponType::Crossbow, 3);
    Engine::LogCapture capture;
    EXPECT_EQ(table->GetCurrentStage(0), &table->upgrades[0]);
    EXPECT_EQ(table->GetCurrentStage(2), &table->upgrades[2]);
    EXPECT_TRUE(capture.Entries().empty());

    // With 3 stages the last index is 2, so level 5 gives stage 2, as does level 3, the first one
    // out of range.
    EXPECT_EQ(table->GetCurrentStage(5), &table->upgrades[2]);
    EXPECT_EQ(capture.Count(LogLevel::Info, "[Perks]: Perk level is out of range!"), 1u);
    EXPECT_EQ(table->GetCurrentStage(3), &table->upgrades[2]);
    // A negative level also ends at the last stage, not at the first. Together with 5 and 3 this
    // makes three messages, as repeats are not suppressed.
    EXPECT_EQ(table->GetCurrentStage(-1), &table->upgrades[2]);
    EXPECT_EQ(capture.Count(LogLevel::Info, "[Perks]: Perk level is out of range!"), 3u);
    EXPECT_EQ(capture.Entries().size(), 3u);
}

TEST(UpgradeStages, TableWithoutStagesGivesNone) {
    const auto table = Table<MinigunUpgrade>(WeaponType::Crossbow, 0);
    Engine::LogCapture capture;
    // There is no last stage to fall back on, so callers have to expect null even for level 0.
    EXPECT_EQ(table->GetCurrentStage(0), nullptr);
    EXPECT_EQ(table->UpgradesCount(), 0u);
}

TEST(UpgradeStages, StagesAsTheirBaseInOrder) {
    const auto table = Table<ShotgunUpgrade>(WeaponType::Bow, 4);
    const auto stages = table->Upgrades();
    ASSERT_EQ(stages.size(), 4u);
    ASSERT_EQ(table->UpgradesCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Comparing addresses shows that the list points at the table's own stages; a list of
        // copies would fail.
        EXPECT_EQ(stages[i], &table->upgrades[i]);
    }
    EXPECT_EQ(table->UpgradeType(), WeaponType::Bow);
}

}  // namespace
