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
                                                                 HeroEquipmentMap& out) {
    Value json;
    std::string error;
    if (!Engine::Json::Parse(text, json, &error)) {
        return "not JSON: " + error;
    }
    if (!json.is_object()) {
        return "expected an object of heroes, found " + Engine::Json::Describe(json);
    }
    HeroEquipmentMap heroes;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Every hero is a record: the writer never stores a missing one.
        auto hero = std::make_shared<EquipmentHeroData>();
        if (auto fault = Engine::Json::TryDecode(it.value(), *hero)) {
            return fault->Inside(it.key()).what();
        }
        heroes.insert_or_assign(it.key(), std::move(hero));
    }
    out = std::move(heroes);
    return std::nullopt;
}

std::optional<std::string> SavedEquipmentJson::ReadBagEquipment(
    std::string_view text, std::vector<EquipmentItemRef>& out) {
    Value json;
    std::string error;
    if (!Engine::Json::Parse(text, json, &error)) {
        return "not JSON: " + error;
    }
    if (!json.is_array()) {
        return "expected an array of items, found " + Engine::Json::Describe(json);
    }
    if (auto fault = Engine::Json::TryDecode(json, out)) {
        return fault->what();
    }
    return std::nullopt;
}

}  // namespace TemplateSystems
