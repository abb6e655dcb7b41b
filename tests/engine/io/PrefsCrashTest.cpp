// Kills a process that writes the stored preferences in a loop at random moments and checks that
// what is left on disk is always one whole save: the old values or the new ones, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/TempDirectory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace Json = Engine::Json;

struct Snapshot {
    int counter = 0;  // 0: nothing written yet
    bool hasSingle = false;
    int single = 0;
};

// Checks one file left by the writer; the batch keys must agree with each other.
void CheckFile(const fs::path& file, Snapshot& snapshot) {
    Json::Value root;
    std::string error;
    ASSERT_TRUE(Json::ReadFile(file, root, error)) << error;
    ASSERT_TRUE(root.is_object());
    if (!root.contains("batch.a")) {
        // Only a file holding nothing at all is allowed to miss the batch keys.
        ASSERT_EQ(root.size(), 0u) << root.dump();
        return;
    }
    const int a = root["batch.a"]["int"].get<int>();
    EXPECT_EQ(root["batch.b"]["text"].get<std::string>(), std::to_string(a)) << root.dump();
    EXPECT_EQ(root["batch.c"]["float"].get<float>(), static_cast<float>(a)) << root.dump();
    EXPECT_EQ(root["batch.d"]["int"].get<int>(), a) << root.dump();
    snapshot.counter = a;
    snapshot.hasSingle = root.contains("single");
    if (snapshot.hasSingle) {
        snapshot.single = root["single"]["int"].get<int>();
    }
}

// The single set follows its batch: it holds this batch's value or the one before, unless the
// writer was killed before its first single set, leaving what the last writer left.
void CheckSingle(const Snapshot& now, const Snapshot& before) {
    if (now.counter == 0) {
        return;
    }
    if (!now.hasSingle) {
        EXPECT_FALSE(before.hasSingle) << "the single value vanished";
        EXPECT_LE(now.counter, before.counter + 1);
        return;
    }
    EXPECT_LE(now.single, now.counter);
    if (before.hasSingle) {
        EXPECT_GE(now.single, before.single) << "the single value went back";
    }
    if (now.single < now.counter - 1) {
        // Only a writer killed before or right after its first batch leaves an older single.
        EXPECT_TRUE(before.hasSingle && now.single == before.single &&
                    now.counter <= before.counter + 1)
            << "single " << now.single << " with batch " << now.counter;
    }
}

struct Writer {
    pid_t pid = -1;
    int output = -1;  // read end of the writer's standard output
};

Writer StartWriter(const fs::path& file) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string program = LANEHOLD_TEST_HELPER;
    std::string command = "prefs-writer";
    std::string path = file.string();
    char* argv[] = {program.data(), command.data(), path.data(), nullptr};
    Writer writer;
    int rc = ::posix_spawn(&writer.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    EXPECT_EQ(rc, 0) << "cannot start " << program << ": " << std::strerror(rc);
    if (rc != 0) {
        ::close(fds[0]);
        return {};
    }
    writer.output = fds[0];
    return writer;
}

// Blocks until the writer reports its first stored batch; false when it ended without one.
bool AwaitFirstSave(const Writer& writer) {
    char dot = 0;
    ssize_t n = 0;
    do {
        n = ::read(writer.output, &dot, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1;
}

TEST(PrefsCrashTest, AKilledWriterLeavesTheOldOrTheNewSave) {
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "prefs.json";
    const fs::path backup = dir / "prefs.json.bak";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);

    Snapshot last;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Writer writer = StartWriter(file);
        ASSERT_GT(writer.pid, 0);
        // Most kills come after the writer's first save, so each of them lands amid writes
        // however slow the machine is; every fourth may come before it has stored anything.
        if (round % 4 != 3) {
            EXPECT_TRUE(AwaitFirstSave(writer)) << "the writer ended without storing anything";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(writer.pid, SIGKILL);
        ::close(writer.output);
        int status = 0;
        ASSERT_EQ(::waitpid(writer.pid, &status, 0), writer.pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, status " << status;

        if (!fs::exists(file)) {
            ASSERT_EQ(last.counter, 0) << "the file vanished after it was written";
            continue;
        }
        Snapshot now;
        ASSERT_NO_FATAL_FAILURE(CheckFile(file, now));
        EXPECT_GE(now.counter, last.counter) << "the counter went back";
        CheckSingle(now, last);
        last = now;
        if (fs::exists(backup)) {
            Snapshot previous;
            ASSERT_NO_FATAL_FAILURE(CheckFile(backup, previous));
            EXPECT_LE(previous.counter, now.counter);
        }
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(last.counter, 0) << "the writer never got a save through";

    // What is left opens cleanly, with nothing moved aside.
    Engine::LogCapture log;
    ASSERT_TRUE(Engine::Prefs::Open(file));
    EXPECT_EQ(Engine::Prefs::GetInt("batch.a"), last.counter);
    Engine::Prefs::Close();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
}

}  // namespace
