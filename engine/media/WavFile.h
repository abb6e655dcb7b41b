#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// The RIFF/WAVE files the game's sounds are kept in: 16-bit PCM, one or two channels.
struct WavFile {
    int sampleRate = 44100;
    int channels = 1;
    // Interleaved 16-bit samples.
    std::vector<int16_t> samples;

    float Seconds() const;
    // Writes the file; false when it cannot be written.
    bool Write(const std::filesystem::path& file) const;
    // The length in seconds read from a file's header; none when it is not a PCM WAVE file
    // (or cannot be read). Reads only the chunk headers.
    static std::optional<float> ReadSeconds(const std::filesystem::path& file);
    // The same from bytes in memory (the start of a file at least up to its data chunk).
    static std::optional<float> ParseSeconds(std::span<const uint8_t> bytes);
};

}  // namespace Engine
