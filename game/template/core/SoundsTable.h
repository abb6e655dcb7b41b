#pragma once
#include <vector>

#include "game/template/core/Sound.h"

// The authored sound table and the audio manager's one authored switch.
struct SoundsTable {
    std::vector<Sound> sounds;
    // Start the music at a random point of its clip.
    bool playStartRandom = false;
};
