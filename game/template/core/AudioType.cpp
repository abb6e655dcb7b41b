#include "game/template/core/AudioType.h"

std::string_view ToString(AudioType type) {
    switch (type) {
        case AudioType::Music:
            return "Music";
        case AudioType::Sound:
            return "Sound";
    }
    return {};
}
