#pragma once
#include <span>
#include <string_view>

#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// content/particles.json
void LoadParticlesContent(ContentLoad& load, GameContent& content);

// The effects the game plays by name; each must be authored.
std::span<const std::string_view> ParticlesTheGamePlays();

}  // namespace Korvex
