/*
 * Writes small WAV files to a temporary directory and reads their length back, then feeds damaged
 * copies of one to the parser. The parser works on bytes in memory, so a header can be cut or
 * altered without writing another file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/io/TempDirectory.h"
#include "engine/media/WavFile.h"

namespace {

using Engine::WavFile;

// Reads the whole file in binary mode, so that no byte is translated as a line ending.
std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WavFile, AWrittenFileReadsBackItsLength) {
    Engine::Testing::TempDirectory dir;
    WavFile wav;
    wav.sampleRate = 22050;
    wav.channels = 2;
    // 22050 * 2 * 3 / 2 is 66150 samples; at 44100 a second over both channels that is 1.5
    // seconds.
    wav.samples.assign(22050 * 2 * 3 / 2, 100);  // 1.5 s of stereo
    ASSERT_TRUE(wav.Write(dir / "a.wav"));
    EXPECT_FLOAT_EQ(wav.Seconds(), 1.5f);
    const auto seconds = WavFile::ReadSeconds(dir / "a.wav");
    ASSERT_TRUE(seconds.has_value());
    EXPECT_FLOAT_EQ(*seconds, 1.5f);
    EXPECT_FALSE(WavFile::ReadSeconds(dir / "missing.wav").has_value());
}

TEST(WavFile, BrokenHeadersGiveNoLengthAndNeverReadPastTheirBytes) {
    Engine::Testing::TempDirectory dir;
    WavFile wav;
    wav.samples.assign(441, 0);
    ASSERT_TRUE(wav.Write(dir / "b.wav"));
    const std::vector<uint8_t> good = Bytes(dir / "b.wav");
    ASSERT_TRUE(WavFile::ParseSeconds(good).has_value());

    // Works on a copy, so each case differs from the intact file in one byte.
    auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = good;
        b[at] = value;
        return b;
    };
    EXPECT_FALSE(WavFile::ParseSeconds(changed(0, 'X')).has_value()) << "not RIFF";
    // Byte 20 is the low byte of the format code, where 1 stands for PCM.
    EXPECT_FALSE(WavFile::ParseSeconds(changed(20, 3)).has_value()) << "not PCM";
    // A chunk claiming more bytes than the file has.
    EXPECT_FALSE(WavFile::ParseSeconds(changed(19, 0x7F)).has_value());
    // Every cut from 0 to 43 bytes ends inside the 44-byte header.
    for (size_t cut = 0; cut < 44; ++cut) {
        EXPECT_FALSE(WavFile::ParseSeconds(std::span(good).first(cut)).has_value()) << cut;
    }
    // Every single byte of the header changed every way: an answer or none, never a fault.
    for (size_t at = 0; at < 44; ++at) {
        // Steps of 17 take in both ends, 0 and 255, with 16 values for each byte.
        for (int v = 0; v < 256; v += 17) {
            (void)WavFile::ParseSeconds(changed(at, static_cast<uint8_t>(v)));
        }
    }
}

}  // namespace
