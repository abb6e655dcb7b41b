#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/SoundsLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as sounds.json. Whatever the bytes, every entry kept has a name, a clip and a
// volume and pitch in range; a table without faults describes every sound the game plays.
inline std::string SoundsContent(const uint8_t* data, size_t size,
                                 const std::filesystem::path& dir) {
    static const ContentInput input{"sounds.json", {}, {LoadSoundsContent}};
    return LoadContentInput(
        input, data, size, dir,
        [](const GameContent& content, const Engine::ContentReport& report) {
            for (const Sound& sound : content.soundsTable.sounds) {
                Require(!sound.name.empty() && sound.Clip && sound.volume >= 0 &&
                            sound.volume <= 1 && sound.pitch > 0,
                        "kept a broken entry: " + sound.name);
            }
            if (report.Ok()) {
                for (std::string_view name : SoundsTheGamePlays()) {
                    bool found = false;
                    for (const Sound& sound : content.soundsTable.sounds) {
                        found = found || sound.name == name;
                    }
                    Require(found, "a table without faults lacks " + std::string(name));
                }
            }
        });
}

}  // namespace Korvex::Fuzz
