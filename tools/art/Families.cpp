/*
 * Lists the game's generated pictures, family by family, together with the code that paints them.
 * Families() returns a table of named functions; each takes the authored content and appends
 * Artwork entries to the list it is given, without painting anything yet. The painting runs later,
 * when an entry's draw function is called with a Paint, so those functions carry copies of the
 * values they need. Outlines are Shape values joined by Union, Subtract and Intersect, many of
 * them laid out on a 128 x 128 square, and the tab, staff and skill pictures rescale such shapes
 * to reuse them.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "tools/art/AppIcon.h"
#include "tools/art/Artwork.h"

namespace Art {

namespace {

using glm::vec2;
using glm::vec4;

// Angles are in radians and y grows downward, so an arc from 0 to pi hangs below its centre (the
// necklace's chain) and one from pi to 2 pi stands above it (the lock's shackle).
constexpr float kPi = 3.1415926f;

// --- interface pieces (9-slice panels and buttons: 96 x 96, corners of 24, border 30) ---------

void RoundedPanel(Paint& p, vec4 fill, vec4 outline, vec4 bottomEdge = vec4(0.0f)) {
    // The alpha of the two optional colours works as a switch: a bottomEdge with alpha 0 gives a
    // flat panel without a lip, and an outline with alpha 0 draws no border.
    const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
    // At 96 x 96 the box runs from 1 to 95 on both axes. Its corners of 24 end at 25, inside the
    // slicing border of 30, so stretching the middle leaves them undistorted; a larger radius must
    // stay below that border.
    const Shape box = RoundedBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.5f - 1}, 24.0f);
    if (bottomEdge.a > 0.0f) {
        // A darker lip along the bottom: the face sits on it and the lip shows below.
        p.Fill(box, bottomEdge);
        // At a height of 96 the face runs from y 1 to 85 while the box reaches 95, so 10 pixels of
        // lip show below and the top edges coincide.
        const Shape face =
            RoundedBox({w * 0.5f, h * 0.5f - 5}, {w * 0.5f - 1, h * 0.5f - 6}, 24.0f);
        p.FillGradient(face, Shade(fill, 1.08f), fill, 0.0f, h);
        p.Outline(face, 3.0f, Shade(fill, 1.25f));
    } else {
        p.FillGradient(box, Shade(fill, 1.06f), fill, 0.0f, h);
    }
    // Drawn last and around the whole box, so with a lip present the border would enclose face and
    // lip together.
    if (outline.a > 0.0f) {
        p.Outline(box, 4.0f, outline);
    }
}

void Interface(const ArtContext&, std::vector<Artwork>& out) {
    // The references captured here are used only while Interface runs. The inner draw function
    // outlives this call and therefore copies its three colours.
    auto panel = [&](const char* address, vec4 fill, vec4 outline, vec4 edge = vec4(0.0f)) {
        out.push_back({address, 96, 96, [=](Paint& p) { RoundedPanel(p, fill, outline, edge); }});
    };
    // Opaque: a popup hides what it stands over.
    panel("ui/panel.png", Hex(0x2A3547), Hex(0x4E5F7C));
    panel("ui/panel_light.png", Hex(0x3A4860), Hex(0x5B6E90));
    // The buttons pass a transparent outline and an opaque edge, which selects the branch with the
    // lip in RoundedPanel.
    panel("ui/button_primary.png", Hex(0xF2A33A), vec4(0.0f), Hex(0xB06A18));
    panel("ui/button_secondary.png", Hex(0x4A5C7A), vec4(0.0f), Hex(0x2C3850));
    panel("ui/button_danger.png", Hex(0xD9453B), vec4(0.0f), Hex(0x92271F));
    // White pieces that take their colour from the image's tint.
    panel("ui/rounded.png", vec4(1.0f), vec4(0.0f));
    // A rounded border alone: a selection outline over a cell.
    out.push_back({"ui/outline.png", 96, 96, [](Paint& p) {
                       // The same box that RoundedPanel builds at 96 x 96 (centre 48, half size
                       // 47, corner 24), so the border lines up with a panel of the same size.
                       p.Outline(RoundedBox({48, 48}, {47, 47}, 24), 7.0f, vec4(1.0f));
                   }});
    out.push_back({"ui/circle.png", 128, 128, [](Paint& p) {
                       p.Fill(Circle({64, 64}, 62), vec4(1.0f));
                   }});
    // The tap button: a round amber face on a darker lip, lit from above.
    out.push_back({"ui/tap_button.png", 256, 256, [](Paint& p) {
                       // The lip disc spans y 2 to 254 and the face 2 to 238. They touch at the
                       // top, and a crescent up to 16 pixels deep stays visible at the bottom.
                       p.Fill(Circle({128, 128}, 126), Hex(0xB06A18));
                       const Shape face = Circle({128, 120}, 118);
                       p.FillGradient(face, Shade(Hex(0xF2A33A), 1.12f), Hex(0xF2A33A), 0, 240);
                       p.Outline(face, 5.0f, Shade(Hex(0xF2A33A), 1.3f));
                       // A faint white spot up and to the left of the face's centre, painted last
                       // so that it lies over the gradient.
                       p.Fill(Circle({100, 78}, 34), Hex(0xFFFFFF, 0.12f));
                   }});
    // A ring that spreads out of a pressed round button.
    out.push_back({"ui/ring.png", 128, 128, [](Paint& p) {
                       p.Outline(Circle({64, 64}, 62), 8.0f, vec4(1.0f));
                   }});
    out.push_back({"ui/circle_frame.png", 128, 128, [](Paint& p) {
                       p.Fill(Circle({64, 64}, 62), Hex(0x1B2433, 0.9f));
                       p.Outline(Circle({64, 64}, 62), 6.0f, Hex(0x5B6E90));
                   }});
}

// --- rarity frames of the item cells: more detail at every step, tinted by the rarity --------

void RarityFrame(Paint& p, int rarity) {
    // The decorations add up: each threshold keeps what the lower ones drew. Rarity 6, for
    // example, gets the thin inner line (from 1), the corner dots (from 2), the diamonds and dark
    // line (from 5) and one pip, but no crown. Later parts paint over earlier ones, so the order
    // of the blocks matters.
    const vec2 c(64, 64);
    const Shape outer = RoundedBox(c, {62, 62}, 20);
    p.FillGradient(outer, vec4(0.92f, 0.92f, 0.92f, 1), vec4(0.55f, 0.55f, 0.55f, 1), 0, 128);
    p.Outline(outer, 5.0f, vec4(0.25f, 0.25f, 0.25f, 1));
    // The well the icon sits in.
    p.FillGradient(RoundedBox(c, {50, 50}, 14), vec4(0.30f, 0.30f, 0.30f, 1),
                   vec4(0.50f, 0.50f, 0.50f, 1), 14, 114);
    if (rarity >= 1) {
        p.Outline(RoundedBox(c, {55, 55}, 17), 2.0f, vec4(1, 1, 1, 0.9f));
    }
    if (rarity >= 2) {
        for (vec2 corner : {vec2(13, 13), vec2(115, 13), vec2(13, 115), vec2(115, 115)}) {
            p.Fill(Circle(corner, 5), vec4(1, 1, 1, 1));
        }
    }
    if (rarity >= 5) {
        // Diamonds on the edges' middles.
        for (vec2 m : {vec2(64, 6), vec2(64, 122), vec2(6, 64), vec2(122, 64)}) {
            p.Fill(Polygon({m + vec2(0, -7), m + vec2(7, 0), m + vec2(0, 7), m + vec2(-7, 0)}),
                   vec4(1, 1, 1, 1));
        }
        p.Outline(RoundedBox(c, {58, 58}, 18), 1.5f, vec4(0.2f, 0.2f, 0.2f, 0.8f));
    }
    if (rarity >= 8) {
        // A crown of spikes along the top.
        for (int i = -2; i <= 2; ++i) {
            // Gives spike centres at x 28, 46, 64, 82 and 100, symmetric around the middle of the
            // 128-wide frame.
            const float x = 64.0f + static_cast<float>(i) * 18.0f;
            p.Fill(Polygon({{x - 7, 12}, {x, 1}, {x + 7, 12}}), vec4(1, 1, 1, 1));
        }
        p.Outline(RoundedBox(c, {50, 50}, 14), 3.0f, vec4(1, 1, 1, 0.85f));
    }
    // Each step within a grade adds a pip at the bottom corners.
    const int pips = rarity >= 2 ? (rarity - 2) % 3 : 0;
    // The thresholds 2, 5 and 8 lie three apart, so the remainder restarts at each of them: rarity
    // 5 has no pips, 6 has one at x 26, and 7 has a second at x 36. Rarities 0 and 1 have none.
    for (int i = 0; i < pips; ++i) {
        p.Fill(Circle({26.0f + static_cast<float>(i) * 10.0f, 118}, 3.5f), vec4(1, 1, 1, 1));
    }
}

void Frames(const ArtContext&, std::vector<Artwork>& out) {
    // Both ends are included, so there are eleven frames, and the number in the address is the
    // rarity itself. The draw function copies r because the loop variable is gone by the time it
    // runs.
    for (int r = 0; r <= 10; ++r) {
        out.push_back({"ui/frame_" + std::to_string(r) + ".png", 128, 128,
                       [r](Paint& p) { RarityFrame(p, r); }});
    }
}

// --- equipment: a silhouette per slot type, two looks per type, a colour per family ----------

Shape Pistol() {
    return Union({Polygon({{20, 40}, {106, 40}, {106, 62}, {58, 62}, {50, 72}, {20, 66}}),
                  Polygon({{32, 60}, {56, 60}, {50, 104}, {26, 104}}),
                  Capsule({96, 36}, {108, 36}, 5)});
}
Shape Dagger() {
    return Union({Polygon({{64, 8}, {78, 30}, {74, 78}, {54, 78}, {50, 30}}),
                  Capsule({38, 82}, {90, 82}, 7), Capsule({64, 86}, {64, 110}, 8),
                  Circle({64, 116}, 8)});
}
Shape Ring(float gem) {
    // The band's top lies between y 36 and 49 and the stone reaches down to 52, so the two overlap
    // and merge into one silhouette. The gem value is half the stone's width.
    return Union({Subtract(Circle({64, 76}, 40), Circle({64, 76}, 27)),
                  Polygon({{64, 14}, {64 + gem, 34}, {64, 52}, {64 - gem, 34}})});
}
Shape Necklace(bool bone) {
    // Stopping 0.15 radians short of each end leaves the chain open at the top. Its lowest point
    // is near y 76, just above or touching the pendant.
    const Shape chain = Arc({64, 40}, 36, 7, 0.15f, kPi - 0.15f);
    const Shape pendant =
        bone ? Union({Capsule({50, 96}, {78, 96}, 7), Circle({46, 90}, 7), Circle({46, 102}, 7),
                      Circle({82, 90}, 7), Circle({82, 102}, 7)})
             : Subtract(
                   Circle({64, 96}, 22),
                   Polygon(
                       {{62, 78}, {74, 78}, {66, 92}, {76, 92}, {56, 116}, {60, 100}, {52, 100}}));
    return Union(chain, pendant);
}
Shape Shirt(bool sleeves) {
    if (sleeves) {
        // With sleeves the arms belong to the outline and only a small neckline is cut out.
        // Without them, further down, the V neck is part of the outline and two circles cut the
        // armholes.
        return Subtract(Polygon({{40, 14},
                                 {88, 14},
                                 {122, 46},
                                 {104, 66},
                                 {94, 56},
                                 {94, 116},
                                 {34, 116},
                                 {34, 56},
                                 {24, 66},
                                 {6, 46}}),
                        Polygon({{52, 14}, {76, 14}, {64, 34}}));
    }
    return Subtract(Polygon({{36, 14},
                             {54, 14},
                             {64, 44},
                             {74, 14},
                             {92, 14},
                             {104, 40},
                             {98, 116},
                             {30, 116},
                             {24, 40}}),
                    Union(Circle({28, 52}, 12), Circle({100, 52}, 12)));
}
Shape Hat(bool helm) {
    if (helm) {
        // The dome is a disc cut to the box's height, joined to a wider lower rim. The final
        // Subtract makes the eye slit, from y 77 to 87, a real hole in the silhouette.
        return Subtract(Union(Intersect(Circle({64, 70}, 48), RoundedBox({64, 56}, {48, 40}, 4)),
                              RoundedBox({64, 96}, {48, 18}, 8)),
                        RoundedBox({64, 82}, {32, 5}, 4));
    }
    // The box ends at y 80, the disc's centre line, so only the upper half of the disc remains as
    // the crown. The slanted capsule is the brim, reaching further out to the right.
    return Union(Intersect(Circle({64, 80}, 46), RoundedBox({64, 56}, {50, 24}, 0)),
                 Capsule({22, 82}, {112, 86}, 8));
}
Shape Glove(bool spikes) {
    std::vector<Shape> parts = {RoundedBox({64, 82}, {30, 30}, 12), Capsule({40, 36}, {40, 64}, 8),
                                Capsule({56, 28}, {56, 62}, 8),     Capsule({72, 28}, {72, 62}, 8),
                                Capsule({88, 36}, {88, 64}, 8),     Capsule({30, 80}, {20, 60}, 8),
                                RoundedBox({64, 114}, {26, 8}, 4)};
    if (spikes) {
        for (float x : {40.0f, 56.0f, 72.0f, 88.0f}) {
            parts.push_back(Polygon({{x - 6, 66}, {x, 52}, {x + 6, 66}}));
        }
        parts.push_back(RoundedBox({64, 84}, {34, 10}, 4));
    }
    return Union(std::move(parts));
}

Shape EquipmentShape(int band, int variant) {
    // The variant is 0 or 1. Band 13 with variant 0 gives the sleeveless shirt, with variant 1 the
    // sleeved one. A band without a case of its own, 10 included, falls to the pistol or the
    // dagger.
    switch (band) {
        case 11:
            return Ring(variant == 0 ? 14.0f : 10.0f);
        case 12:
            return Necklace(variant == 0);
        case 13:
            return Shirt(variant == 1);
        case 14:
            return Hat(variant == 1);
        case 15:
            return Glove(variant == 1);
        default:
            return variant == 0 ? Pistol() : Dagger();
    }
}

vec4 FamilyColour(const std::string& imageId) {
    // The modulus below must equal the number of colours here. Image id "14" takes index 2,
    // 0xF0703A; text that does not start with a number reads as 0 and takes the first colour. The
    // cast to unsigned keeps a negative number from giving a negative index.
    static const unsigned kColours[] = {0xC9C2B4, 0x9FD36B, 0xF0703A, 0x8CD1F2, 0xE8E0C8, 0xB98CF0,
                                        0xD8A25A, 0x9AA6B8, 0x8E7A5C, 0x6FA2C8, 0xC8A878, 0xB7BCC6};
    const int n = std::atoi(imageId.c_str());
    return Hex(kColours[static_cast<unsigned>(n) % 12]);
}

void Equipment(const ArtContext& context, std::vector<Artwork>& out) {
    // Counts the families met so far in each band, to alternate the two looks. The look therefore
    // depends on table order: inserting a family early in a band swaps the look of the later ones
    // in that band.
    std::vector<int> seenPerBand(10, 0);
    for (const auto& family : context.equipment) {
        // The clamp keeps the index within the ten counters: band 13 uses counter 3, bands below
        // 10 share counter 0 and bands above 19 share counter 9. EquipmentShape still receives the
        // band unclamped.
        const int slot = std::clamp(family.band - 10, 0, 9);
        // The increment happens after the read, so the first family of a band gets variant 0, the
        // second 1 and the third 0 again.
        const int variant = seenPerBand[static_cast<size_t>(slot)]++ % 2;
        const Shape shape = EquipmentShape(family.band, variant);
        const vec4 colour = FamilyColour(family.imageId);
        // The address rests on the image id alone, so two families with the same id would claim
        // the same address.
        out.push_back({"equipments/" + family.imageId + ".png", 128, 128,
                       [=](Paint& p) { p.Icon(shape, colour); }});
    }
}

// --- currencies and marks --------------------------------------------------------------------

void Coin(Paint& p) {
    p.Icon(Circle({64, 64}, 52), Hex(0xF5C542));
    p.Outline(Circle({64, 64}, 38), 5.0f, Hex(0xB8861A));
    p.Fill(RoundedBox({64, 64}, {8, 22}, 4), Hex(0xB8861A));
}

void Gem(Paint& p) {
    p.Icon(Polygon({{36, 24}, {92, 24}, {116, 52}, {64, 112}, {12, 52}}), Hex(0x52D1E8));
    p.Fill(Polygon({{36, 24}, {92, 24}, {76, 52}, {52, 52}}), vec4(1, 1, 1, 0.35f));
}

void Marks(const ArtContext&, std::vector<Artwork>& out) {
    // The currencies, by their item Ids (1 gold, 2 gems) and by name.
    for (const char* address : {"icons/1.png", "icons/coin.png"}) {
        // Both addresses share one drawing function, so the two copies of a currency cannot drift
        // apart.
        out.push_back({address, 128, 128, Coin});
    }
    for (const char* address : {"icons/2.png", "icons/gem.png"}) {
        out.push_back({address, 128, 128, Gem});
    }
    out.push_back({"ui/star.png", 64, 64, [](Paint& p) {
                       p.Icon(Star({32, 34}, 28, 12, 5), Hex(0xF5C542), 3.0f);
                   }});
    // Same geometry as ui/star.png with another colour, so one can replace the other in place
    // without a shift. Change both stars together.
    out.push_back({"ui/star_off.png", 64, 64, [](Paint& p) {
                       p.Icon(Star({32, 34}, 28, 12, 5), Hex(0x56627A), 3.0f);
                   }});
    out.push_back({"ui/evo_star.png", 96, 96, [](Paint& p) {
                       p.Fill(Circle({48, 48}, 44), Hex(0xF5C542, 0.25f));
                       p.Icon(Star({48, 50}, 40, 17, 5), Hex(0xFFD866), 4.0f);
                   }});
    out.push_back(
        {"ui/lock.png", 128, 128, [](Paint& p) {
             // The body starts at y 50 and the shackle's arc is centred at 52, so the ends of the
             // arc sink into the body and the two form one outline.
             p.Icon(Union(RoundedBox({64, 80}, {36, 30}, 8), Arc({64, 52}, 22, 10, kPi, 2 * kPi)),
                    Hex(0xB7BCC6));
             p.Fill(Capsule({64, 74}, {64, 90}, 5), Hex(0x2A3547));
         }});
    // The tutorial's pointing hand: the index finger up, its tip near the top left.
    out.push_back(
        {"ui/hand.png", 128, 128, [](Paint& p) {
             p.Icon(Union({Capsule({40, 14}, {40, 64}, 11), Capsule({60, 50}, {60, 70}, 10),
                           Capsule({79, 54}, {79, 74}, 10), Capsule({96, 60}, {96, 80}, 9),
                           Capsule({22, 78}, {34, 96}, 9), RoundedBox({66, 90}, {38, 30}, 16)}),
                    Hex(0xF7DCC0), 5.0f);
         }});
    out.push_back({"ui/arrow_left.png", 96, 96, [](Paint& p) {
                       p.Icon(Polygon({{66, 14}, {66, 82}, {22, 48}}), Hex(0xF2A33A), 4.0f);
                   }});
    // Mirrors the left arrow around x 48: its 66 becomes 30 and its 22 becomes 74. A change to one
    // arrow needs the mirrored change in the other.
    out.push_back({"ui/arrow_right.png", 96, 96, [](Paint& p) {
                       p.Icon(Polygon({{30, 14}, {74, 48}, {30, 82}}), Hex(0xF2A33A), 4.0f);
                   }});
    out.push_back({"ui/heart.png", 64, 64, [](Paint& p) {
                       p.Icon(Union({Circle({22, 26}, 14), Circle({42, 26}, 14),
                                     Polygon({{9, 32}, {55, 32}, {32, 56}})}),
                              Hex(0xE0524A), 3.0f);
                   }});
    out.push_back({"ui/shield.png", 64, 64, [](Paint& p) {
                       p.Icon(Polygon({{10, 10}, {32, 5}, {54, 10}, {52, 34}, {32, 58}, {12, 34}}),
                              Hex(0x7FA7D9), 3.0f);
                   }});
    out.push_back({"ui/sword.png", 64, 64, [](Paint& p) {
                       p.Icon(
                           Union({Polygon({{50, 6}, {58, 6}, {58, 14}, {24, 46}, {18, 40}}),
                                  Capsule({12, 36}, {28, 52}, 4), Capsule({10, 54}, {18, 46}, 4)}),
                           Hex(0xC8D2E0), 3.0f);
                   }});
    out.push_back(
        {"ui/cup.png", 128, 128, [](Paint& p) {
             // The box starts at y 22 and cuts the disc flat there, which gives the bowl a
             // straight rim. The right handle's arc starts at a negative angle so that its end
             // stays greater than its start.
             p.Icon(Union({Intersect(Circle({64, 30}, 44), RoundedBox({64, 52}, {44, 30}, 0)),
                           Arc({26, 44}, 14, 8, kPi * 0.5f, kPi * 1.5f),
                           Arc({102, 44}, 14, 8, -kPi * 0.5f, kPi * 0.5f),
                           RoundedBox({64, 92}, {8, 16}, 3), RoundedBox({64, 112}, {30, 8}, 4)}),
                    Hex(0xF5C542));
         }});
    // The menu's tab pictures.
    out.push_back({"ui/tab_equipment.png", 96, 96, [](Paint& p) {
                       // The shirt is laid out for 128 x 128 and this picture is 96 wide. Dividing
                       // the point by 0.75 makes (96, 96) look up (128, 128) in the original;
                       // multiplying the result by 0.75 turns the distance back into this
                       // picture's pixels, so the outline keeps its width of 4.
                       const Shape shirt = Shirt(false);
                       // Drawn at three quarters of the item size.
                       p.Icon([shirt](vec2 q) { return shirt(q / 0.75f) * 0.75f; }, Hex(0x8CD1F2),
                              4.0f);
                   }});
    out.push_back({"ui/tab_home.png", 96, 96, [](Paint& p) {
                       p.Icon(Union(Polygon({{48, 10}, {88, 46}, {8, 46}}),
                                    RoundedBox({48, 64}, {28, 22}, 3)),
                              Hex(0xF2A33A), 4.0f);
                   }});
    out.push_back(
        {"ui/tab_talents.png", 96, 96, [](Paint& p) {
             p.Icon(
                 Union(
                     Polygon({{48, 8}, {84, 48}, {62, 48}, {62, 86}, {34, 86}, {34, 48}, {12, 48}}),
                     Circle({48, 8}, 1)),
                 Hex(0x9FD36B), 4.0f);
         }});
    out.push_back(
        {"ui/tab_soon.png", 96, 96, [](Paint& p) {
             p.Icon(Union(RoundedBox({48, 60}, {24, 20}, 6), Arc({48, 40}, 14, 7, kPi, 2 * kPi)),
                    Hex(0x7A869A), 4.0f);
         }});
}

// --- chapter backgrounds: a night over the lane, a palette per chapter ------------------------

void Background(Paint& p, int chapter) {
    // Each row holds the colour at the top of the sky and the one at the bottom. The modulus below
    // matches the five rows, so chapter 5 uses the colours of chapter 0 again; the chapter must
    // not be negative.
    static const unsigned kSky[][2] = {{0x1B2433, 0x3B5070},
                                       {0x1E1A30, 0x5A3A5E},
                                       {0x142A2A, 0x2F6A5A},
                                       {0x2A1A14, 0x7A4A2A},
                                       {0x101828, 0x2A4A7A}};
    const auto& sky = kSky[chapter % 5];
    const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
    p.FillGradient(RoundedBox({w / 2, h / 2}, {w / 2, h / 2}, 0), Hex(sky[0]), Hex(sky[1]), 0, h);
    // The moon moves with the chapter: at a width of 270 its centre is at x 67.5 for chapter 0 and
    // about 165 for chapter 3, then it starts over at chapter 4.
    p.Fill(Circle({w * (0.25f + 0.12f * static_cast<float>(chapter % 4)), h * 0.16f}, w * 0.09f),
           Hex(0xF2E8C8, 0.9f));
    // Far hills and a row of ruined houses.
    std::vector<vec2> hills = {{0, h * 0.62f}};
    // Nine points across the full width, their heights between 0.47 and 0.57 of the picture. The
    // chapter shifts the sine's phase, so the ridge differs between chapters yet stays the same
    // each time it is drawn.
    for (int i = 0; i <= 8; ++i) {
        const float x = w * static_cast<float>(i) / 8.0f;
        hills.push_back({x, h * (0.52f + 0.05f * std::sin(static_cast<float>(i * 1.7 + chapter)))});
    }
    hills.push_back({w, h * 0.62f});
    p.Fill(Polygon(hills), Shade(Hex(sky[1]), 0.55f));
    // Seven houses, the last ending at 0.99 of the width. The remainder picks one of four roof
    // heights without randomness: in chapter 0 the first four houses get steps 0, 3, 2 and 1, then
    // the pattern repeats.
    for (int i = 0; i < 7; ++i) {
        const float x = w * (0.05f + 0.14f * static_cast<float>(i));
        const float top = h * (0.54f + 0.03f * static_cast<float>((i * 3 + chapter) % 4));
        p.Fill(Polygon({{x, h * 0.64f},
                        {x, top},
                        {x + w * 0.05f, top - w * 0.05f},
                        {x + w * 0.1f, top},
                        {x + w * 0.1f, h * 0.64f}}),
               Shade(Hex(sky[0]), 0.7f));
    }
    // The lane toward the viewer.
    p.Fill(Polygon({{0, h}, {0, h * 0.64f}, {w, h * 0.64f}, {w, h}}), Hex(0x2F4A2A));
    // Painted over the ground: 0.16 of the width at the horizon and 0.8 at the bottom edge, which
    // gives the impression of depth.
    p.Fill(Polygon({{w * 0.42f, h * 0.64f}, {w * 0.58f, h * 0.64f}, {w * 0.9f, h}, {w * 0.1f, h}}),
           Hex(0x6A5A3E));
}

void Backgrounds(const ArtContext& context, std::vector<Artwork>& out) {
    for (int i = 0; i < context.chapterBackgrounds; ++i) {
        out.push_back({"backgrounds/chapter_" + std::to_string(i) + ".png", 270, 480,
                       [i](Paint& p) { Background(p, i); }});
    }
}

// --- collectables of the shop: a picture and a larger preview each ----------------------------

Shape Collectable(int i) {
    // Nine shapes, with index 8 handled by the default case. The modulus here and the one in
    // CollectableColour must stay equal, or the shapes and colours would pair up differently after
    // the first round.
    switch (i % 9) {
        case 0:
            return Star({64, 66}, 52, 22, 5);
        case 1:
            return Union(
                Circle({64, 78}, 36),
                Polygon({{40, 10}, {56, 10}, {64, 46}, {72, 10}, {88, 10}, {74, 48}, {54, 48}}));
        case 2:
            return Polygon(
                {{14, 96}, {22, 34}, {44, 62}, {64, 24}, {84, 62}, {106, 34}, {114, 96}});
        case 3:
            return Subtract(Union(Circle({64, 54}, 40), RoundedBox({64, 96}, {24, 18}, 6)),
                            Union(Circle({48, 54}, 10), Circle({80, 54}, 10)));
        case 4:
            return Polygon({{64, 10}, {112, 28}, {104, 78}, {64, 118}, {24, 78}, {16, 28}});
        case 5:
            return Union({RoundedBox({64, 72}, {28, 38}, 10), Capsule({64, 20}, {64, 34}, 8),
                          RoundedBox({64, 114}, {34, 6}, 3)});
        case 6:
            return Union(Capsule({30, 12}, {30, 118}, 6), Polygon({{34, 16}, {112, 30}, {34, 66}}));
        case 7:
            return Polygon({{36, 24}, {92, 24}, {116, 52}, {64, 112}, {12, 52}});
        default:
            return Union({Subtract(Circle({42, 42}, 28), Circle({42, 42}, 12)),
                          Capsule({60, 60}, {108, 108}, 9), Capsule({92, 92}, {104, 80}, 6)});
    }
}

vec4 CollectableColour(int i) {
    // One colour for each shape of Collectable, in the same order. Item 10 wraps to index 1 in
    // both, giving the shape of case 1 in 0xE0524A.
    static const unsigned kColours[] = {0xF5C542, 0xE0524A, 0xF2A33A, 0xE8E0C8, 0x6FA2C8,
                                        0xF0D070, 0x9FD36B, 0x52D1E8, 0xC8A878};
    return Hex(kColours[i % 9]);
}

void Shop(const ArtContext& context, std::vector<Artwork>& out) {
    for (int i = 0; i < context.shopItems; ++i) {
        // Item and preview take their shape and colour from the same two functions with the same
        // index, so they show the same object. Counting from 0 keeps the colour index from going
        // negative.
        out.push_back({"shop/item_" + std::to_string(i) + ".png", 128, 128,
                       [i](Paint& p) { p.Icon(Collectable(i), CollectableColour(i)); }});
        out.push_back({"shop/preview_" + std::to_string(i) + ".png", 128, 128, [i](Paint& p) {
                           p.Fill(Circle({64, 64}, 62), Shade(CollectableColour(i), 0.35f));
                           p.Fill(Circle({64, 64}, 50), Hex(0xFFFFFF, 0.08f));
                           p.Icon(Collectable(i), CollectableColour(i), 4.0f);
                       }});
    }
}

// --- elements: a shape and a colour each --------------------------------------------------------

Shape Flame() {
    // The narrow triangle cuts a notch into the bottom of the flame, with its tip at y 78 inside
    // the round part. FireStaff reuses this shape, so a change here shows there too.
    return Subtract(
        Union(Circle({64, 82}, 32), Polygon({{34, 70}, {60, 10}, {70, 40}, {84, 26}, {96, 72}})),
        Polygon({{52, 116}, {64, 78}, {76, 116}}));
}
Shape Snowflake() {
    std::vector<Shape> arms;
    for (int i = 0; i < 6; ++i) {
        // Six arms 60 degrees apart, the first at 90 degrees. For it d is (0, 1) and n is (-1, 0),
        // so the arm runs from the middle to (64, 112).
        const float a = static_cast<float>(i) * kPi / 3.0f + kPi / 2.0f;
        const vec2 d(std::cos(a), std::sin(a));
        const vec2 n(-d.y, d.x);
        arms.push_back(Capsule({64, 64}, vec2(64, 64) + d * 48.0f, 7));
        // The side twigs leave the arm two thirds of the way out. Adding or subtracting n tilts
        // them 45 degrees to either side: for the first arm they run from (64, 96) to (52, 108)
        // and (76, 108).
        const vec2 fork = vec2(64, 64) + d * 32.0f;
        arms.push_back(Capsule(fork, fork + (d + n) * 12.0f, 5));
        arms.push_back(Capsule(fork, fork + (d - n) * 12.0f, 5));
    }
    return Union(std::move(arms));
}
Shape Bolt() {
    return Polygon({{74, 8}, {30, 70}, {58, 70}, {46, 120}, {98, 52}, {68, 52}, {86, 8}});
}
Shape Swirl() {
    // The end angles go past 2 pi instead of wrapping round, so each arc's end stays greater than
    // its start: the outer one covers 1.5 pi and the inner one 1.3 pi.
    return Union({Arc({64, 64}, 44, 12, kPi * 0.9f, kPi * 2.4f),
                  Arc({64, 64}, 24, 10, kPi * 1.6f, kPi * 2.9f), Capsule({20, 60}, {8, 40}, 6),
                  Circle({64, 64}, 8)});
}
Shape PlainRing() {
    return Subtract(Circle({64, 64}, 46), Circle({64, 64}, 24));
}

// One row per element. The name is both the key that ElementColour compares and the file name
// under icons/element, so renaming a row changes the picture's address as well.
struct ElementLook {
    const char* name;
    unsigned colour;
    Shape (*shape)();
};
const ElementLook kElements[] = {{"None", 0xA0A0A0, PlainRing},
                                 {"Fire", 0xFF5A1F, Flame},
                                 {"Ice", 0x9FD8FF, Snowflake},
                                 {"Electric", 0xB98CFF, Bolt},
                                 {"Wind", 0x5FD068, Swirl}};

vec4 ElementColour(const std::string& name) {
    // The comparison is exact, including case. An unknown name gets the same grey as "None", so a
    // hero skill with an unlisted element still has a badge colour.
    for (const ElementLook& look : kElements) {
        if (name == look.name) {
            return Hex(look.colour);
        }
    }
    return Hex(0xA0A0A0);
}

void Elements(const ArtContext&, std::vector<Artwork>& out) {
    for (const ElementLook& look : kElements) {
        const Shape shape = look.shape();
        const vec4 colour = Hex(look.colour);
        // Decided here, because the draw function receives only copies of the shape, the colour
        // and this flag, not the table row.
        const bool electric = std::string(look.name) == "Electric";
        out.push_back({std::string("icons/element/") + look.name + ".png", 128, 128,
                       [shape, colour, electric](Paint& p) {
                           // The electric bolt is yellow on a violet disc.
                           if (electric) {
                               p.Icon(Circle({64, 64}, 60), colour, 4.0f);
                               p.Icon(shape, Hex(0xFFE04A), 4.0f);
                           } else {
                               p.Icon(shape, colour);
                           }
                       }});
    }
}

// --- skills: hero skills in a round badge of their hero's element, passive skills in a rounded
// square; each skill its own silhouette -----------------------------------------------------------

// Shapes drawn in the badge's middle (about 24..104).
Shape BowShape() {
    // The string runs from y 22 to 106, close to the arc's ends: 44 * sin(0.42 pi) is about 42.6,
    // which puts them near 21 and 107. Change the arc's radius or angles and the string has to
    // follow.
    return Union({Arc({40, 64}, 44, 8, -kPi * 0.42f, kPi * 0.42f),
                  Capsule({58, 22}, {58, 106}, 2.5f), Capsule({34, 64}, {108, 64}, 4),
                  Polygon({{104, 52}, {120, 64}, {104, 76}}),
                  Polygon({{30, 56}, {40, 64}, {30, 72}, {22, 64}})});
}
// The shaft ends at (74, 50), so a head has to cover that point to look attached.
Shape Staff(Shape head) {
    return Union(Capsule({34, 114}, {74, 50}, 8), std::move(head));
}
Shape FireStaff() {
    // Shrinks the flame to 0.55 and moves it by (46, -2), so its tip (60, 10) lands at (79, 3.5)
    // and its base closes over the shaft's end. The flame is captured by value because the
    // returned shape outlives this local.
    const Shape flame = Flame();
    return Staff([flame](vec2 q) { return flame((q - vec2(46, -2)) / 0.55f) * 0.55f; });
}
Shape IceStaff() {
    return Staff(Polygon({{84, 10}, {102, 34}, {84, 62}, {66, 34}}));
}
Shape LightningStaff() {
    // Placed the same way as the flame, at 0.45 and moved by (52, 2): the bolt's lower tip (46,
    // 120) lands at about (72.7, 56), beside the end of the shaft.
    const Shape bolt = Bolt();
    return Staff([bolt](vec2 q) { return bolt((q - vec2(52, 2)) / 0.45f) * 0.45f; });
}
Shape ShurikenShape() {
    return Subtract(Star({64, 64}, 50, 14, 4, kPi / 4.0f), Circle({64, 64}, 8));
}
Shape KnifeShape() {
    return Union({Polygon({{100, 16}, {84, 70}, {66, 58}}), Capsule({56, 56}, {86, 78}, 6),
                  Capsule({64, 70}, {34, 108}, 8)});
}
Shape SwordShape() {
    return Union({Polygon({{104, 18}, {110, 24}, {54, 86}, {42, 74}}),
                  Capsule({32, 66}, {62, 96}, 6), Capsule({46, 82}, {24, 104}, 7)});
}
Shape SpeedArrow() {
    return Union({Capsule({30, 64}, {92, 64}, 7), Polygon({{84, 40}, {116, 64}, {84, 88}}),
                  Capsule({14, 40}, {52, 40}, 4), Capsule({14, 88}, {52, 88}, 4)});
}
Shape Hourglass() {
    return Union({RoundedBox({64, 18}, {36, 7}, 3), RoundedBox({64, 110}, {36, 7}, 3),
                  Polygon({{34, 24}, {94, 24}, {70, 64}, {94, 104}, {34, 104}, {58, 64}})});
}
Shape Tower() {
    // The battlements reach y 40 and the body starts at 36, so they overlap into one piece, the
    // outer two flush with the walls. The door is cut down to y 116, the tower's bottom, so it is
    // open below.
    return Subtract(Union({RoundedBox({64, 76}, {34, 40}, 2), RoundedBox({38, 30}, {8, 10}, 1),
                           RoundedBox({64, 30}, {8, 10}, 1), RoundedBox({90, 30}, {8, 10}, 1)}),
                    Union(RoundedBox({64, 100}, {10, 16}, 8), RoundedBox({64, 60}, {5, 9}, 2)));
}
Shape Heart() {
    return Union(
        {Circle({44, 50}, 24), Circle({84, 50}, 24), Polygon({{22, 60}, {106, 60}, {64, 110}})});
}
Shape HeartPlus() {
    // The plus is a hole, so the badge's background shows through it and no second colour is
    // needed.
    return Subtract(Heart(),
                    Union(RoundedBox({64, 62}, {6, 20}, 2), RoundedBox({64, 62}, {20, 6}, 2)));
}
Shape ShieldShape() {
    // Hollows out the left half only, leaving a rim there and the right half solid.
    return Subtract(Polygon({{64, 12}, {106, 26}, {100, 78}, {64, 116}, {28, 78}, {22, 26}}),
                    Polygon({{64, 28}, {64, 98}, {40, 74}, {36, 36}}));
}
Shape TapShape() {
    // A dot, a closed ring around it, and two outer arcs that leave gaps at the left and right.
    return Union({Circle({64, 64}, 16), Arc({64, 64}, 32, 6, 0, 2 * kPi),
                  Arc({64, 64}, 48, 5, -kPi * 0.8f, -kPi * 0.2f),
                  Arc({64, 64}, 48, 5, kPi * 0.2f, kPi * 0.8f)});
}
Shape Gear() {
    // The disc of 42 is a little larger than the star's inner radius of 40, so it fills the
    // bottoms of the valleys and leaves eight short teeth up to 52.
    return Subtract(Union(Star({64, 64}, 52, 40, 8, kPi / 8.0f), Circle({64, 64}, 42)),
                    Circle({64, 64}, 16));
}
Shape Skull() {
    // Eyes, nose and teeth are holes. The tooth slits run down to y 114, past the jaw's end at
    // 112, so they open at the bottom edge.
    return Subtract(
        Union(Circle({64, 54}, 40), RoundedBox({64, 96}, {24, 16}, 6)),
        Union({Circle({48, 54}, 11), Circle({80, 54}, 11), Polygon({{64, 70}, {70, 82}, {58, 82}}),
               RoundedBox({56, 106}, {2, 8}, 1), RoundedBox({72, 106}, {2, 8}, 1)}));
}
Shape Chevrons() {
    // The second chevron is the first moved down by 42, so edit the two point lists together.
    return Union(Polygon({{64, 14}, {110, 58}, {92, 58}, {64, 32}, {36, 58}, {18, 58}}),
                 Polygon({{64, 56}, {110, 100}, {92, 100}, {64, 74}, {36, 100}, {18, 100}}));
}
Shape Clock() {
    // The inner Subtract is the disc of 40 without the hands. Cutting that from the disc of 50
    // leaves a rim 10 wide and the hands standing inside it.
    return Subtract(Circle({64, 64}, 50),
                    Subtract(Circle({64, 64}, 40), Union(Capsule({64, 64}, {64, 36}, 5),
                                                         Capsule({64, 64}, {86, 72}, 5))));
}
Shape Diamond() {
    return Polygon({{64, 14}, {110, 64}, {64, 114}, {18, 64}});
}

struct SkillLook {
    const char* kind;  // a hero type or a stat
    Shape (*shape)();
    // 0 keeps SkillIcon's default colour. The hero rows use it because a hero badge draws its
    // silhouette in a fixed light tone.
    unsigned colour;  // passive skills: the silhouette's colour
};
// Keys are compared exactly with a skill's kind, and the loop in SkillIcon does not stop at a
// match, so with two equal keys the later row would win.
const SkillLook kSkillLooks[] = {
    {"Archer", BowShape, 0},
    {"Mage", FireStaff, 0},
    {"IceMage", IceStaff, 0},
    {"Ninja", ShurikenShape, 0},
    {"Assassin", KnifeShape, 0},
    {"LightningMaster", LightningStaff, 0},
    {"AttackPower", SwordShape, 0xE8ECF2},
    {"ProjectileSpeed", SpeedArrow, 0x8CD1F2},
    {"SkillDuration", Hourglass, 0xF0D070},
    {"MaxHealth", Tower, 0xC8A878},
    {"HealthRegeneration", HeartPlus, 0xE0524A},
    {"DamageReduction", ShieldShape, 0x9AA6B8},
    {"ResourcePerTap", TapShape, 0xF2A33A},
    {"AutoClick", Gear, 0xB7BCC6},
    {"ResourceOnKill", Skull, 0xE8E0C8},
    {"ResourceMultiplier", Chevrons, 0x9FD36B},
    {"ResourcePerSecond", Clock, 0x52D1E8},
};

void SkillIcon(Paint& p, const ArtContext::Skill& skill) {
    Shape (*make)() = Diamond;
    unsigned colour = 0xF5C542;
    // Without a matching row the diamond in 0xF5C542 remains, so a skill of an unlisted kind still
    // gets a picture. "MaxHealth" picks the tower in 0xC8A878.
    for (const SkillLook& look : kSkillLooks) {
        if (skill.kind == look.kind) {
            make = look.shape;
            colour = look.colour ? look.colour : colour;
        }
    }
    const Shape shape = make();
    // The dark disc of 63 under the coloured one of 58 leaves a dark rim outside the badge. The
    // colour comes from the skill's element alone; the kind decides only the silhouette.
    if (skill.hero) {
        const vec4 element = ElementColour(skill.element);
        p.Fill(Circle({64, 64}, 63), Hex(0x141B26));
        p.FillGradient(Circle({64, 64}, 58), Shade(element, 0.75f), Shade(element, 0.4f), 6, 122);
        p.Outline(Circle({64, 64}, 58), 4.0f, Shade(element, 1.2f));
        // Drawn at 80 % around the middle so the round frame keeps a margin.
        p.Icon([shape](vec2 q) { return shape((q - vec2(64)) / 0.8f + vec2(64)) * 0.8f; },
               Hex(0xF4F1E8), 4.0f);
        return;
    }
    const Shape frame = RoundedBox({64, 64}, {62, 62}, 22);
    p.Fill(frame, Hex(0x141B26));
    p.FillGradient(RoundedBox({64, 64}, {57, 57}, 18), Hex(0x3A4860), Hex(0x2A3547), 7, 121);
    p.Outline(RoundedBox({64, 64}, {57, 57}, 18), 4.0f, Hex(0x5B6E90));
    // Scaled around (64, 64) to 0.78, slightly smaller than in the hero badge: a point at x 114 of
    // the shape appears at 103. The outer multiplication keeps the outline's width of 4 in picture
    // pixels.
    p.Icon([shape](vec2 q) { return shape((q - vec2(64)) / 0.78f + vec2(64)) * 0.78f; },
           Hex(colour), 4.0f);
}

void Skills(const ArtContext& context, std::vector<Artwork>& out) {
    for (const ArtContext::Skill& skill : context.skills) {
        // By the card's address ("icons/<Id>") and in the skills' own folder.
        for (const std::string& address :
             {"icons/" + skill.id + ".png", "icons/skill/" + skill.id + ".png"}) {
            // Copies the whole skill, strings included, so the draw function does not depend on
            // the context still existing when it runs.
            out.push_back({address, 128, 128, [skill](Paint& p) { SkillIcon(p, skill); }});
        }
    }
}

// --- effects: white, soft pictures the particles and the screen flashes take a tint from ------

// Layers of a faint fill, each a little smaller: a soft fall-off from the middle out.
void SoftLayers(Paint& p, const std::function<Shape(float)>& at, int layers, float alpha) {
    // Passes 0 first and stays below 1: with 14 layers the last value is 13/14, so a disc of 31
    // ends at a radius of about 2.2 and never reaches zero. The middle lies under every layer and
    // the rim only under the first, which makes the fall-off. More layers at the same alpha make
    // the middle denser.
    for (int i = 0; i < layers; ++i) {
        p.Fill(at(static_cast<float>(i) / static_cast<float>(layers)), vec4(1, 1, 1, alpha));
    }
}

void Effects(const ArtContext&, std::vector<Artwork>& out) {
    // A round soft dot: sparks of hits, bursts, confetti.
    out.push_back({"fx/disc.png", 64, 64, [](Paint& p) {
                       SoftLayers(
                           p,
                           [](float k) {
                               return Circle({32, 32}, 31.0f * (1.0f - k));
                           },
                           14, 0.16f);
                   }});
    // A four-pointed glint.
    out.push_back(
        {"fx/spark.png", 64, 64, [](Paint& p) {
             SoftLayers(
                 p,
                 [](float k) {
                     // The added 1 keeps the waist of the star from vanishing in the small layers:
                     // at the last value, 0.9, the points reach 3.1 and the waist is still 1.7
                     // wide from the centre.
                     return Star({32, 32}, 31.0f * (1.0f - k), 7.0f * (1.0f - k) + 1.0f, 4);
                 },
                 10, 0.22f);
         }});
    // A puff: a few overlapping soft rounds.
    out.push_back({"fx/smoke.png", 64, 64, [](Paint& p) {
                       SoftLayers(
                           p,
                           [](float k) {
                               // The three rounds shrink towards their own centres, not a common
                               // one, so the puff stays lumpy as the layers build up.
                               const float r = 1.0f - k;
                               return Union({Circle({26, 34}, 20.0f * r),
                                             Circle({40, 30}, 18.0f * r),
                                             Circle({33, 22}, 14.0f * r)});
                           },
                           12, 0.09f);
                   }});
    // The screen's edge glowing in towards a clear middle (a hit on the base, low health):
    // strong along the border, gone a sixth of the way in.
    out.push_back(
        {"fx/edge_glow.png", 128, 128, [](Paint& p) {
             // Captured by reference below, which holds because SoftLayers calls the function only
             // during this draw.
             const Shape all = RoundedBox({64, 64}, {64, 64}, 0.0f);
             SoftLayers(
                 p,
                 [&](float k) {
                     // The layers are frames of growing width. The inset is 1 at the start, about
                     // 8.8 at k 0.5 and 21 at the last layer. Growing faster than k crowds the
                     // thin frames at the border, so the glow is strongest there and thins out
                     // inwards.
                     const float inset = 1.0f + 22.0f * k * std::sqrt(k);
                     return Subtract(all, RoundedBox({64, 64}, {64 - inset, 64 - inset}, 14));
                 },
                 16, 0.15f);
         }});
}

}  // namespace

// The list is built once, on the first call, and stays alive until the program ends, so callers
// may keep the reference. Its rows hold only names and functions; nothing is listed or painted
// until a caller runs them with a context.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"interface", Interface}, {"rarity frames", Frames},    {"equipment", Equipment},
        {"marks", Marks},         {"backgrounds", Backgrounds}, {"shop", Shop},
        {"elements", Elements},   {"skills", Skills},           {"effects", Effects},
        {"app icon", AppIcon},
    };
    return families;
}

}  // namespace Art
