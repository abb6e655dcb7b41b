/*
 * Maps each shop counter to the name it is stored under, so renaming an entry would leave earlier
 * saved values unread.
 */
#include "game/template/core/TYPELEVEL.h"

#include "engine/core/EnumNames.h"

namespace UISystems {

namespace {
constexpr Engine::EnumNames<TYPELEVEL, TYPELEVELCount> kNames({"LEVEL", "LEVELEnergy", "LEVELHp",
                                                               "LEVELDmg", "LEVELIncome", "First"});
}

std::string_view ToString(TYPELEVEL type) {
    return kNames.Name(type);
}

}  // namespace UISystems
