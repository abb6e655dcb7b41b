/*
 * Takes equipment Ids apart and builds them by character position. The optional-returning methods
 * test IsWellFormed before touching a character, because Digits and the writes into the copied
 * text check no bounds themselves; SlotOf works on the plain number that Number yields.
 */
#include "game/template/progression/ItemId.h"

#include <algorithm>

namespace TemplateSystems {

namespace {
// Needs from + count within id and digits there: from 2, count 2 of "110302" gives 0 * 10 + 0,
// then 0 * 10 + 3 = 3.
int Digits(std::string_view id, size_t from, size_t count) {
    int n = 0;
    for (size_t i = from; i < from + count; ++i) {
        n = n * 10 + (id[i] - '0');
    }
    return n;
}
}  // namespace

bool ItemId::IsWellFormed(std::string_view id) {
    return id.size() == 6 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> ItemId::Number(std::string_view id) {
    if (!IsWellFormed(id)) {
        return std::nullopt;
    }
    return Digits(id, 0, 6);
}

std::optional<int> ItemId::TypeBand(std::string_view id) {
    if (!IsWellFormed(id)) {
        return std::nullopt;
    }
    return Digits(id, 0, 2);
}

std::optional<int> ItemId::RarityStep(std::string_view id) {
    if (!IsWellFormed(id)) {
        return std::nullopt;
    }
    return Digits(id, 2, 2);
}

TypeEquipment ItemId::SlotOf(int number) {
    if (number < 110000) {
        return TypeEquipment::SubWeapon;
    }
    if (number < 120000) {
        return TypeEquipment::Ring;
    }
    if (number < 130000) {
        return TypeEquipment::Necklace;
    }
    if (number < 140000) {
        return TypeEquipment::Shirt;
    }
    if (number < 150000) {
        return TypeEquipment::Hat;
    }
    if (number < 160000) {
        return TypeEquipment::Gloves;
    }
    return TypeEquipment::SubWeapon;
}

std::string ItemId::ImageId(std::string_view id) {
    if (id.size() < 2) {
        return {};
    }
    return std::string(id.substr(id.size() - 2));
}

// Overwrites only the RR pair, so slot band and image id stay: "100002" at step 1 becomes
// "100102", at step 10 "101002".
std::optional<std::string> ItemId::WithRarityStep(std::string_view id, int step) {
    if (!IsWellFormed(id) || step < 0 || step > 99) {
        return std::nullopt;
    }
    std::string next(id);
    next[2] = static_cast<char>('0' + step / 10);
    next[3] = static_cast<char>('0' + step % 10);
    return next;
}

}  // namespace TemplateSystems
