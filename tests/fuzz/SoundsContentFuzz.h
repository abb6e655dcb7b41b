#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/ContentReport.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/data/loaders/SoundsLoader.h"

namespace Korvex::Fuzz {

// One input as sounds.json in `dir`; returns the faults as text. Whatever the bytes, the load
// reports or accepts, and every entry it keeps has a name, a clip and a volume and pitch in
// range.
inline std::string SoundsContent(const uint8_t* data, size_t size,
                                 const std::filesystem::path& dir) {
    std::ofstream(dir / "sounds.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    GameContent content;
    Engine::ContentReport report;
    ContentLoad load(dir, report);
    LoadSoundsContent(load, content);
    for (const Sound& sound : content.soundsTable.sounds) {
        if (sound.name.empty() || !sound.Clip || sound.volume < 0 || sound.volume > 1 ||
            !(sound.pitch > 0)) {
            return "kept a broken entry: " + sound.name;
        }
    }
    return report.ToString();
}

}  // namespace Korvex::Fuzz
