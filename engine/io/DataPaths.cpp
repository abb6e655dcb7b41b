/*
 * Keeps each directory in a function-local static, built on first use, so the accessors also work
 * during static initialization. Getters return references to those objects, so a later set shows
 * through them, and the callback given to kReset restores both starting values.
 */
#include "engine/io/DataPaths.h"

#include "engine/core/ProcessReset.h"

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

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("DataPaths", ProcessReset::Stage::Services, [] {
    DataPaths::SetContentDir("content");
    DataPaths::SetAssetDir("assets");
});

}  // namespace

}  // namespace Engine
