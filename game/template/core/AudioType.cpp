/*
 * Names the AudioType values; the table's order must follow the enumeration.
 */
#include "game/template/core/AudioType.h"

#include "engine/core/EnumNames.h"

namespace {
constexpr Engine::EnumNames<AudioType, AudioTypeCount> kNames({"Music", "Sound"});
}

std::string_view ToString(AudioType type) {
    return kNames.Name(type);
}
