#include "tools/art/AppIcon.h"

namespace Art {

// The game's own icon (the desktop entry's and the window's): the base's wall under a
// zombie's raised hand, on the amber of the TAP button.
void AppIcon(const ArtContext&, std::vector<Artwork>& works) {
    works.push_back(
        {"app/lanehold.png", 256, 256, [](Paint& p) {
             const glm::vec2 c(128.0f, 128.0f);
             p.FillGradient(RoundedBox(c, {120.0f, 120.0f}, 44.0f), Hex(0xFFC23D), Hex(0xE8871E),
                            8.0f, 248.0f);
             p.Outline(RoundedBox(c, {120.0f, 120.0f}, 44.0f), 6.0f, Hex(0x7A3E0C));
             // The lane, narrowing toward the horizon.
             p.Fill(Polygon({{104, 70}, {152, 70}, {204, 214}, {52, 214}}), Hex(0x5B4636));
             // The wall of the base across the bottom, with its battlements.
             std::vector<Shape> wall = {RoundedBox({128, 206}, {92, 22}, 6)};
             for (int i = 0; i < 5; ++i) {
                 wall.push_back(RoundedBox({56.0f + 36.0f * i, 176}, {12, 12}, 3));
             }
             p.Icon(Union(wall), Hex(0x9AA3AD), 5.0f);
             // A green hand rising beyond the wall.
             const Shape hand =
                 Union({Capsule({128, 150}, {128, 96}, 16), Capsule({112, 100}, {106, 64}, 7),
                        Capsule({124, 96}, {122, 56}, 7), Capsule({136, 96}, {138, 58}, 7),
                        Capsule({148, 102}, {156, 72}, 7)});
             p.Icon(hand, Hex(0x6DBE45), 5.0f);
         }});
}

}  // namespace Art
