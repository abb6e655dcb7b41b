#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

// The layout of a replay file: line-based text, one record a line, written as the session goes
// (a crash keeps every line before it). First the header, one key and its value a line, in
// this order:
//
//   lanehold-replay 1          the format version
//   game 0.1.0                 the game's version
//   seed 7                     the seed of the random source
//   content 0123456789abcdef   a hash of every file under the content directory (16 hex digits)
//   canvas 540 960             the window's (or picture's) size in pixels at the start
//   progress {...}             the stored preferences at the start: compact JSON on one line, in
//                              the layout of prefs.json
//   frames                     the end of the header
//
// then one line per event, in frame order, each starting with the frame it arrived in (the
// clock's frame count, from 1):
//
//   <frame> t <microseconds>         the frame's time step, where it is not the fixed 1/60 s
//   <frame> p <pointer> <x> <y>      a pointer press: pointer id, position in canvas units
//   <frame> r <pointer> <x> <y>      a release     (0..1080 across, 0..1920 down on a 9:16
//   <frame> m <pointer> <x> <y>      a move         canvas and further on a longer one, from
//                                                   the canvas's top-left corner) of a pointer
//                                                   that is down
//   <frame> w <x> <y> <dx> <dy>      a wheel turn at a position, by steps
//   <frame> k <key>                  a shortcut key (Ui::ShortcutKey's value)
//   <frame> e <key>                  an editing key of an input field (Ui::TextKey's value)
//   <frame> x <text>                 typed text, as a JSON string
//   <frame> h <code>=<hash> ...      the state after the frame: named parts with 8-hex-digit
//                                    hashes (see StateDigest), every kHashEvery frames
//   <frame> end                      the session ended after this frame
//
// Numbers are written in the shortest form that reads back to the same value. Within a frame,
// events keep the order they were queued in. A file without its "end" line was cut short: it
// replays up to its last whole line.
struct ReplayFormat {
    static constexpr int kVersion = 1;
    static constexpr std::string_view kMagic = "lanehold-replay";
    static constexpr int64_t kHashEvery = 60;
    // The step of every frame that has no "t" line: the headless backend's.
    static constexpr double kFixedStep = 1.0 / 60.0;
    // What a file may claim, so that a damaged one cannot keep a replay running for years: a
    // session of a week at 1000 frames a second, and a step of an hour (the recorder keeps
    // steps within it).
    static constexpr int64_t kLastFrame = 7LL * 24 * 3600 * 1000;
    static constexpr int64_t kLongestStep = 3600LL * 1000000;
};

}  // namespace Engine
