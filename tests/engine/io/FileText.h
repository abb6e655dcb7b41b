#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Engine::Testing {

// The whole of a file as bytes; empty when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Engine::Testing
