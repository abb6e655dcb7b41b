#include "game/autoplay/AutoplaySession.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/core/World.h"

namespace Lanehold {

AutoplaySession::AutoplaySession(Engine::World& world, double tapsPerSecond, bool meta) {
    // Made before the loading scene loads the game, it plays on in the game scene.
    Engine::SceneObject& object = world.CreateObject("[AUTOPLAY]");
    world.KeepAcrossLoads(object);
    player_ = &object.AddComponent<Autoplayer>(tapsPerSecond, meta);
}

bool AutoplaySession::Finish(const std::filesystem::path& file, const AutoplayReport::Run& run) {
    if (!player_) {
        std::fprintf(stderr, "lanehold: the autoplayer is gone; no report\n");
        return false;
    }
    player_->Finish();
    const std::string text = AutoplayReport::Build(*player_, run).dump(2) + "\n";
    if (file.empty()) {
        std::cout << text << std::flush;
        return true;
    }
    // Written aside and moved into place: a report is whole or absent.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::fprintf(stderr, "lanehold: cannot write the report %s\n", file.string().c_str());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::fprintf(stderr, "lanehold: cannot write the report %s: %s\n", file.string().c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace Lanehold
