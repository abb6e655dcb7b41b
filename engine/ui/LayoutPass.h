#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace Engine::Ui {

class Rectangle;

// Lays out what changed since the last pass: applies the layout groups of each marked element,
// brings its children's transforms in line with their anchors, and pulls scroll contents back
// inside their views, top-down from each canvas. An element is marked when a setter changes it,
// when its object is activated, deactivated or moved under another parent, and when one of its
// groups or scroll views changes (Rectangle::MarkLayoutDirty); a mark also marks the parent,
// whose groups place it. Only trees with a mark are visited, and in them only the marked paths,
// so a frame in which nothing changed lays out nothing.
//
// Groups that fit their content may change sizes their parents' groups depend on: such a change
// marks the parent again, and the pass repeats (a few times at most, then the next pass goes
// on) until nothing is marked.
class LayoutPass {
  public:
    static void Run();
    // The element being laid out right now, if any: marks it makes on itself while it lays out
    // its own children are already being taken care of.
    static const Rectangle* Current() { return current_; }
    // A tree's top element has something marked below it (Rectangle does it).
    static void Queue(Rectangle& root);

  private:
    // Lays out `rect` (when marked) and the marked elements below it; `parentExtent` is the
    // parent's extent, passed down (none for a tree's top).
    static void Node(Rectangle& rect, const glm::vec2* parentExtent);

    static inline Rectangle* current_ = nullptr;
    static std::vector<Ref<Rectangle>>& Queued();
    static std::vector<Ref<Rectangle>>& Taken();
};

}  // namespace Engine::Ui
