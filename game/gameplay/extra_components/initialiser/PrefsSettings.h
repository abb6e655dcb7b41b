#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Korvex {

// A typed settings store kept in the stored preferences, each setting under "settings_" and
// its name. The authored asset lists the settings with their defaults; Load reads what was
// stored over them.
class PrefsSettings {
  public:
    static constexpr std::string_view kKeyPrefix = "settings_";
    using Value = std::variant<int, float, bool, std::string>;
    struct Setting {
        std::string name;
        Value value;  // the authored default until loaded
    };

    std::vector<Setting> settings;

    // Every setting from its stored key; an absent key (or one stored as another kind) keeps
    // the setting's current value.
    void Load();
    // The setting's value; none (nullptr) for an unknown name or another type.
    template <class T>
    const T* Get(std::string_view name) const {
        for (const Setting& s : settings) {
            if (s.name == name) {
                return std::get_if<T>(&s.value);
            }
        }
        return nullptr;
    }
    // Sets and stores a setting of that name and type; false when there is none.
    bool Set(std::string_view name, const Value& value);

    static std::string KeyOf(std::string_view name);
};

}  // namespace Korvex
