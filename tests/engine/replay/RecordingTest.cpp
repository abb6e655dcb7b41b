/*
 * Drives the replay recording both ways: through the writer and parser directly, then through a
 * recorder and a replayer joined by one file. The parser tests feed text in and check either the
 * parsed Recording or the error it is refused with. The input test shares the class-wide display,
 * pointer and shortcut queues between both halves, so it empties the queues and resizes the
 * display in between. For a frame, the time step is asked for first, then its input is taken, then
 * the frame is closed. Positions travel as display pixels, canvas units in the file, and pixels
 * again.
 */
#include "engine/replay/Recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "ProcessTest.h"
#include "engine/io/TempDirectory.h"
#include "engine/replay/RecordingWriter.h"
#include "engine/replay/ReplayFormat.h"
#include "engine/replay/SessionRecorder.h"
#include "engine/replay/SessionReplayer.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyShortcut.h"

namespace {

using Engine::RecordedInput;
using Engine::Recording;
using Kind = RecordedInput::Kind;

class RecordingTest : public ProcessTest {
  protected:
    // The seed is the largest 64-bit value, so a reader that went through a signed integer or a
    // double would lose it. The progress has to be a JSON object, as the parser refuses other JSON
    // there.
    Engine::ReplayHeader Header() const {
        Engine::ReplayHeader h;
        h.formatVersion = Engine::ReplayFormat::kVersion;
        h.gameVersion = "9.8.7";
        h.seed = 18446744073709551615ull;
        h.contentHash = "0123456789abcdef";
        h.canvasWidth = 1080;
        h.canvasHeight = 1920;
        h.progress = R"({"COINS":{"int":5}})";
        return h;
    }
    std::string ReadAll(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Engine::Testing::TempDirectory dir_;
};

TEST_F(RecordingTest, EveryKindOfLineReadsBackAsItWasWritten) {
    const auto file = dir_ / "r.rep";
    // Inputs are compared exactly after the round trip, so the floats must be written with enough
    // digits: 0.1f and 1e-7f have no exact decimal short form. The text holds quotes, a line end,
    // a backslash and a non-ASCII letter, which must all stay within one line of the file.
    std::vector<RecordedInput> inputs = {
        {Kind::Press, 3, {0.1f, 1919.75f}, {}, 0, ""},
        {Kind::Move, 3, {1e-7f, 3.0f}, {}, 0, ""},
        {Kind::Release, 3, {540.0f, 960.0f}, {}, 0, ""},
        {Kind::Wheel, 0, {10.0f, 20.0f}, {0.0f, -1.5f}, 0, ""},
        {Kind::Shortcut, 0, {}, {}, 4, ""},
        {Kind::EditKey, 0, {}, {}, 1, ""},
        {Kind::Text, 0, {}, {}, 0, "a \"quoted\"\nline, é and \\"},
    };
    // Parts() is compared after reading, while the file holds 8 hex digits for a part. The first
    // value fills all 64 bits and the second is tiny, so both folding and leading zeros are
    // covered.
    Engine::StateDigest digest;
    digest.Add("stats", 0x1234567890abcdefull);
    digest.Add("e0p", 7);
    {
        // The writer lives in its own block, so it is gone before the file is read back. Frames
        // are written in rising order (1, 2, 60, 61), as the parser demands.
        Engine::RecordingWriter writer(file, Header());
        writer.Step(1, 16683);
        for (const RecordedInput& input : inputs) {
            writer.Input(2, input);
        }
        writer.Digest(60, digest);
        writer.End(61);
        ASSERT_FALSE(writer.Failed()) << writer.Error();
    }
    Recording read;
    std::string error;
    ASSERT_TRUE(Recording::Read(file, read, error)) << error;
    const Engine::ReplayHeader h = Header();
    EXPECT_EQ(read.header.formatVersion, h.formatVersion);
    EXPECT_EQ(read.header.gameVersion, h.gameVersion);
    EXPECT_EQ(read.header.seed, h.seed);
    EXPECT_EQ(read.header.contentHash, h.contentHash);
    EXPECT_EQ(read.header.canvasWidth, 1080);
    EXPECT_EQ(read.header.canvasHeight, 1920);
    EXPECT_EQ(read.header.progress, h.progress);
    EXPECT_EQ(read.stepMicroseconds.at(1), 16683);
    EXPECT_EQ(read.inputs.at(2), inputs);
    EXPECT_EQ(read.digests.at(60).Parts(), digest.Parts());
    EXPECT_EQ(read.endFrame, 61);
    // The end line counts as a frame line too: the last input is at frame 2 and the digest at 60,
    // yet the last frame is 61.
    EXPECT_EQ(read.lastFrame, 61);
}

TEST_F(RecordingTest, ALastLineWithoutItsLineEndIsLeftOut) {
    const std::string header =
        "lanehold-replay 1\ngame 1\nseed 2\ncontent ab\ncanvas 540 960\nprogress {}\nframes\n";
    Recording r;
    std::string error;
    // The tail "7 r 0 1" also lacks a coordinate, which would be an error on a finished line.
    // Parsing succeeds because the tail is dropped before it is looked at, so a recording cut off
    // in mid-write stays readable up to frame 5.
    ASSERT_TRUE(Recording::Parse(header + "5 p 0 1 2\n7 r 0 1", "cut", r, error)) << error;
    EXPECT_EQ(r.lastFrame, 5);
    // Zero stands for "no end line seen"; frame numbers start at 1, so it cannot be mistaken for a
    // real end.
    EXPECT_EQ(r.endFrame, 0);
    EXPECT_EQ(r.inputs.size(), 1u);
}

TEST_F(RecordingTest, DamageIsRefusedNamingTheLine) {
    const std::string header =
        "lanehold-replay 1\ngame 1\nseed 2\ncontent ab\ncanvas 540 960\nprogress {}\nframes\n";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", "the header is incomplete (0 of 7 lines)"},
        {"lanehold-replay x\n", "line 1: the format version is not a number"},
        {"lanehold-replay 1\nseed 2\n", "line 2: expected \"game\""},
        {"lanehold-replay 1\ngame 1\nseed -2\n", "line 3: the seed is not a whole number"},
        {"lanehold-replay 1\ngame 1\nseed 2\ncontent ab\ncanvas 0 960\n", "line 5: the canvas"},
        {"lanehold-replay 1\ngame 1\nseed 2\ncontent ab\ncanvas 5 9\nprogress [1]\n",
         "line 6: the stored progress is not a JSON object"},
        {header + "9 p 0 1 2\n8 p 0 1 2\n", "line 9: frames out of order"},
        {header + "0 p 0 1 2\n", "line 8: the line does not start with a frame number"},
        {header + "4 end\n5 p 0 1 2\n", "line 9: a line after the end"},
        {header + "4 p 0 1\n", "line 8: a pointer event needs a pointer id and a position"},
        {header + "4 p 0 nan 1\n", "line 8: a pointer event"},
        {header + "4 w 1 2 inf 1\n", "line 8: a wheel event needs a position and steps"},
        {header + "4 r 0 1 1e99\n", "line 8: a pointer event"},
        {header + "4 t -3\n", "line 8: the time step"},
        {header + "4 t 3600000001\n", "line 8: the time step"},
        {header + "604800000001 end\n", "line 8: frame 604800000001 is past the longest"},
        {header + "4 h stats=123\n", "line 8: a state hash is not 8 hex digits"},
        {header + "4 h stats\n", "line 8: a state part is not code=hash"},
        {header + "4 x nope\n", "line 8: typed text is not a JSON string"},
        {header + "4 k -1\n", "line 8: a key event needs the number of a known key"},
        {header + "4 k 5\n", "line 8: a key event needs the number of a known key"},
        {header + "4 e 3\n", "line 8: a key event needs the number of a known key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Recording r;
        std::string error;
        EXPECT_FALSE(Recording::Parse(c.text, "f.rep", r, error));
        // The expected message may be only the start of the real one, so it is searched for within
        // the error. The next check, rfind from position 0, demands that the error begins with the
        // name given to Parse.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(error.rfind("f.rep", 0), 0u) << error;
    }
}

TEST_F(RecordingTest, FirstDifferenceNamesThePartThatDiffers) {
    auto make = [](std::initializer_list<std::pair<const char*, uint64_t>> parts) {
        Engine::StateDigest d;
        for (const auto& [code, hash] : parts) {
            d.Add(code, hash);
        }
        return d;
    };
    struct Case {
        Engine::StateDigest recorded, actual;
        std::string difference;
    };
    // The first differing part wins, so a change in both "a" and "b" gives "a". A part found on
    // one side only is a difference whichever side has it, and where the two sides hold different
    // names the recorded one is given. An empty string means that the digests agree.
    const Case cases[] = {
        {make({{"a", 1}, {"b", 2}}), make({{"a", 1}, {"b", 2}}), ""},
        {make({{"a", 1}, {"b", 2}}), make({{"a", 1}, {"b", 3}}), "b"},
        {make({{"a", 1}, {"b", 2}}), make({{"a", 9}, {"b", 3}}), "a"},
        {make({{"a", 1}, {"e0p", 2}}), make({{"a", 1}}), "e0p"},
        {make({{"a", 1}}), make({{"a", 1}, {"e0p", 2}}), "e0p"},
        {make({{"a", 1}, {"e0p", 2}}), make({{"a", 1}, {"h0p", 2}}), "e0p"},
        // Folded to 32 bits, the high half still counts.
        {make({{"a", 1ull << 40}}), make({{"a", 0}}), "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.recorded.FirstDifference(c.actual), c.difference);
    }
}

// What reaches the user interface is recorded in canvas units, and plays back at the same
// place on a display of another size; moves of a pointer that is not down are left out.
TEST_F(RecordingTest, InputIsRecordedInCanvasUnitsAndReplayedAtAnySize) {
    const auto file = dir_ / "input.rep";
    // Squatter than 9:16: the canvas is a column 1080 pixels wide from x = 420.
    Engine::Ui::Display::SetSize(1920, 1920);
    {
        Engine::SessionRecorder recorder(file, Header(), nullptr);
        // The pointer has not been pressed yet, so this move must leave no line in the file.
        Engine::Ui::Input::PushMove(0, {100.0f, 100.0f});  // hovering
        // Pixel 960 is 960 - 420 = 540 in the canvas. The display is as high as the canvas, so one
        // pixel is one unit; the release at 1500 gives 1080, the right edge.
        Engine::Ui::Input::PushPress(0, {960.0f, 0.0f});
        Engine::Ui::Input::PushMove(0, {960.0f, 960.0f});
        Engine::Ui::Input::PushRelease(0, {1500.0f, 1920.0f});
        Engine::Ui::Input::PushText("hi");
        Engine::Ui::KeyShortcut::Queue(Engine::Ui::ShortcutKey::Space);
        // A fixed step gets no line of its own. A line for frame 4 here would stand ahead of those
        // for frames 1 to 3, and reading the file below would fail with frames out of order.
        EXPECT_EQ(recorder.TimeStep(4, Engine::ReplayFormat::kFixedStep),
                  Engine::ReplayFormat::kFixedStep);
        // Steps no clock could take are kept within what a replay reads.
        EXPECT_EQ(recorder.TimeStep(1, -1.0), 0.0);
        EXPECT_EQ(recorder.TimeStep(2, std::nan("")), 0.0);
        EXPECT_EQ(recorder.TimeStep(3, 1e300), 3600.0);
        // 16683.7 microseconds are rounded to 16684. The recorder hands back the rounded step, so
        // the live session advances by the same amount as its replay will.
        EXPECT_EQ(recorder.TimeStep(4, 0.0166837), 0.016684);
        recorder.InputArrived(4);
        EXPECT_TRUE(recorder.FrameDone(4));
        // Written as the session goes: the frame is in the file before the run ends.
        EXPECT_NE(ReadAll(file).find("\n4 k 1\n"), std::string::npos);
        EXPECT_EQ(ReadAll(file).find(" end"), std::string::npos);
        recorder.Finish(4);
        ASSERT_FALSE(recorder.Failed()) << recorder.Error();
    }
    const std::string text = ReadAll(file);
    EXPECT_NE(text.find("\n1 t 0\n2 t 0\n3 t 3600000000\n"), std::string::npos) << text;
    // The step comes before the input of its frame, and the press follows it directly, which also
    // shows that the hovering move was left out.
    EXPECT_NE(text.find("\n4 t 16684\n4 p 0 540 0\n4 m 0 540 960\n4 r 0 1080 1920\n4 x \"hi\"\n"
                        "4 k 1\n4 end\n"),
              std::string::npos)
        << text;

    // Empties what the recorded half queued, so that the events counted below can come only from
    // the replay.
    Engine::Ui::Input::Clear();
    Engine::Ui::KeyShortcut::Reset();
    Recording recording;
    std::string error;
    ASSERT_TRUE(Recording::Read(file, recording, error)) << error;
    // Half the canvas size in both directions: canvas x 540 comes back as pixel 270, and y 960 as
    // 480.
    Engine::Ui::Display::SetSize(540, 960);
    Engine::SessionReplayer replayer(recording, nullptr, nullptr);
    // The 0.5 passed in is ignored. A frame with a step line gets that step, and one without, such
    // as frame 5, gets the fixed step.
    EXPECT_EQ(replayer.TimeStep(3, 0.5), 3600.0);
    EXPECT_EQ(replayer.TimeStep(5, 0.5), Engine::ReplayFormat::kFixedStep);
    EXPECT_EQ(replayer.TimeStep(4, 0.5), 0.016684);
    Engine::Ui::Input::PushPress(0, {1.0f, 1.0f});  // live input gives way
    replayer.InputArrived(4);
    const auto& queued = Engine::Ui::Input::QueuedPointers();
    // Three events and not four: the live press was thrown out when the recorded input was queued.
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].action, Engine::Ui::PointerAction::Press);
    EXPECT_EQ(queued[0].position, glm::vec2(270.0f, 0.0f));
    EXPECT_EQ(queued[1].position, glm::vec2(270.0f, 480.0f));
    EXPECT_EQ(queued[2].action, Engine::Ui::PointerAction::Release);
    EXPECT_EQ(queued[2].position, glm::vec2(540.0f, 960.0f));
    ASSERT_EQ(Engine::Ui::Input::QueuedTexts().size(), 1u);
    EXPECT_EQ(Engine::Ui::Input::QueuedTexts()[0].text, "hi");
    EXPECT_EQ(Engine::Ui::KeyShortcut::QueuedKeys(),
              std::vector<Engine::Ui::ShortcutKey>{Engine::Ui::ShortcutKey::Space});
    // Frame 4 is where the recording ends, so the replayer asks the loop to go no further.
    EXPECT_FALSE(replayer.FrameDone(4));
    EXPECT_EQ(replayer.Result(), Engine::SessionReplayer::Outcome::Matched);
}

}  // namespace
