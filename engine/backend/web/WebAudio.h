#pragma once
#include <cstdint>
#include <vector>

namespace Engine::WebDetail {

// Sound through Web Audio, as the native mixer plays it: what the audio sources asked for this
// frame, each voice at its source's current volume, voices of sources that are gone stopped.
// Clips are read from the page's packed asset folder and decoded by the browser on first use
// (a play asked for before its clip is decoded starts when it is, unless stopped meanwhile).
// Browsers hold sound back until the player touches the page: the first touch, click or key
// starts it (the music waits for it; a one-shot asked for before it is dropped). The page sees
// Module.laneholdAudio: its context, and `started`, the times each clip really started, by its
// address in the asset folder.
class WebAudio {
  public:
    WebAudio();
    // Once a frame (step 10).
    void Update();

  private:
    struct Voice {
        int id = 0;
        uint64_t source = 0;
        bool once = false;
        float scale = 1;
    };
    void Stop(size_t index);
    std::vector<Voice> voices_;
    int nextId_ = 1;
};

}  // namespace Engine::WebDetail
