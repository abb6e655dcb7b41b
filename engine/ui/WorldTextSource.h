#pragma once
#include <vector>

#include "engine/ui/DrawItem.h"

namespace Engine::Ui {

// Texts placed in the world by a system that keeps them as plain records rather than as
// canvases of their own (a fight's damage numbers): the draw walk asks every source for its
// items after the world canvases, before the screen canvases. A source takes part from its
// construction to its destruction.
class WorldTextSource {
  public:
    WorldTextSource();
    virtual ~WorldTextSource();
    WorldTextSource(const WorldTextSource&) = delete;
    WorldTextSource& operator=(const WorldTextSource&) = delete;

    // Appends this source's texts as world-space label items (with their own runs).
    virtual void AppendWorldTexts(std::vector<DrawItem>& out) const = 0;

    // Every source, oldest first.
    static const std::vector<WorldTextSource*>& All();
};

}  // namespace Engine::Ui
