#include "engine/replay/SessionRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/replay/CanvasUnits.h"
#include "engine/replay/ReplayFormat.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyShortcut.h"

namespace Engine {

SessionRecorder::SessionRecorder(const std::filesystem::path& file, const ReplayHeader& header,
                                 StateProbe probe)
    : writer_(file, header), probe_(std::move(probe)) {}

double SessionRecorder::TimeStep(int64_t frame, double measured) {
    if (measured == ReplayFormat::kFixedStep) {
        return measured;
    }
    // A measured step is kept to the microsecond, and the game runs with that very value so
    // that the replay's step is the same number.
    const double longest = static_cast<double>(ReplayFormat::kLongestStep) / 1e6;
    const double seconds = measured >= 0 ? std::min(measured, longest) : 0.0;  // NaN too
    const int64_t micros = std::llround(seconds * 1e6);
    writer_.Step(frame, micros);
    return static_cast<double>(micros) / 1e6;
}

void SessionRecorder::InputArrived(int64_t frame) {
    using Kind = RecordedInput::Kind;
    for (const Ui::PointerEvent& e : Ui::Input::QueuedPointers()) {
        RecordedInput input;
        input.pointerId = e.pointerId;
        input.position = CanvasUnits::FromPixels(e.position);
        const auto down = std::find(down_.begin(), down_.end(), e.pointerId);
        switch (e.action) {
            case Ui::PointerAction::Press:
                input.kind = Kind::Press;
                if (down == down_.end()) {
                    down_.push_back(e.pointerId);
                }
                break;
            case Ui::PointerAction::Release:
                input.kind = Kind::Release;
                if (down != down_.end()) {
                    down_.erase(down);
                }
                break;
            case Ui::PointerAction::Move:
                // A pointer that is not down moves nothing in the user interface.
                if (down == down_.end()) {
                    continue;
                }
                input.kind = Kind::Move;
                break;
            case Ui::PointerAction::Wheel:
                input.kind = Kind::Wheel;
                input.pointerId = 0;
                input.wheel = e.wheel;
                break;
        }
        writer_.Input(frame, input);
    }
    for (const Ui::Input::TextEvent& e : Ui::Input::QueuedTexts()) {
        RecordedInput input;
        input.kind = e.isKey ? Kind::EditKey : Kind::Text;
        input.key = static_cast<int>(e.key);
        input.text = e.isKey ? std::string() : e.text;
        writer_.Input(frame, input);
    }
    for (const Ui::ShortcutKey key : Ui::KeyShortcut::QueuedKeys()) {
        RecordedInput input;
        input.kind = Kind::Shortcut;
        input.key = static_cast<int>(key);
        writer_.Input(frame, input);
    }
}

bool SessionRecorder::FrameDone(int64_t frame) {
    if (frame % ReplayFormat::kHashEvery == 0 && probe_) {
        digest_.Clear();
        probe_(digest_);
        writer_.Digest(frame, digest_);
    }
    writer_.Flush();
    // A recording that has lost a line is no recording: the run stops at the first failure
    // rather than playing on for nothing.
    return !writer_.Failed();
}

void SessionRecorder::Finish(int64_t lastFrame) {
    if (!finished_) {
        finished_ = true;
        writer_.End(lastFrame);
        writer_.Close();
    }
}

}  // namespace Engine
