#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FrameTap.h"
#include "engine/replay/RecordingWriter.h"
#include "engine/replay/StateProbe.h"

namespace Engine {

// Records a session as it is played (see ReplayFormat): every time step that is not the fixed
// one, every input that reaches the user interface (whether the backend or a player program
// queued it) in canvas units, and the probe's state every ReplayFormat::kHashEvery frames.
// Put it on the loop with MainLoop::SetTap before the first frame; call Finish when the run
// ends. A line that cannot be written or flushed ends the run after its frame.
class SessionRecorder : public FrameTap {
  public:
    SessionRecorder(const std::filesystem::path& file, const ReplayHeader& header,
                    StateProbe probe);

    double TimeStep(int64_t frame, double measured) override;
    void InputArrived(int64_t frame) override;
    bool FrameDone(int64_t frame) override;

    // Writes the end line after the last frame run and closes the file; Failed() then tells
    // whether every line reached it.
    void Finish(int64_t lastFrame);
    bool Failed() const { return writer_.Failed(); }
    const std::string& Error() const { return writer_.Error(); }

  private:
    RecordingWriter writer_;
    StateProbe probe_;
    StateDigest digest_;
    std::vector<int> down_;  // pointers pressed and not released: their moves matter
    bool finished_ = false;
};

}  // namespace Engine
