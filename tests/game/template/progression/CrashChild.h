#pragma once
// A child process of the test helper that a crash test kills at a random moment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

extern char** environ;

namespace CrashTesting {

struct Child {
    pid_t pid = -1;
    int output = -1;  // read end of the child's standard output
};

// Runs `command <prefs> <content dir> <seed>` of the test helper.
inline Child Start(const std::string& commandName, const std::filesystem::path& prefs,
                   unsigned seed) {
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
    std::string command = commandName;
    std::string file = prefs.string();
    std::string content = LANEHOLD_CONTENT_DIR;
    std::string seedText = std::to_string(seed);
    char* argv[] = {program.data(), command.data(),  file.data(),
                    content.data(), seedText.data(), nullptr};
    Child child;
    const int rc = ::posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(rc);
        ::close(fds[0]);
        return {};
    }
    child.output = fds[0];
    return child;
}

// Reads what the child printed until `deadline`, then kills it and reads the rest. Returns the
// number of purchases it reported.
// `word` is the line the child prints after each action it counts.
inline int RunUntilKilled(Child child, std::chrono::steady_clock::time_point deadline,
                          const std::string& word = "bought\n") {
    std::string text;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd p{child.output, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) > 0) {
            const ssize_t n = ::read(child.output, buffer, sizeof buffer);
            if (n <= 0) {
                break;  // the child ended on its own: a failure the status shows
            }
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    for (ssize_t n; (n = ::read(child.output, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(child.output);
    int bought = 0;
    for (size_t at = 0; (at = text.find(word, at)) != std::string::npos; at += word.size()) {
        ++bought;
    }
    return bought;
}

}  // namespace CrashTesting
