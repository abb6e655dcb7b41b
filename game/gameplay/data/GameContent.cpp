/*
 * Holds the process-wide current content in one slot that is swapped whole; a holder of the
 * earlier pointer keeps its content alive.
 */
#include "game/gameplay/data/GameContent.h"

#include "engine/core/ProcessReset.h"

namespace Korvex {

namespace {
// The local static is built on first use, so static initialisers elsewhere can call this in any
// order.
std::shared_ptr<const GameContent>& Slot() {
    static std::shared_ptr<const GameContent> current = std::make_shared<GameContent>();
    return current;
}
}  // namespace

std::shared_ptr<const GameContent> GameContent::CurrentShared() {
    return Slot();
}

void GameContent::SetCurrent(std::shared_ptr<const GameContent> content) {
    // Null becomes default content, so Current() can dereference the slot unchecked.
    Slot() = content ? std::move(content) : std::make_shared<GameContent>();
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("GameContent", Engine::ProcessReset::Stage::Users,
                                  [] { GameContent::SetCurrent(nullptr); });

}  // namespace

}  // namespace Korvex
