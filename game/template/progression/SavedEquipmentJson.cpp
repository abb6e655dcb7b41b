/*
 * Turns the hero map and the bag into JSON text and back. Both readers parse the text, check its
 * outer shape, decode it entry by entry into a local container and hand that over only at the end.
 * An entry that does not decode ends the read or, when the caller passes a list, goes there with
 * its place and raw value, from which the two unreadable writers make a text again.
 */
#include "game/template/progression/SavedEquipmentJson.h"

#include "engine/io/Json.h"

namespace TemplateSystems {

namespace {

using Engine::Json::Value;

}  // namespace

std::string SavedEquipmentJson::WriteHeroEquipment(const HeroEquipmentMap& heroes) {
    static const EquipmentHeroData kNewHero;
    Value j = Value::object();
    for (const auto& [id, hero] : heroes) {
        // A missing record is written as a new one, so the text always reads back.
        j[id] = Engine::Json::Encode(hero ? *hero : kNewHero);
    }
    return Engine::Json::ToText(j);
}

std::string SavedEquipmentJson::WriteBagEquipment(const std::vector<EquipmentItemRef>& bag) {
    return Engine::Json::ToText(bag);
}

std::optional<std::string> SavedEquipmentJson::ReadHeroEquipment(std::string_view text,
                                                                 HeroEquipmentMap& out,
                                                                 UnreadableEntries* unreadable) {
    Value json;
    std::string error;
    if (!Engine::Json::Parse(text, json, &error)) {
        return "not JSON: " + error;
    }
    if (!json.is_object()) {
        return "expected an object of heroes, found " + Engine::Json::Describe(json);
    }
    HeroEquipmentMap heroes;
    heroes.reserve(json.size());
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Every hero is a record: the writer never stores a missing one.
        auto hero = std::make_shared<EquipmentHeroData>();
        if (auto fault = Engine::Json::TryDecode(it.value(), *hero)) {
            // Copied into a string, because the fault lives only as long as this if statement.
            std::string what = fault->Inside(it.key()).what();
            if (!unreadable) {
                return what;
            }
            // Entries are appended and the list is not cleared here, so a caller that reuses one
            // keeps the earlier entries.
            unreadable->push_back({it.key(), std::move(what), it.value()});
            continue;
        }
        heroes.insert_or_assign(it.key(), std::move(hero));
    }
    // Replaces what the caller's map held, with no merging; an early return above leaves it as it
    // was.
    out = std::move(heroes);
    return std::nullopt;
}

std::optional<std::string> SavedEquipmentJson::ReadBagEquipment(std::string_view text,
                                                                std::vector<EquipmentItemRef>& out,
                                                                UnreadableEntries* unreadable) {
    Value json;
    std::string error;
    if (!Engine::Json::Parse(text, json, &error)) {
        return "not JSON: " + error;
    }
    if (!json.is_array()) {
        return "expected an array of items, found " + Engine::Json::Describe(json);
    }
    std::vector<EquipmentItemRef> bag;
    bag.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        EquipmentItemRef item;
        if (auto fault = Engine::Json::TryDecode(json[i], item)) {
            const std::string where = Engine::Json::IndexSegment(i);
            std::string what = fault->Inside(where).what();
            if (!unreadable) {
                return what;
            }
            unreadable->push_back({where, std::move(what), json[i]});
            continue;
        }
        // Later items close the gap of one left out: if [1] of three does not read, the old [2]
        // lands at index 1, while the list still says "[1]".
        bag.push_back(std::move(item));
    }
    out = std::move(bag);
    return std::nullopt;
}

std::string SavedEquipmentJson::WriteUnreadableHeroes(const UnreadableEntries& entries) {
    Value j = Value::object();
    for (const UnreadableEntry& e : entries) {
        // Keyed by the Id alone, so of two entries with the same Id the later one stays.
        j[e.where] = e.entry;
    }
    return Engine::Json::ToText(j);
}

std::string SavedEquipmentJson::WriteUnreadableBag(const UnreadableEntries& entries) {
    // Starts as an array, so that an empty list is still written as one.
    Value j = Value::array();
    for (const UnreadableEntry& e : entries) {
        j.push_back(e.entry);
    }
    return Engine::Json::ToText(j);
}

}  // namespace TemplateSystems
