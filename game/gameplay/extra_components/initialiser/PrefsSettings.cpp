/*
 * Moves a list of named, typed settings between memory and the stored preferences. Load puts
 * stored values over the current ones, and Set changes memory and the stored key together, so the
 * two stay in step. The type a setting already holds picks how it is stored, and neither path
 * changes that type.
 */
#include "game/gameplay/extra_components/initialiser/PrefsSettings.h"

#include "engine/io/Prefs.h"

namespace Korvex {

namespace {

using Engine::Prefs;

// A key stored as another kind reads as the default: each kind keeps what it had.
void Read(const std::string& key, PrefsSettings::Value& value) {
    if (!Prefs::HasKey(key)) {
        return;
    }
    std::visit(
        [&](auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                v = Prefs::GetInt(key, v);
            } else if constexpr (std::is_same_v<T, float>) {
                v = Prefs::GetFloat(key, v);
            } else if constexpr (std::is_same_v<T, bool>) {
                // Bools are kept as ints, 1 or 0; any nonzero int reads back as true.
                v = Prefs::GetInt(key, v ? 1 : 0) != 0;
            } else {
                v = Prefs::GetString(key, v);
            }
        },
        value);
}

void Write(const std::string& key, const PrefsSettings::Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                Prefs::SetInt(key, v);
            } else if constexpr (std::is_same_v<T, float>) {
                Prefs::SetFloat(key, v);
            } else if constexpr (std::is_same_v<T, bool>) {
                Prefs::SetInt(key, v ? 1 : 0);
            } else {
                Prefs::SetString(key, v);
            }
        },
        value);
}

}  // namespace

std::string PrefsSettings::KeyOf(std::string_view name) {
    return std::string(kKeyPrefix) + std::string(name);
}

void PrefsSettings::Load() {
    for (Setting& s : settings) {
        Read(KeyOf(s.name), s.value);
    }
}

bool PrefsSettings::Set(std::string_view name, const Value& value) {
    for (Setting& s : settings) {
        // index() tells which type the variant holds, so an int 1 offered to a float setting is
        // refused: nothing is stored and the caller gets false.
        if (s.name == name && s.value.index() == value.index()) {
            s.value = value;
            Write(KeyOf(s.name), value);
            return true;
        }
    }
    return false;
}

}  // namespace Korvex
