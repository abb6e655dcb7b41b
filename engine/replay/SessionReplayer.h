#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/FrameTap.h"
#include "engine/replay/Recording.h"
#include "engine/replay/StateProbe.h"

namespace Engine {

// Plays a recording back: every frame runs with its recorded time step and receives the
// recorded input instead of the live one; at every recorded state the probe's state is compared,
// and the first difference ends the run. The run also ends after the recording's last frame.
class SessionReplayer : public FrameTap {
  public:
    enum class Outcome {
        Playing,   // not at the end yet (the run stopped for another reason)
        Matched,   // played to the "end" line with every state alike
        Cut,       // played to the last line of a recording cut short, every state alike
        Diverged,  // a state differed
    };

    // `describe` turns a part's code into words for the message ("enemy 17 position").
    SessionReplayer(const Recording& recording, StateProbe probe,
                    std::function<std::string(const std::string&)> describe);

    double TimeStep(int64_t frame, double measured) override;
    void InputArrived(int64_t frame) override;
    bool FrameDone(int64_t frame) override;

    Outcome Result() const { return outcome_; }
    // The last frame played (while playing), or the one the outcome was reached at; for a
    // divergence, what differed.
    int64_t Frame() const { return frame_; }
    const std::string& Difference() const { return difference_; }
    // "replay: diverged at frame N: <what>", "replay: the recording ends at frame N" (cut
    // short), "replay: no divergence; ..." (to its end, or as far as the run went).
    std::string Verdict() const;

  private:
    const Recording& recording_;
    StateProbe probe_;
    std::function<std::string(const std::string&)> describe_;
    StateDigest digest_;
    Outcome outcome_ = Outcome::Playing;
    int64_t frame_ = 0;
    std::string difference_;
};

}  // namespace Engine
