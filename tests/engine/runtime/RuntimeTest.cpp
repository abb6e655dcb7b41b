/*
 * Checks that class-wide engine state returns to its fresh values, first through ResetProcessState
 * alone and then through a Runtime's whole life. The reset tests change a service, reset, and
 * compare; the file-level registrations note the order in which resets run. The runtime tests
 * apply settings in the constructor, start a world on the headless backend and look at the state
 * again after destruction. As all of this state is shared by the process, tests that rely on a
 * fresh start call the reset themselves first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/TempDirectory.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/ProcessState.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Display.h"

namespace {

using Engine::Testing::TempDirectory;

// One piece of class-wide state: how a test leaves it changed, and whether it reads as a fresh
// process has it.
struct ServiceCase {
    const char* name;
    // Must move the state away from its default, or the check after the reset would prove nothing.
    std::function<void()> change;
    // Called once, after the reset. It may disturb the state it reads, as the random source's
    // check does by drawing from it.
    std::function<bool()> fresh;
};

// Reseeds the shared source, so the state it had before the call is lost.
uint32_t FirstDrawAtSeedZero() {
    Engine::Random::Seed(0);
    return Engine::Random::NextUInt();
}

// The preferences entry keeps a reference to the directory, which must therefore outlive the
// returned list.
std::vector<ServiceCase> Services(const TempDirectory& dir) {
    return {
        {"clock", [] { Engine::Clock::BeginFrame(0.5); },
         [] { return Engine::Clock::FrameCount() == 0 && Engine::Clock::Time() == 0.0f; }},
        {"random source",
         [] {
             Engine::Random::Seed(77);
             Engine::Random::NextUInt();
         },
         [] {
             // The draw has to come first: the helper reseeds the source and would wipe out the
             // very state being checked.
             const uint32_t draw = Engine::Random::NextUInt();
             return draw == FirstDrawAtSeedZero();
         }},
        {"stored preferences", [&dir] { Engine::Prefs::Open(dir / "prefs.json"); },
         [] { return !Engine::Prefs::IsOpen(); }},
        {"display", [] { Engine::Ui::Display::SetSize(100, 200); },
         [] {
             return Engine::Ui::Display::Width() == Engine::Ui::Display::kDefaultWidth &&
                    Engine::Ui::Display::Height() == Engine::Ui::Display::kDefaultHeight;
         }},
        {"data paths", [] { Engine::DataPaths::SetContentDir("/somewhere/else"); },
         [] { return Engine::DataPaths::ContentDir() == "content"; }},
        {"scene loader", [] { Engine::SceneLoader::Register("a scene", [](Engine::World&) {}); },
         [] { return !Engine::SceneLoader::Has("a scene"); }},
    };
}

TEST(ProcessResets, EveryServiceIsPutBackAsAFreshProcessHasIt) {
    TempDirectory dir;
    // Clears what earlier tests in the same process left behind.
    Engine::ResetProcessState();
    for (const ServiceCase& c : Services(dir)) {
        c.change();
        Engine::ResetProcessState();
        EXPECT_TRUE(c.fresh()) << c.name;
    }
}

// The sink refers to a local variable, so one that outlived the test would write to a dead stack
// slot.
TEST(ProcessResets, ALogSinkSetByATestHearsNothingAfterTheReset) {
    int lines = 0;
    Engine::Log::SetSink([&lines](Engine::LogLevel, std::string_view) { ++lines; });
    Engine::Log::Info("heard");
    Engine::ResetProcessState();
    Engine::Log::Info("not heard");
    EXPECT_EQ(lines, 1);
}

// Registrations run stage by stage and by name, whatever order they were made in.
int order[4];
// Hands out the position of each callback as it runs. The registrations last as long as the
// program, so resets in other tests advance it too.
int next = 0;
// The four are registered in exactly the reverse of the order expected, so running them as
// registered would fail the test. Both stages use the same two names, so sorting by name alone
// would fail too.
const Engine::ProcessReset kUserB("test B", Engine::ProcessReset::Stage::Users,
                                  [] { order[0] = next++; });
const Engine::ProcessReset kUserA("test A", Engine::ProcessReset::Stage::Users,
                                  [] { order[1] = next++; });
const Engine::ProcessReset kServiceB("test B", Engine::ProcessReset::Stage::Services,
                                     [] { order[2] = next++; });
const Engine::ProcessReset kServiceA("test A", Engine::ProcessReset::Stage::Services,
                                     [] { order[3] = next++; });

TEST(ProcessResets, ServicesComeFirstThenTheirUsersEachByName) {
    // With the counter back at 0, service A gets 0, service B 1, user A 2 and user B 3.
    next = 0;
    Engine::ResetProcessState();
    EXPECT_LT(order[3], order[2]);  // services A, B
    EXPECT_LT(order[2], order[1]);  // then users A, B
    EXPECT_LT(order[1], order[0]);
}

// Writes a preference when the program quits: the store must still be open then.
struct SavesOnQuit : Engine::Component {
    void OnQuit() override { Engine::Prefs::SetInt("saved at quit", 1); }
};

TEST(RuntimeOrder, TheSettingsTakeEffectAndTheTeardownLeavesTheProcessFresh) {
    TempDirectory dir;
    std::vector<std::string> heard;
    // Takes the expected draw by hand, then resets, so that an equal draw later can come only from
    // the runtime having applied its seed.
    Engine::Random::Seed(5);
    const uint32_t firstAtFive = Engine::Random::NextUInt();
    Engine::ResetProcessState();
    {
        Engine::RuntimeSettings settings;
        settings.seed = 5;
        settings.contentDir = dir / "content";
        settings.assetDir = dir / "assets";
        settings.prefsFile = dir / "prefs.json";
        settings.canvasWidth = 300;
        settings.canvasHeight = 400;
        settings.logSink = [&heard](Engine::LogLevel, std::string_view text) {
            heard.emplace_back(text);
        };
        // The settings act from construction on: the checks up to the display width come before
        // Start, when no world has been asked for yet.
        Engine::Runtime runtime(settings);
        EXPECT_EQ(Engine::Random::NextUInt(), firstAtFive);
        EXPECT_TRUE(runtime.PrefsOpen());
        EXPECT_EQ(Engine::DataPaths::ContentDir(), dir / "content");
        EXPECT_EQ(Engine::DataPaths::AssetDir(), dir / "assets");
        EXPECT_EQ(Engine::Ui::Display::Width(), 300);
        runtime.Start(std::make_unique<Engine::HeadlessBackend>());
        runtime.GetWorld().CreateObject("saver").AddComponent<SavesOnQuit>();
        runtime.Loop().RunFrame();
        EXPECT_EQ(Engine::Clock::FrameCount(), 1);
        Engine::Log::Info("during the run");
    }
    // Torn down in reverse: the world quit while the store was still open, then everything was
    // put back.
    std::ifstream stored(dir / "prefs.json");
    // Reads the whole file. The value was set only in OnQuit, so finding it proves that the store
    // was open then and was saved afterwards.
    const std::string text((std::istreambuf_iterator<char>(stored)), {});
    EXPECT_NE(text.find("saved at quit"), std::string::npos) << text;
    EXPECT_FALSE(Engine::Prefs::IsOpen());
    EXPECT_EQ(Engine::Clock::FrameCount(), 0);
    EXPECT_EQ(Engine::DataPaths::ContentDir(), "content");
    EXPECT_EQ(Engine::Ui::Display::Width(), Engine::Ui::Display::kDefaultWidth);
    EXPECT_EQ(Engine::MainLoop::CurrentOrNull(), nullptr);
    Engine::Log::Info("after the run");
    // Exactly one line: the sink is gone after the teardown, and the runtime sent it nothing of
    // its own at this point or before.
    EXPECT_EQ(heard, std::vector<std::string>{"during the run"});
}

TEST(RuntimeOrder, AStoreThatCannotOpenLeavesThePreferencesInMemory) {
    TempDirectory dir;
    // The temporary stream is closed at the end of the statement, so the file is on disk before
    // the runtime looks at the path.
    std::ofstream(dir / "a file") << "not a folder";
    Engine::RuntimeSettings settings;
    // The parent of this path is a regular file, so no folder can be made there and opening must
    // fail.
    settings.prefsFile = dir / "a file" / "prefs.json";
    // Swallows whatever is logged about the failure, to keep it out of the test output.
    settings.logSink = [](Engine::LogLevel, std::string_view) {};
    Engine::Runtime runtime(settings);
    // Construction goes through all the same; a caller learns of the failure by asking.
    EXPECT_FALSE(runtime.PrefsOpen());
    EXPECT_FALSE(Engine::Prefs::IsOpen());
}

}  // namespace
