/*
 * Stores named values in one flat list searched linearly by name and kind together, with every
 * setter going through Slot and every lookup through Find.
 */
#include "engine/media/PropertyBlock.h"

#include <algorithm>

namespace Engine {

// A name holds one value of each kind at most; blocks are small, so a flat list is fastest.
PropertyBlock::Entry& PropertyBlock::Slot(std::string_view name, Kind kind) {
    // Kind is part of the key, so setting a float under a name that already holds a colour adds a
    // second entry and leaves the colour alone.
    for (Entry& e : entries_) {
        if (e.kind == kind && e.name == name) {
            return e;
        }
    }
    // The returned reference points into the vector, so it must be used before another entry is
    // added.
    Entry& e = entries_.emplace_back();
    e.name = std::string(name);
    e.kind = kind;
    return e;
}

const PropertyBlock::Entry* PropertyBlock::Find(std::string_view name, Kind kind) const {
    for (const Entry& e : entries_) {
        if (e.kind == kind && e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

void PropertyBlock::SetColor(std::string_view name, glm::vec4 color) {
    Slot(name, Kind::Color).color = color;
}

void PropertyBlock::SetFloat(std::string_view name, float value) {
    Slot(name, Kind::Float).number = value;
}

void PropertyBlock::SetTexture(std::string_view name, TextureRef texture) {
    Slot(name, Kind::Texture).texture = std::move(texture);
}

// On a miss `out` is left untouched, so a caller can load it with a default first.
bool PropertyBlock::GetColor(std::string_view name, glm::vec4& out) const {
    if (const Entry* e = Find(name, Kind::Color)) {
        out = e->color;
        return true;
    }
    return false;
}

bool PropertyBlock::GetFloat(std::string_view name, float& out) const {
    if (const Entry* e = Find(name, Kind::Float)) {
        out = e->number;
        return true;
    }
    return false;
}

TextureRef PropertyBlock::GetTexture(std::string_view name) const {
    const Entry* e = Find(name, Kind::Texture);
    // Null can also mean an entry that was set to a null texture; HasTexture tells the two apart.
    return e ? e->texture : nullptr;
}

bool PropertyBlock::HasColor(std::string_view name) const {
    return Find(name, Kind::Color) != nullptr;
}
bool PropertyBlock::HasFloat(std::string_view name) const {
    return Find(name, Kind::Float) != nullptr;
}
bool PropertyBlock::HasTexture(std::string_view name) const {
    return Find(name, Kind::Texture) != nullptr;
}

void PropertyBlock::Remove(std::string_view name) {
    // Matches by name alone, so the colour, float and texture under it all go.
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
}

}  // namespace Engine
