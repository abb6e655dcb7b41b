#pragma once
#include <cstdint>
#include <string_view>

// What an entry of the sound table is: the music (one looping track, muted with the music
// switch) or a sound effect (muted with the sound switch).
enum class AudioType : int32_t {
    Music = 0,
    Sound = 1,
};
inline constexpr int32_t AudioTypeCount = 2;

// The name as the content spells it; empty outside the enumeration.
std::string_view ToString(AudioType type);
