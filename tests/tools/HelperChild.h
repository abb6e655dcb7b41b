#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace HelperTesting {

// A test helper process (tools/test_helper) started by a crash test, with its standard output
// on a pipe. Its error output is dropped.
struct Child {
    pid_t pid = -1;
    int output = -1;  // read end of the child's standard output
};

inline int Occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    for (size_t at = 0; (at = text.find(word, at)) != std::string::npos; at += word.size()) {
        ++count;
    }
    return count;
}

inline Child StartHelper(const std::string& command, std::vector<std::string> args) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string program = LANEHOLD_TEST_HELPER;
    std::string name = command;
    std::vector<char*> argv = {program.data(), name.data()};
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    Child child;
    const int rc =
        ::posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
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

// Reads what the child prints until `ready` has been printed `readyCount` times (when given) and
// `delay` has passed after that, then kills it and reads the rest. Returns all it printed.
// Waiting for what the child reports, not for a time from its start, puts the kill at the same
// point of its work on a fast machine and on a slow, loaded one.
inline std::string RunUntilKilled(Child child, std::chrono::milliseconds delay,
                                  const std::string& ready = "", int readyCount = 1) {
    std::string text;
    char buffer[4096];
    auto deadline = std::chrono::steady_clock::now() + delay;
    bool started = ready.empty();
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= (started ? deadline : give_up)) {
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            (started ? deadline : give_up) - now);
        pollfd p{child.output, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count()) + 1) > 0) {
            const ssize_t n = ::read(child.output, buffer, sizeof buffer);
            if (n <= 0) {
                break;  // the child ended on its own: a failure the status shows
            }
            text.append(buffer, static_cast<size_t>(n));
            if (!started && Occurrences(text, ready) >= readyCount) {
                started = true;
                deadline = std::chrono::steady_clock::now() + delay;
            }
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
    return text;
}

}  // namespace HelperTesting
