#pragma once
#include <cstdint>
#include <vector>

#include "engine/media/AudioClip.h"

namespace Engine {

// What audio sources ask of the mixer; the backend takes them each frame (step 10). Without a
// mixer nobody takes them and the media systems drop the old ones, so the queue stays small.
struct AudioCommand {
    enum class Kind { Start, StartOnce, Stop };
    Kind kind = Kind::Start;
    uint64_t source = 0;  // the AudioSource's id
    AudioClipRef clip;
    float volume = 1;  // StartOnce: the scale of this one play
    float pitch = 1;
    float offset = 0;  // seconds into the clip
    bool loop = false;
    int64_t frame = 0;
};

class AudioCommandQueue {
  public:
    static void Push(AudioCommand command);
    // Hands every queued command to the mixer and empties the queue.
    template <class F>
    static void Drain(F&& f) {
        for (AudioCommand& c : Commands()) {
            f(c);
        }
        Commands().clear();
    }
    // Drops the commands queued before frame `frame` (no mixer took them).
    static void DropBefore(int64_t frame);
    static size_t Size() { return Commands().size(); }

  private:
    static std::vector<AudioCommand>& Commands();
};

}  // namespace Engine
