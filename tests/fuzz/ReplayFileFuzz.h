#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/replay/Recording.h"
#include "engine/replay/ReplayFormat.h"
#include "tests/fuzz/FuzzCheck.h"

namespace Engine::Fuzz {

// One input as a replay file; returns the reader's refusal, or "" when it reads. Whatever the
// bytes, what it reads is sound: frames within the longest session, every event at or before
// the last frame, positions finite, steps within the longest one.
inline std::string ReplayFile(const uint8_t* data, size_t size) {
    Recording recording;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!Recording::Parse(text, "input", recording, error)) {
        return error.empty() ? "refused without a reason" : error;
    }
    auto within = [&](int64_t frame) { return frame >= 1 && frame <= recording.lastFrame; };
    if (recording.lastFrame > ReplayFormat::kLastFrame ||
        (recording.endFrame != 0 && recording.endFrame != recording.lastFrame)) {
        return "kept a frame past the end";
    }
    for (const auto& [frame, inputs] : recording.inputs) {
        for (const RecordedInput& input : inputs) {
            if (!within(frame) || !std::isfinite(input.position.x) ||
                !std::isfinite(input.position.y) || !std::isfinite(input.wheel.x) ||
                !std::isfinite(input.wheel.y)) {
                return "kept a broken input at frame " + std::to_string(frame);
            }
        }
    }
    for (const auto& [frame, micros] : recording.stepMicroseconds) {
        if (!within(frame) || micros < 0 || micros > ReplayFormat::kLongestStep) {
            return "kept a broken step at frame " + std::to_string(frame);
        }
    }
    for (const auto& [frame, digest] : recording.digests) {
        if (!within(frame)) {
            return "kept a state past the end at frame " + std::to_string(frame);
        }
    }
    return "";
}

}  // namespace Engine::Fuzz

namespace Korvex::Fuzz {

// The replay reader as a fuzz target: a refusal is a fault like any other, a broken recording
// kept is unsound.
inline std::string ReplayFileEntry(const uint8_t* data, size_t size, const std::filesystem::path&) {
    const std::string result = Engine::Fuzz::ReplayFile(data, size);
    Require(!result.starts_with("kept"), result);
    return result;
}

}  // namespace Korvex::Fuzz
