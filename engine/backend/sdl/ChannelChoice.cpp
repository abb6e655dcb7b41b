/*
 * Scans the channels once, returning the first free one or else the earliest one-shot; three
 * one-shots started at 7, 3 and 5 give channel 1.
 */
#include "engine/backend/sdl/ChannelChoice.h"

namespace Engine::SdlDetail {

int ChooseChannel(std::span<const ChannelUse> channels) {
    int oldest = -1;
    for (int c = 0; c < static_cast<int>(channels.size()); ++c) {
        const ChannelUse& use = channels[static_cast<size_t>(c)];
        if (use.source == 0) {
            return c;
        }
        if (use.once &&
            (oldest < 0 || use.started < channels[static_cast<size_t>(oldest)].started)) {
            oldest = c;
        }
    }
    return oldest;
}

}  // namespace Engine::SdlDetail
