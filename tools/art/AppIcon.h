#pragma once
#include <vector>

#include "tools/art/Artwork.h"

namespace Art {

// The game's icon, for the desktop entry, the icon theme and the window.
void AppIcon(const ArtContext& context, std::vector<Artwork>& works);

}  // namespace Art
