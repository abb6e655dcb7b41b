/*
 * Runs a template's builder on a given root, and lazily builds one prototype that is reused until
 * the current world changes or the cached reference reads empty.
 */
#include "engine/core/ObjectTemplate.h"

#include "engine/core/World.h"

namespace Engine {

void ObjectTemplate::Build(SceneObject& root) const {
    // A template without a builder leaves the root as it was.
    if (builder_) {
        builder_(root);
    }
}

SceneObject& ObjectTemplate::Prototype() const {
    World& world = World::Current();
    if (!prototype_ || prototypeWorld_ != &world) {
        SceneObject& root = world.CreatePrototypeRoot(name_);
        world.BeginBuild();
        Build(root);
        world.EndBuild();
        prototype_ = &root;
        prototypeWorld_ = &world;
    }
    return *prototype_;
}

}  // namespace Engine
