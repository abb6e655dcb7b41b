/*
 * Checks which key and which default stand behind each PlayerPrefsManager function, mostly by
 * writing through it and reading the raw value back through Prefs. The keys are what a player's
 * stored progress is found by, so changing one would make the old value read as its default. Every
 * test counts on starting with nothing stored.
 */
#include "game/template/core/PlayerPrefsManager.h"

#include <gtest/gtest.h>

#include "ProcessTest.h"
#include "engine/io/Prefs.h"

namespace {

using Engine::Prefs;
using UISystems::PlayerPrefsManager;
using UISystems::TYPELEVEL;

using PlayerPrefsManagerTest = ProcessTest;

TEST_F(PlayerPrefsManagerTest, AFreshInstallationReadsTheDefaults) {
    // The default of -1 keeps a player who has never had coins stored apart from one who has spent
    // them all and has 0.
    EXPECT_EQ(PlayerPrefsManager::GetCoins(), -1);
    EXPECT_EQ(PlayerPrefsManager::GetSoundState(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetMusicState(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetVibrationState(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetTutorial(0), 0);
    EXPECT_EQ(PlayerPrefsManager::GetItemUnlockedState(3), 0);
    EXPECT_EQ(PlayerPrefsManager::GetLevel(), 0);
    for (TYPELEVEL t : {TYPELEVEL::LEVEL, TYPELEVEL::LEVELEnergy, TYPELEVEL::LEVELHp,
                        TYPELEVEL::LEVELDmg, TYPELEVEL::LEVELIncome, TYPELEVEL::First}) {
        EXPECT_EQ(PlayerPrefsManager::GetLevel(t), 0);
    }
}

TEST_F(PlayerPrefsManagerTest, EveryOperationUsesItsKey) {
    PlayerPrefsManager::SaveCoins(250);
    PlayerPrefsManager::SaveTutorial(3);
    PlayerPrefsManager::SetItemUnlockedState(12, 1);
    PlayerPrefsManager::SetSoundState(0);
    PlayerPrefsManager::SetMusicState(0);
    PlayerPrefsManager::SetVibrationState(0);
    PlayerPrefsManager::SaveLevel(7);
    // The level kinds get different numbers, so two keys swapped by mistake would show in the
    // reads below.
    PlayerPrefsManager::SaveLevel(TYPELEVEL::LEVELEnergy, 2);
    PlayerPrefsManager::SaveLevel(TYPELEVEL::LEVELHp, 3);
    PlayerPrefsManager::SaveLevel(TYPELEVEL::LEVELDmg, 4);
    PlayerPrefsManager::SaveLevel(TYPELEVEL::LEVELIncome, 5);
    PlayerPrefsManager::SaveLevel(TYPELEVEL::First, 1);

    EXPECT_EQ(Prefs::GetInt("COINS"), 250);
    // The id becomes part of the key and the value is a plain 1: step 3 is TUTORIALKEY_3, and item
    // 12 is ITEMUNLOCKED12 with no separator.
    EXPECT_EQ(Prefs::GetInt("TUTORIALKEY_3"), 1);
    EXPECT_EQ(Prefs::GetInt("ITEMUNLOCKED12"), 1);
    // Read with a default of 1, so a 0 can come only from a stored value; a missing key would give
    // 1 and fail.
    EXPECT_EQ(Prefs::GetInt("SOUNDS", 1), 0);
    EXPECT_EQ(Prefs::GetInt("MUSICS", 1), 0);
    EXPECT_EQ(Prefs::GetInt("VIBRATION", 1), 0);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 7);
    EXPECT_EQ(Prefs::GetInt("LEVELEnergy"), 2);
    EXPECT_EQ(Prefs::GetInt("LEVELHp"), 3);
    EXPECT_EQ(Prefs::GetInt("LEVELDmg"), 4);
    EXPECT_EQ(Prefs::GetInt("LEVELIncome"), 5);
    EXPECT_EQ(Prefs::GetInt("First"), 1);
    EXPECT_EQ(PlayerPrefsManager::LEVELEnergyKEY, "LEVELEnergy");
    EXPECT_EQ(PlayerPrefsManager::LEVELIncomeKEY, "LEVELIncome");
}

TEST_F(PlayerPrefsManagerTest, ATutorialStepIsDoneOnlyForItsId) {
    PlayerPrefsManager::SaveTutorial(8);
    EXPECT_EQ(PlayerPrefsManager::GetTutorial(8), 1);
    EXPECT_EQ(PlayerPrefsManager::GetTutorial(9), 0);
    // The id is written without a leading zero.
    EXPECT_FALSE(Prefs::HasKey("TUTORIALKEY_08"));
}

// Each form writes once and the other reads it. The 9 replacing the 4 shows that both reach the
// same stored value.
TEST_F(PlayerPrefsManagerTest, TheLevelCounterIsOneKeyForBothForms) {
    PlayerPrefsManager::SaveLevel(TYPELEVEL::LEVEL, 4);
    EXPECT_EQ(PlayerPrefsManager::GetLevel(), 4);
    PlayerPrefsManager::SaveLevel(9);
    EXPECT_EQ(PlayerPrefsManager::GetLevel(TYPELEVEL::LEVEL), 9);
}

}  // namespace
