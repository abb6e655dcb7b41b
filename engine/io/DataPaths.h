#pragma once
#include <filesystem>

namespace Engine {

// Where the program finds its authored content and its assets; set once from the command line.
class DataPaths {
  public:
    static const std::filesystem::path& ContentDir();
    static void SetContentDir(std::filesystem::path dir);
    static const std::filesystem::path& AssetDir();
    static void SetAssetDir(std::filesystem::path dir);
};

}  // namespace Engine
