#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;
class World;

// A named recipe for an object tree (the game's templates are built in game/scene/). Copies are
// made with World::Instantiate. The prototype is one built copy that never becomes active, so
// callers can look at a template's components (a pool keys by them) without running any hook.
class ObjectTemplate {
  public:
    using Builder = std::function<void(SceneObject& root)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    bool Valid() const { return static_cast<bool>(builder_); }
    void Build(SceneObject& root) const;
    SceneObject& Prototype() const;
    template <class T>
    T* PrototypeComponent() const;

  private:
    std::string name_;
    Builder builder_;
    mutable Ref<SceneObject> prototype_;
    mutable const World* prototypeWorld_ = nullptr;
};

}  // namespace Engine

#include "engine/core/SceneObject.h"

template <class T>
T* Engine::ObjectTemplate::PrototypeComponent() const {
    return Prototype().GetComponent<T>();
}
