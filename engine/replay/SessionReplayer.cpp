/*
 * Drives a run from a Recording through the frame hooks: TimeStep supplies the step, InputArrived
 * swaps the queued input for the recorded one, and FrameDone compares states and decides whether
 * the run goes on. Lookups go by frame number, so frames must be counted as they were while
 * recording. Once outcome_ leaves Playing it stays as it is, and Verdict puts it into words.
 */
#include "engine/replay/SessionReplayer.h"

#include "engine/replay/CanvasUnits.h"
#include "engine/replay/ReplayFormat.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyShortcut.h"

namespace Engine {

// The recording is held by reference and must outlive the replayer.
SessionReplayer::SessionReplayer(const Recording& recording, StateProbe probe,
                                 std::function<std::string(const std::string&)> describe)
    : recording_(recording), probe_(std::move(probe)), describe_(std::move(describe)) {}

double SessionReplayer::TimeStep(int64_t frame, double) {
    // The recorder also ran its frame with microseconds / 1e6, so 16667 gives the same double,
    // 0.016667, in both runs.
    const auto it = recording_.stepMicroseconds.find(frame);
    return it == recording_.stepMicroseconds.end() ? ReplayFormat::kFixedStep
                                                   : static_cast<double>(it->second) / 1e6;
}

void SessionReplayer::InputArrived(int64_t frame) {
    // Live input (a window's mouse, a player program) gives way to the recorded one.
    Ui::Input::Clear();
    Ui::KeyShortcut::Reset();
    const auto it = recording_.inputs.find(frame);
    if (it == recording_.inputs.end()) {
        return;
    }
    using Kind = RecordedInput::Kind;
    for (const RecordedInput& input : it->second) {
        const glm::vec2 at = CanvasUnits::ToPixels(input.position);
        switch (input.kind) {
            case Kind::Press:
                Ui::Input::PushPress(input.pointerId, at);
                break;
            case Kind::Release:
                Ui::Input::PushRelease(input.pointerId, at);
                break;
            case Kind::Move:
                Ui::Input::PushMove(input.pointerId, at);
                break;
            case Kind::Wheel:
                Ui::Input::PushWheel(at, input.wheel);
                break;
            case Kind::Shortcut:
                Ui::KeyShortcut::Queue(static_cast<Ui::ShortcutKey>(input.key));
                break;
            case Kind::EditKey:
                Ui::Input::PushKey(static_cast<Ui::TextKey>(input.key));
                break;
            case Kind::Text:
                Ui::Input::PushText(input.text);
                break;
        }
    }
}

bool SessionReplayer::FrameDone(int64_t frame) {
    if (outcome_ != Outcome::Playing) {
        return false;
    }
    frame_ = frame;
    const auto recorded = recording_.digests.find(frame);
    if (recorded != recording_.digests.end()) {
        digest_.Clear();
        // Without a probe the digest stays empty, so a recorded state that has parts diverges at
        // its first one.
        if (probe_) {
            probe_(digest_);
        }
        // States are compared before the end is checked, so a difference on the final frame gives
        // Diverged, not Matched.
        const std::string code = recorded->second.FirstDifference(digest_);
        if (!code.empty()) {
            outcome_ = Outcome::Diverged;
            difference_ = describe_ ? describe_(code) : code;
            return false;
        }
    }
    // An endFrame of 0 stands for a missing end line: with endFrame 0 and lastFrame 130, frame 130
    // ends the run as Cut.
    const int64_t last = recording_.endFrame != 0 ? recording_.endFrame : recording_.lastFrame;
    if (frame >= last) {
        outcome_ = recording_.endFrame != 0 ? Outcome::Matched : Outcome::Cut;
        frame_ = last;
        return false;
    }
    return true;
}

std::string SessionReplayer::Verdict() const {
    const std::string at = std::to_string(frame_);
    switch (outcome_) {
        case Outcome::Matched:
            return "replay: no divergence; the recording ended at frame " + at;
        case Outcome::Cut:
            return "replay: the recording ends at frame " + at;
        case Outcome::Diverged:
            return "replay: diverged at frame " + at + ": " + difference_;
        case Outcome::Playing:
            break;
    }
    // Reached only while still Playing, when something else stopped the run.
    const int64_t last = recording_.endFrame != 0 ? recording_.endFrame : recording_.lastFrame;
    return "replay: no divergence up to frame " + at + "; the recording goes on to frame " +
           std::to_string(last);
}

}  // namespace Engine
