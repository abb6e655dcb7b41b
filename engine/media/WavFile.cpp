/*
 * Writes 16-bit PCM WAVE files and works out how long one plays. Writing builds the whole file in
 * memory, a 44-byte header and then the samples, and stores it in one go. Reading takes only the
 * start of a file and walks its chunks until the format and data headers have given a byte rate
 * and a byte count.
 */
#include "engine/media/WavFile.h"

#include <fstream>
#include <string_view>

namespace Engine {

namespace {

// Assembles little-endian bytes whatever the host's order. Nothing here checks bounds, so the
// caller must know that four bytes exist at `at`.
uint32_t Read32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Read16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
bool Is(std::span<const uint8_t> b, size_t at, std::string_view tag) {
    for (size_t i = 0; i < 4; ++i) {
        if (b[at + i] != static_cast<uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Enough of a file to reach the data chunk of any file the game writes, and of most others.
constexpr size_t kHeaderBytes = 4096;

}  // namespace

float WavFile::Seconds() const {
    if (sampleRate <= 0 || channels <= 0) {
        return 0;
    }
    // Dividing by the channels turns samples into frames: 88200 stereo samples at 44100 Hz last 1
    // second.
    return static_cast<float>(samples.size()) / static_cast<float>(channels) /
           static_cast<float>(sampleRate);
}

bool WavFile::Write(const std::filesystem::path& file) const {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8 bytes: two mono samples take 4 bytes, so this holds 40 in
    // a 48-byte file.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples) {
        Put16(out, static_cast<uint16_t>(s));
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(out.data()),
                 static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

std::optional<float> WavFile::ParseSeconds(std::span<const uint8_t> b) {
    if (b.size() < 12 || !Is(b, 0, "RIFF") || !Is(b, 8, "WAVE")) {
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = Read32(b, at + 4);
        if (Is(b, at, "fmt ")) {
            if (size < 16 || at + 8 + 16 > b.size() || Read16(b, at + 8) != 1) {
                return std::nullopt;  // not PCM
            }
            byteRate = Read32(b, at + 16);
        } else if (Is(b, at, "data")) {
            // A data chunk ahead of the format chunk has no rate to divide by, so it yields none.
            if (byteRate == 0) {
                return std::nullopt;
            }
            // The size comes from the chunk header and is not compared with the bytes at hand, so
            // the start of a file is enough: 88200 bytes at 88200 per second give 1 second.
            return static_cast<float>(static_cast<double>(size) / byteRate);
        }
        // Chunks are padded to an even length.
        const uint64_t next = static_cast<uint64_t>(at) + 8 + size + (size & 1u);
        // The sum is 64-bit so that a huge size cannot wrap. A 5-byte chunk at 12 leads to 12 + 8
        // + 5 + 1 = 26.
        if (next > b.size()) {
            return std::nullopt;
        }
        at = static_cast<size_t>(next);
    }
    return std::nullopt;
}

std::optional<float> WavFile::ReadSeconds(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(kHeaderBytes);
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer is normal; cutting to the count read keeps the filler zeros
    // from being parsed.
    bytes.resize(static_cast<size_t>(stream.gcount()));
    return ParseSeconds(bytes);
}

}  // namespace Engine
