#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/SceneLayoutLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as scene.json. Whatever the bytes, the layout kept has a camera that sees
// something (finite numbers, the far plane beyond the near one), a lane of 1 to 1000 tiles and
// positive sizes.
inline std::string SceneLayoutContent(const uint8_t* data, size_t size,
                                      const std::filesystem::path& dir) {
    static const ContentInput input{"scene.json", {}, {LoadSceneLayoutContent}};
    return LoadContentInput(
        input, data, size, dir, [](const GameContent& content, const Engine::ContentReport&) {
            const SceneLayout& s = content.sceneLayout;
            Require(s.camera.nearClip > 0 && s.camera.farClip > s.camera.nearClip &&
                        std::isfinite(s.camera.farClip) && s.camera.fieldOfView > 1 &&
                        s.camera.fieldOfView < 179,
                    "kept a camera that sees nothing");
            Require(s.lane.tiles >= 1 && s.lane.tiles <= 1000,
                    "kept a lane of no tiles or too many");
            Require(s.lane.length > 0 && s.lane.width > 0 && s.base.size.x > 0 &&
                        s.base.size.y > 0 && s.base.size.z > 0 && s.walls.height > 0 &&
                        s.walls.thickness > 0,
                    "kept a size that is not positive");
        });
}

}  // namespace Korvex::Fuzz
