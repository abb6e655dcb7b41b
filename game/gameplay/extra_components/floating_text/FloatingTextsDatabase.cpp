/*
 * Names each floating text kind; a value outside the enum falls past the switch and gives an empty
 * view.
 */
#include "game/gameplay/extra_components/floating_text/FloatingTextsDatabase.h"

namespace Korvex {

std::string_view ToString(FloatingTextKind kind) {
    switch (kind) {
        case FloatingTextKind::Hit:
            return "Hit";
        case FloatingTextKind::Follow:
            return "Follow";
        case FloatingTextKind::Upgrades:
            return "Upgrades";
    }
    return {};
}

}  // namespace Korvex
