#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/art/Paint.h"

namespace Art {

// One generated picture: where it goes under the asset folder, its size and how it is drawn.
struct Artwork {
    std::string address;
    int width = 128;
    int height = 128;
    std::function<void(Paint&)> draw;
};

// What the families read from the authored content.
struct ArtContext {
    // Every equipment family once: its type band (the first two digits of its Ids), its image
    // id (the last two) and its name, in table order.
    struct EquipmentFamily {
        int band = 10;
        std::string imageId;
        std::string name;
    };
    std::vector<EquipmentFamily> equipment;
    // Every chapter's menu picture: its sky (top and horizon) and ground, as 0xRRGGBB, in
    // chapter order; five night skies when levels.json gives none.
    struct ChapterLook {
        unsigned skyTop = 0x1B2433;
        unsigned skyHorizon = 0x3B5070;
        unsigned ground = 0x2F4A2A;
    };
    std::vector<ChapterLook> chapters;
    int shopItems = 9;
    // Every skill once, in table order: its Id and what picks its silhouette (the summoned
    // hero's type and element for a hero skill, the raised stat for a passive one).
    struct Skill {
        std::string id;
        bool hero = false;
        std::string kind;
        std::string element = "None";
    };
    std::vector<Skill> skills;
};

// A family of pictures sharing a look. Adding a family (skill icons, element icons...) is one
// more row in Families(): a name and a function listing its pictures.
struct Family {
    const char* name;
    std::function<void(const ArtContext&, std::vector<Artwork>&)> list;
};

const std::vector<Family>& Families();

}  // namespace Art
