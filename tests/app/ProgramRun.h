#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Lanehold::Testing {

// Frames of 1/60 s after which a run shows the game scene: the loading screen has loaded it
// (two seconds at its pace) and faded away (one more), with a little to spare.
inline constexpr int kFramesPastLoading = 200;
inline constexpr int kSecondsPastLoading = 4;

// What a run of the game program printed and how it ended.
struct ProgramRun {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string output;
};

enum class Stderr { Captured, Dropped };
enum class Display { Inherited, Removed };

// Runs a shell command and collects what it prints on standard output.
inline ProgramRun RunCommand(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), n);
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Runs build/lanehold with `args` (a shell word list) and collects its standard output, and its
// error output too when `stderr` is Captured. `env` goes before the program, e.g. "A=1 ".
inline ProgramRun RunProgram(const std::string& args, Stderr stderr = Stderr::Captured,
                             Display display = Display::Inherited, const std::string& env = "") {
    std::string command = display == Display::Removed ? "env -u DISPLAY -u WAYLAND_DISPLAY " : "";
    command += env + std::string(LANEHOLD_BINARY) + " " + args;
    command += stderr == Stderr::Captured ? " 2>&1" : " 2>/dev/null";
    return RunCommand(command);
}

// A run that opens a real window. Under the sanitizers, the X and session-bus libraries behind
// it keep a few allocations to the end of the process; leaks of our own code are checked
// in-process.
inline ProgramRun RunWindowProgram(const std::string& args, Stderr stderr = Stderr::Captured) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + ":detect_leaks=0";
    return RunProgram(args, stderr, Display::Inherited, "ASAN_OPTIONS='" + options + "' ");
}

}  // namespace Lanehold::Testing
