#pragma once
#include <cstdint>
#include <span>

namespace Engine::SdlDetail {

// What a mixer channel is playing: a source's voice (0: none), whether it is a one-shot play,
// and when it started (a count that only grows).
struct ChannelUse {
    uint64_t source = 0;
    bool once = false;
    uint64_t started = 0;
};

// The channel a new voice takes: a free one, else the one-shot voice that started first (its
// sound is the furthest gone). A voice that plays on, as the music does, is never taken, so a
// burst of effects cannot silence it. -1 when every channel holds such a voice.
int ChooseChannel(std::span<const ChannelUse> channels);

}  // namespace Engine::SdlDetail
