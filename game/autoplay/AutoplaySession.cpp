#include "game/autoplay/AutoplaySession.h"

#include <cstdio>
#include <iostream>

#include "engine/core/World.h"
#include "engine/io/FileWriter.h"

namespace Lanehold {

AutoplaySession::AutoplaySession(Engine::World& world, double tapsPerSecond, bool meta,
                                 CardPolicy cards) {
    // Made before the loading scene loads the game, it plays on in the game scene.
    Engine::SceneObject& object = world.CreateObject("[AUTOPLAY]");
    world.KeepAcrossLoads(object);
    player_ = &object.AddComponent<Autoplayer>(tapsPerSecond, meta, cards);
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
    // Written aside and moved into place (a report is whole or absent); a device such as
    // /dev/null is written, never replaced, and a link at the name is not followed.
    std::string error;
    if (!Engine::FileWriter::Replace(file, text, error)) {
        std::fprintf(stderr, "lanehold: cannot write the report: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace Lanehold
