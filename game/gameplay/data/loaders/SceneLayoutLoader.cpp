/*
 * Reads the camera, lane, base and walls of the scene from scene.json into content.sceneLayout.
 * ReadSceneLayout looks up the four sections and gives each one it finds to its own reader, which
 * writes into the matching part of the layout. The sections do not depend on each other. The one
 * rule that spans two members, the order of the camera's clip planes, is repaired here as well as
 * reported.
 */
#include "game/gameplay/data/loaders/SceneLayoutLoader.h"

namespace Korvex {

namespace {

bool Positive(float v) {
    return v > 0;
}

void ReadCamera(const ContentValue& value, SceneLayout::CameraLayout& c) {
    ContentObject o(value);
    o.Read("position", c.position);
    o.Read("rotation", c.rotation);
    // Both bounds are left out: 1 and 179 are refused themselves.
    o.ReadChecked(
        "fieldOfView", c.fieldOfView, [](float v) { return v > 1 && v < 179; },
        "must be between 1 and 179 degrees");
    o.ReadChecked("nearClip", c.nearClip, Positive, "must be positive");
    o.ReadChecked("farClip", c.farClip, Positive, "must be positive");
    o.Read("clearColor", c.clearColor);
    // Tested after both reads because the file may give only one plane, which must still fit the
    // value the other one has. Equal planes fail too: near 5 with far 5 ends up here.
    if (c.farClip <= c.nearClip) {
        o.Fault("farClip must lie beyond nearClip");
        // The default far plane when it lies beyond the near one; else both defaults, as no
        // float may lie beyond a huge near plane (3.5e19 + 100 is 3.5e19).
        const SceneLayout::CameraLayout defaults;
        // nearClip is given up only when the default far plane would not lie beyond it; otherwise
        // the authored near plane stays.
        if (defaults.farClip <= c.nearClip) {
            c.nearClip = defaults.nearClip;
        }
        c.farClip = defaults.farClip;
    }
    o.End();
}

void ReadLane(const ContentValue& value, SceneLayout::LaneLayout& l) {
    ContentObject o(value);
    o.Read("startZ", l.startZ);
    o.ReadChecked("length", l.length, Positive, "must be positive");
    o.ReadChecked("width", l.width, Positive, "must be positive");
    o.ReadChecked(
        "tiles", l.tiles, [](int v) { return v >= 1 && v <= 1000; }, "must be from 1 to 1000");
    o.Read("color", l.color);
    o.Read("stripeColor", l.stripeColor);
    o.End();
}

void ReadBase(const ContentValue& value, SceneLayout::BaseLayout& b) {
    ContentObject o(value);
    o.Read("center", b.center);
    // One flat axis is enough to fail: (2, 0, 2) is refused.
    o.ReadChecked(
        "size", b.size, [](glm::vec3 s) { return s.x > 0 && s.y > 0 && s.z > 0; },
        "must be positive on every axis");
    o.Read("color", b.color);
    o.End();
}

void ReadWalls(const ContentValue& value, SceneLayout::WallLayout& w) {
    ContentObject o(value);
    o.ReadChecked("height", w.height, Positive, "must be positive");
    o.ReadChecked("thickness", w.thickness, Positive, "must be positive");
    o.Read("color", w.color);
    o.End();
}

void ReadSceneLayout(const ContentValue& root, SceneLayout& out) {
    ContentObject o(root);
    // A section the file leaves out is skipped, so its part of the layout stays as it came in.
    if (auto v = o.Member("camera")) {
        ReadCamera(*v, out.camera);
    }
    if (auto v = o.Member("lane")) {
        ReadLane(*v, out.lane);
    }
    if (auto v = o.Member("base")) {
        ReadBase(*v, out.base);
    }
    if (auto v = o.Member("walls")) {
        ReadWalls(*v, out.walls);
    }
    o.End();
}

}  // namespace

void LoadSceneLayoutContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("scene.json",
                  [&](const ContentValue& root) { ReadSceneLayout(root, content.sceneLayout); });
}

}  // namespace Korvex
