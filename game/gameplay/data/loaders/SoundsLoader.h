#pragma once
#include <span>
#include <string_view>

#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

// The sound names the game's code plays; the table must describe each.
std::span<const std::string_view> SoundsTheGamePlays();

// content/sounds.json
void LoadSoundsContent(ContentLoad& load, GameContent& content);

}  // namespace Korvex
