#include "game/template/core/TYPELEVEL.h"

namespace UISystems {

std::string_view ToString(TYPELEVEL type) {
    switch (type) {
        case TYPELEVEL::LEVEL:
            return "LEVEL";
        case TYPELEVEL::LEVELEnergy:
            return "LEVELEnergy";
        case TYPELEVEL::LEVELHp:
            return "LEVELHp";
        case TYPELEVEL::LEVELDmg:
            return "LEVELDmg";
        case TYPELEVEL::LEVELIncome:
            return "LEVELIncome";
        case TYPELEVEL::First:
            return "First";
    }
    return {};
}

}  // namespace UISystems
