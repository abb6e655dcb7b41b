#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// A hash of every regular file under a directory: their paths relative to it and their bytes,
// in path order. 16 hex digits; two directories with the same files hash alike wherever they
// are. Empty, with the reason in `error`, when a file cannot be read.
std::string HashDirectory(const std::filesystem::path& dir, std::string& error);

}  // namespace Engine
