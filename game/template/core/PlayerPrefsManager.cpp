/*
 * Reads and writes integer preferences through Prefs, with a getter and setter pair per value. The
 * getters supply the default for a key that was never stored. Numbered entries and shop counters
 * build their key from an id or an enum name, so both sides of a pair must build it the same way.
 */
#include "game/template/core/PlayerPrefsManager.h"

#include "engine/io/Prefs.h"
#include "game/template/core/UnattendedRun.h"

namespace UISystems {

using Engine::Prefs;

// Id 9 gives TUTORIALKEY_9, while item keys have no underscore: item 3 gives ITEMUNLOCKED3.
// Changing either form would orphan stored values.
std::string PlayerPrefsManager::TutorialKey(int id) {
    return TUTORIALKEY + "_" + std::to_string(id);
}

std::string PlayerPrefsManager::ItemUnlockedKey(int itemIndex) {
    return ITEMUNLOCKEDKEY + std::to_string(itemIndex);
}

int PlayerPrefsManager::GetCoins() {
    return Prefs::GetInt(COINSKEY, -1);
}
void PlayerPrefsManager::SaveCoins(int coinsAmount) {
    Prefs::SetInt(COINSKEY, coinsAmount);
}

int PlayerPrefsManager::GetTutorial(int id) {
    // An unattended run reports every tutorial as done, whatever flag is stored.
    if (Lanehold::UnattendedRun::Active()) {
        return 1;
    }
    return Prefs::GetInt(TutorialKey(id), 0);
}
void PlayerPrefsManager::SaveTutorial(int id) {
    Prefs::SetInt(TutorialKey(id), 1);
}

int PlayerPrefsManager::GetItemUnlockedState(int itemIndex) {
    return Prefs::GetInt(ItemUnlockedKey(itemIndex), 0);
}
void PlayerPrefsManager::SetItemUnlockedState(int itemIndex, int state) {
    Prefs::SetInt(ItemUnlockedKey(itemIndex), state);
}

// Sound, music and vibration default to 1, unlike levels and unlock states, which default to 0.
int PlayerPrefsManager::GetSoundState() {
    return Prefs::GetInt(SOUNDKEY, 1);
}
void PlayerPrefsManager::SetSoundState(int state) {
    Prefs::SetInt(SOUNDKEY, state);
}
int PlayerPrefsManager::GetMusicState() {
    return Prefs::GetInt(MUSICKEY, 1);
}
void PlayerPrefsManager::SetMusicState(int state) {
    Prefs::SetInt(MUSICKEY, state);
}
int PlayerPrefsManager::GetVibrationState() {
    return Prefs::GetInt(VIBRATION, 1);
}
void PlayerPrefsManager::SetVibrationState(int state) {
    Prefs::SetInt(VIBRATION, state);
}

int PlayerPrefsManager::GetLevel() {
    return Prefs::GetInt(LEVELKEY, 0);
}
void PlayerPrefsManager::SaveLevel(int level) {
    Prefs::SetInt(LEVELKEY, level);
}

// TYPELEVEL::LEVEL is named LEVEL, so it shares its stored value with the GetLevel that takes no
// argument.
int PlayerPrefsManager::GetLevel(TYPELEVEL tYPELEVEL) {
    return Prefs::GetInt(ToString(tYPELEVEL), 0);
}
void PlayerPrefsManager::SaveLevel(TYPELEVEL tYPELEVEL, int level) {
    Prefs::SetInt(ToString(tYPELEVEL), level);
}

}  // namespace UISystems
