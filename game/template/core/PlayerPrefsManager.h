#pragma once
#include <string>

#include "game/template/core/TYPELEVEL.h"

namespace UISystems {

// The stored keys of the menus, settings, tutorial and shop, with their defaults. Every
// operation reads or writes the stored preferences at once.
class PlayerPrefsManager {
  public:
    static inline const std::string COINSKEY = "COINS";
    static inline const std::string ITEMUNLOCKEDKEY = "ITEMUNLOCKED";
    static inline const std::string SOUNDKEY = "SOUNDS";
    static inline const std::string MUSICKEY = "MUSICS";
    static inline const std::string VIBRATION = "VIBRATION";
    static inline const std::string LEVELKEY = "LEVEL";
    static inline const std::string TUTORIALKEY = "TUTORIALKEY";
    static inline const std::string LEVELEnergyKEY = "LEVELEnergy";
    static inline const std::string LEVELHpKEY = "LEVELHp";
    static inline const std::string LEVELDmgKEY = "LEVELDmg";
    static inline const std::string LEVELIncomeKEY = "LEVELIncome";

    // -1 when no balance was ever stored.
    static int GetCoins();
    static void SaveCoins(int coinsAmount);

    static int GetTutorial(int id);
    static void SaveTutorial(int id);

    static int GetItemUnlockedState(int itemIndex);
    static void SetItemUnlockedState(int itemIndex, int state);

    static int GetSoundState();
    static void SetSoundState(int state);
    static int GetMusicState();
    static void SetMusicState(int state);
    static int GetVibrationState();
    static void SetVibrationState(int state);

    static int GetLevel();
    static void SaveLevel(int level);
    static int GetLevel(TYPELEVEL tYPELEVEL);
    static void SaveLevel(TYPELEVEL tYPELEVEL, int level);

    // The keys themselves, for the few callers that need them.
    static std::string TutorialKey(int id);
    static std::string ItemUnlockedKey(int itemIndex);
};

}  // namespace UISystems
