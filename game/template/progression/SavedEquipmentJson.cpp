#include "game/template/progression/SavedEquipmentJson.h"

#include <cstdint>
#include <limits>

#include "engine/io/Json.h"

namespace TemplateSystems {

namespace {

using Json = Engine::Json::Value;

// A value that the writer could not have produced; names its JSON path.
struct ReadFault {
    std::string message;
};

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw ReadFault{"member `" + path + "`: " + problem};
}

std::string Dump(const Json& json) {
    // Bytes that are not UTF-8 are replaced rather than failing: an odd Id must not stop a save.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ItemToJson(const EquipmentItemRef& item) {
    if (!item) {
        return Json(nullptr);
    }
    Json j = Json::object();
    j["Id"] = item->Id;
    j["Level"] = item->Level;
    j["HP"] = item->HP;
    j["Damage"] = item->Damage;
    j["Rarity"] = static_cast<int32_t>(item->Rarity);
    return j;
}

Json HeroToJson(const EquipmentHeroData& hero) {
    Json equipment = Json::object();
    for (const auto& [slot, item] : hero.Equipment) {
        equipment[slot] = ItemToJson(item);
    }
    Json talents = Json::object();
    talents["LevelHP"] = hero.Talents.LevelHP;
    talents["LevelAttack"] = hero.Talents.LevelAttack;
    talents["LevelDefense"] = hero.Talents.LevelDefense;
    Json j = Json::object();
    j["Equipment"] = std::move(equipment);
    j["Talents"] = std::move(talents);
    return j;
}

std::string Join(const std::string& path, const std::string& member) {
    return path.empty() ? member : path + "." + member;
}

void ReadInt(const Json& object, const char* name, const std::string& path, int32_t& out) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return;  // the record's default
    }
    const std::string where = Join(path, name);
    if (it->is_number_unsigned()) {
        const auto n = it->get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            Fail(where, "integer " + std::to_string(n) + " is out of range");
        }
        out = static_cast<int32_t>(n);
    } else if (it->is_number_integer()) {
        const auto n = it->get<int64_t>();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
            Fail(where, "integer " + std::to_string(n) + " is out of range");
        }
        out = static_cast<int32_t>(n);
    } else {
        Fail(where, "expected an integer, found " + Engine::Json::Describe(*it));
    }
}

void ReadString(const Json& object, const char* name, const std::string& path, std::string& out) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return;
    }
    if (!it->is_string()) {
        Fail(Join(path, name), "expected a string, found " + Engine::Json::Describe(*it));
    }
    out = it->get<std::string>();
}

const Json* FindObject(const Json& object, const char* name, const std::string& path) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return nullptr;
    }
    if (!it->is_object()) {
        Fail(Join(path, name), "expected an object, found " + Engine::Json::Describe(*it));
    }
    return &*it;
}

EquipmentItemRef ItemFromJson(const Json& j, const std::string& path) {
    if (j.is_null()) {
        return nullptr;
    }
    if (!j.is_object()) {
        Fail(path, "expected an item object or null, found " + Engine::Json::Describe(j));
    }
    auto item = std::make_shared<EquipmentItemData>();
    ReadString(j, "Id", path, item->Id);
    ReadInt(j, "Level", path, item->Level);
    ReadInt(j, "HP", path, item->HP);
    ReadInt(j, "Damage", path, item->Damage);
    int32_t rarity = 0;
    ReadInt(j, "Rarity", path, rarity);
    if (rarity < 0 || rarity >= TypeRarityCount) {
        Fail(Join(path, "Rarity"), std::to_string(rarity) + " is not a rarity (0 to " +
                                       std::to_string(TypeRarityCount - 1) + ")");
    }
    item->Rarity = static_cast<TypeRarity>(rarity);
    return item;
}

EquipmentHeroRef HeroFromJson(const Json& j, const std::string& path) {
    if (!j.is_object()) {
        Fail(path, "expected a hero object, found " + Engine::Json::Describe(j));
    }
    auto hero = std::make_shared<EquipmentHeroData>();
    if (const Json* equipment = FindObject(j, "Equipment", path)) {
        for (auto it = equipment->begin(); it != equipment->end(); ++it) {
            hero->Equipment.insert_or_assign(
                it.key(), ItemFromJson(it.value(), Join(path, "Equipment." + it.key())));
        }
    }
    if (const Json* talents = FindObject(j, "Talents", path)) {
        const std::string where = Join(path, "Talents");
        ReadInt(*talents, "LevelHP", where, hero->Talents.LevelHP);
        ReadInt(*talents, "LevelAttack", where, hero->Talents.LevelAttack);
        ReadInt(*talents, "LevelDefense", where, hero->Talents.LevelDefense);
    }
    return hero;
}

}  // namespace

std::string SavedEquipmentJson::WriteHeroEquipment(const HeroEquipmentMap& heroes) {
    Json j = Json::object();
    for (const auto& [id, hero] : heroes) {
        // A missing record is written as a new one, so the text always reads back.
        j[id] = HeroToJson(hero ? *hero : EquipmentHeroData{});
    }
    return Dump(j);
}

std::string SavedEquipmentJson::WriteBagEquipment(const std::vector<EquipmentItemRef>& bag) {
    Json j = Json::array();
    for (const auto& item : bag) {
        j.push_back(ItemToJson(item));
    }
    return Dump(j);
}

std::optional<std::string> SavedEquipmentJson::ReadHeroEquipment(std::string_view text,
                                                                 HeroEquipmentMap& out) {
    Json json;
    std::string error;
    if (!Engine::Json::Parse(text, json, &error)) {
        return "not JSON: " + error;
    }
    if (!json.is_object()) {
        return "expected an object of heroes, found " + Engine::Json::Describe(json);
    }
    try {
        HeroEquipmentMap heroes;
        for (auto it = json.begin(); it != json.end(); ++it) {
            heroes.insert_or_assign(it.key(), HeroFromJson(it.value(), it.key()));
        }
        out = std::move(heroes);
        return std::nullopt;
    } catch (const ReadFault& fault) {
        return fault.message;
    }
}

std::optional<std::string> SavedEquipmentJson::ReadBagEquipment(
    std::string_view text, std::vector<EquipmentItemRef>& out) {
    Json json;
    std::string error;
    if (!Engine::Json::Parse(text, json, &error)) {
        return "not JSON: " + error;
    }
    if (!json.is_array()) {
        return "expected an array of items, found " + Engine::Json::Describe(json);
    }
    try {
        std::vector<EquipmentItemRef> bag;
        bag.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            bag.push_back(ItemFromJson(json[i], "[" + std::to_string(i) + "]"));
        }
        out = std::move(bag);
        return std::nullopt;
    } catch (const ReadFault& fault) {
        return fault.message;
    }
}

}  // namespace TemplateSystems
