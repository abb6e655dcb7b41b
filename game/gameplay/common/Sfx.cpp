/*
 * Passes a sound name on to the audio manager when one is set.
 */
#include "game/gameplay/common/Sfx.h"

#include "game/template/core/Audio_Manager.h"

namespace Korvex {

void PlaySfx(std::string_view name) {
    if (Audio_Manager* audio = Audio_Manager::instance) {
        audio->play(name);
    }
}

}  // namespace Korvex
