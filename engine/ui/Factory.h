#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rectangle.h"

namespace Engine {
class World;
}

namespace Engine::Ui {

// Builders' shorthands. Every object they make is on the "UI" layer and carries a Rectangle.

// A canvas object: a Rectangle of the reference size (1080 x 1920, pivot at its centre) and a
// Canvas. A world canvas keeps that size until the builder sets its own.
Canvas& CreateCanvas(World& world, std::string name, int sortOrder = 0,
                     CanvasMode mode = CanvasMode::Screen, Transform* parent = nullptr);
// An element under `parent`: a centred 100 x 100 rectangle.
Rectangle& CreateElement(std::string name, Transform& parent);
inline Rectangle& CreateElement(std::string name, const Component& parent) {
    return CreateElement(std::move(name), parent.GetTransform());
}

// An element carrying a component T (Image, Label, Button...).
template <class T, class... A>
T& Create(std::string name, Transform& parent, A&&... args) {
    Rectangle& rect = CreateElement(std::move(name), parent);
    return rect.Object().AddComponent<T>(std::forward<A>(args)...);
}
template <class T, class... A>
T& Create(std::string name, const Component& parent, A&&... args) {
    return Create<T>(std::move(name), parent.GetTransform(), std::forward<A>(args)...);
}

}  // namespace Engine::Ui
