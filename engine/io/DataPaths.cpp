#include "engine/io/DataPaths.h"

namespace Engine {

namespace {
std::filesystem::path& Content() {
    static std::filesystem::path dir = "content";
    return dir;
}
std::filesystem::path& Assets() {
    static std::filesystem::path dir = "assets";
    return dir;
}
}  // namespace

const std::filesystem::path& DataPaths::ContentDir() {
    return Content();
}
void DataPaths::SetContentDir(std::filesystem::path dir) {
    Content() = std::move(dir);
}
const std::filesystem::path& DataPaths::AssetDir() {
    return Assets();
}
void DataPaths::SetAssetDir(std::filesystem::path dir) {
    Assets() = std::move(dir);
}

}  // namespace Engine
