/*
 * Writes the hero's ID to the info log and nothing else.
 */
#include "game/template/screens/SpawnHeroAction.h"

#include "engine/core/Log.h"

void SpawnHeroAction::Execute() {
    Engine::Log::Info("Spawn Hero with ID: " + heroId);
}
