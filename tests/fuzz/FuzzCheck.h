#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvex::Fuzz {

// A result the game could not live with, as opposed to a fault it reports: the fuzzer stops on
// it, the corpus replay fails naming the input.
class Unsound : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

inline void Require(bool sound, const std::string& what) {
    if (!sound) {
        throw Unsound(what);
    }
}

// One fuzz entry: the input's bytes and a scratch folder of its own (kept between inputs, so an
// entry may leave files there it reuses) -> the faults the game reported, as text; empty when
// it took the input as sound. Throws Unsound when the outcome is not sound or not stable.
using Entry = std::string (*)(const uint8_t* data, size_t size, const std::filesystem::path& dir);

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Require(static_cast<bool>(out), "cannot write the input to " + file.string());
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace Korvex::Fuzz
