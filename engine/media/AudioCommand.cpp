/*
 * Holds one process-wide list of commands in the order they were pushed, each stamped with its
 * frame so that untaken ones can be dropped by age.
 */
#include "engine/media/AudioCommand.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"

namespace Engine {

std::vector<AudioCommand>& AudioCommandQueue::Commands() {
    static std::vector<AudioCommand> commands = [] {
        std::vector<AudioCommand> v;
        // Room for 128 commands up front, so usual pushes do not reallocate.
        v.reserve(128);
        return v;
    }();
    return commands;
}

void AudioCommandQueue::Push(AudioCommand command) {
    // Overwrites whatever frame the caller had filled in.
    command.frame = Clock::FrameCount();
    Commands().push_back(std::move(command));
}

void AudioCommandQueue::DropBefore(int64_t frame) {
    // DropBefore(10) removes a command of frame 9 and keeps one of frame 10.
    std::erase_if(Commands(), [frame](const AudioCommand& c) { return c.frame < frame; });
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("AudioCommandQueue", ProcessReset::Stage::Services,
                          [] { AudioCommandQueue::Drain([](AudioCommand&) {}); });

}  // namespace

}  // namespace Engine
