#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/progression/DataManager.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/StoredTextsFuzz.h"

namespace Korvex::Fuzz {

namespace Detail {

// A key no build of the game reads or writes: setting and deleting it makes the store write.
inline constexpr std::string_view kWriteKey = "fuzz.write";

// `bytes` as the only file of a fresh store folder, opened and read as the game reads it at
// start-up, then written. Returns the error lines logged; `written` is the file then.
inline std::string StoreRound(std::string_view bytes, const std::filesystem::path& dir,
                              std::string& written) {
    using UISystems::PlayerPrefsManager;
    const std::filesystem::path folder = dir / "store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / Engine::Prefs::FileName;
    WriteBytes(file, bytes);
    Engine::LogCapture log;
    Require(Engine::Prefs::Open(file), "the store could not be opened at all");
    {
        TemplateSystems::DataManager store(ShippedTables());
        store.LoadData();
        (void)store.GetLevel();
        (void)TemplateSystems::DataManager::GetCoins();
        for (const auto& [id, hero] : store.HeroEquipmentData()) {
            (void)store.GetHeroHP(id);
            (void)store.GetHeroAttack(id);
        }
        Detail::UseItems(store, store.BagEquipmentData());
        (void)PlayerPrefsManager::GetSoundState();
        (void)PlayerPrefsManager::GetMusicState();
        (void)PlayerPrefsManager::GetVibrationState();
        (void)PlayerPrefsManager::GetLevel();
        for (int32_t type = 0; type <= static_cast<int32_t>(UISystems::TYPELEVEL::First); ++type) {
            (void)PlayerPrefsManager::GetLevel(static_cast<UISystems::TYPELEVEL>(type));
        }
        for (int id = 0; id < 8; ++id) {
            (void)PlayerPrefsManager::GetTutorial(id);
            (void)PlayerPrefsManager::GetItemUnlockedState(id);
        }
    }
    Engine::Prefs::SetInt(kWriteKey, 1);
    Engine::Prefs::DeleteKey(kWriteKey);
    Engine::Prefs::Close();
    TemplateSystems::DataManager::COINS = 0;
    written = ReadBytes(file);
    // A damaged file is moved aside under the time of day: the same input must give the same
    // errors at any time.
    static const std::regex stamp(R"(\.corrupt-[0-9T]+(-[0-9]+)?)");
    std::string errors;
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.level == Engine::LogLevel::Error) {
            errors += std::regex_replace(entry.text, stamp, ".corrupt-<time>") + "\n";
        }
    }
    return errors;
}

}  // namespace Detail

// One input as the stored preferences file, opened and read as at start-up, then written; the
// file written is opened, read and written again: it must read without an error and come out
// the same, byte for byte. Returns the errors logged in the first round.
inline std::string PrefsFile(const uint8_t* data, size_t size, const std::filesystem::path& dir) {
    std::string first;
    const std::string errors = Detail::StoreRound(Bytes(data, size), dir, first);
    std::string second;
    const std::string again = Detail::StoreRound(first, dir, second);
    Require(again.empty(), "the store written as\n" + first + "reads with errors:\n" + again);
    Require(second == first, "a second round trip changes\n" + first + "into\n" + second);
    return errors;
}

}  // namespace Korvex::Fuzz
