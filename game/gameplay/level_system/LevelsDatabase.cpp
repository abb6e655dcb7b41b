/*
 * Looks up a chapter by index and falls back to a random one, returning pointers into the stored
 * list that dangle once it is resized.
 */
#include "game/gameplay/level_system/LevelsDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Korvex::LevelSystem {

const LevelData* LevelsDatabase::GetLevel(int levelIndex) const {
    if (levelIndex >= 0 && static_cast<size_t>(levelIndex) < levels.size()) {
        return &levels[static_cast<size_t>(levelIndex)];
    }
    return GetRandomLevel();
}

const LevelData* LevelsDatabase::GetRandomLevel() const {
    if (levels.empty()) {
        Engine::Log::Error("[Levels Database] There are no levels to choose from!");
        return nullptr;
    }
    // The empty check above must come first, since an empty list has no index to draw.
    const int r = Engine::Random::Range(0, static_cast<int>(levels.size()));
    return &levels[static_cast<size_t>(r)];
}

}  // namespace Korvex::LevelSystem
