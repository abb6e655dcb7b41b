#include "game/template/progression/ProgressionContent.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/io/DataPaths.h"
#include "engine/io/Json.h"
#include "game/gameplay/characters/HeroeType.h"
#include "game/template/progression/ItemId.h"

namespace TemplateSystems {

namespace {

using Engine::ContentReport;
using Engine::Json::Value;

std::string Row(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

std::string RarityNames() {
    std::string names;
    for (int32_t i = 0; i < TypeRarityCount; ++i) {
        names += (i ? ", " : "") + std::string(ToString(static_cast<TypeRarity>(i)));
    }
    return names;
}

std::string SlotNames() {
    std::string names;
    for (int32_t i = 0; i < TypeEquipmentCount; ++i) {
        names += (i ? ", " : "") + std::string(ToString(static_cast<TypeEquipment>(i)));
    }
    return names;
}

// Reads the members of one authored row, reporting each fault and going on with the default.
class RowReader {
  public:
    RowReader(const Value& row, std::string file, std::string path, ContentReport& report,
              std::set<std::string> known)
        : row_(row), file_(std::move(file)), path_(std::move(path)), report_(report) {
        if (!row_.is_object()) {
            Fault(path_, "is " + Engine::Json::Describe(row_) + ", expected an object");
            return;
        }
        for (auto it = row_.begin(); it != row_.end(); ++it) {
            if (!known.count(it.key())) {
                Fault(Member(it.key()), "is not a member of this table");
            }
        }
    }

    int32_t Int(const char* name, bool required = true) {
        const Value* v = Find(name, required);
        if (!v) {
            return 0;
        }
        if (v->is_number_integer() || v->is_number_unsigned()) {
            if (v->is_number_unsigned()
                    ? v->get<uint64_t>() <= INT32_MAX
                    : (v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX)) {
                return static_cast<int32_t>(v->get<int64_t>());
            }
            Fault(Member(name), "is out of the 32-bit integer range");
            return 0;
        }
        Fault(Member(name), "is " + Engine::Json::Describe(*v) + ", expected an integer");
        return 0;
    }

    float Float(const char* name, bool required = false) {
        const Value* v = Find(name, required);
        if (!v) {
            return 0.0f;
        }
        if (!v->is_number()) {
            Fault(Member(name), "is " + Engine::Json::Describe(*v) + ", expected a number");
            return 0.0f;
        }
        const double d = v->get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Fault(Member(name), "is out of the float range");
            return 0.0f;
        }
        return static_cast<float>(d);
    }

    std::string String(const char* name, bool required = true) {
        const Value* v = Find(name, required);
        if (!v) {
            return {};
        }
        if (!v->is_string()) {
            Fault(Member(name), "is " + Engine::Json::Describe(*v) + ", expected a string");
            return {};
        }
        return v->get<std::string>();
    }

    TypeRarity Rarity(const char* name) {
        const std::string text = String(name);
        if (auto rarity = ParseTypeRarity(text)) {
            return *rarity;
        }
        if (Has(name) && row_[name].is_string()) {
            Fault(Member(name), "\"" + text + "\" is not a rarity (" + RarityNames() + ")");
        }
        return TypeRarity::Common;
    }

    TypeEquipment Slot(const char* name) {
        const std::string text = String(name);
        if (auto slot = ParseTypeEquipment(text)) {
            return *slot;
        }
        if (Has(name) && row_[name].is_string()) {
            Fault(Member(name), "\"" + text + "\" is not a slot type (" + SlotNames() + ")");
        }
        return TypeEquipment::SubWeapon;
    }

    const Value* Array(const char* name) {
        const Value* v = Find(name, true);
        if (v && !v->is_array()) {
            Fault(Member(name), "is " + Engine::Json::Describe(*v) + ", expected an array");
            return nullptr;
        }
        return v;
    }

    std::string Member(const std::string& name) const { return path_ + "." + name; }

  private:
    bool Has(const char* name) const { return row_.is_object() && row_.contains(name); }

    const Value* Find(const char* name, bool required) {
        if (!row_.is_object()) {
            return nullptr;
        }
        auto it = row_.find(name);
        if (it == row_.end()) {
            if (required) {
                Fault(Member(name), "is missing");
            }
            return nullptr;
        }
        return &*it;
    }

    void Fault(const std::string& path, const std::string& message) {
        report_.Add(file_, path, message);
    }

    const Value& row_;
    std::string file_;
    std::string path_;
    ContentReport& report_;
};

// Reads `file` and hands the array member `list` of its top object to `readRow` row by row.
template <class ReadRow>
bool ReadTable(const std::filesystem::path& contentDir, const char* file, const char* list,
               ContentReport& report, ReadRow readRow) {
    Value json;
    std::string error;
    if (!Engine::Json::ReadFile(contentDir / file, json, error)) {
        report.Add(file, "", error);
        return false;
    }
    if (!json.is_object()) {
        report.Add(file, "", "is " + Engine::Json::Describe(json) + ", expected an object");
        return false;
    }
    RowReader top(json, file, "", report, {list});
    const Value* rows = top.Array(list);
    if (!rows) {
        return false;
    }
    for (size_t i = 0; i < rows->size(); ++i) {
        readRow((*rows)[i], Row(list, i));
    }
    return true;
}

void ReadHeroes(const std::filesystem::path& dir, ContentReport& report, HerosInfoConfig& out) {
    const char* file = ProgressionContent::HEROS_INFO_FILE;
    ReadTable(dir, file, "Data", report, [&](const Value& row, const std::string& path) {
        RowReader r(row, file, path, report, {"Id", "Name", "HP", "Damage", "LevelUnlock"});
        HerosInfoData d;
        d.Id = r.String("Id");
        d.Name = r.String("Name");
        d.HP = r.Int("HP");
        d.Damage = r.Int("Damage");
        d.LevelUnlock = r.Int("LevelUnlock");
        out.Data.push_back(std::move(d));
    });
}

void ReadEquipment(const std::filesystem::path& dir, ContentReport& report,
                   EquipmentInfoConfig& out) {
    const char* file = ProgressionContent::EQUIPMENT_FILE;
    ReadTable(dir, file, "Data", report, [&](const Value& row, const std::string& path) {
        RowReader r(
            row, file, path, report,
            {"ID", "Name", "Type", "Rarity", "BasePrice", "Damage", "HP", "Description",
             "BonusDamage", "BonusAtkRate", "BonusAtkRange", "BonusCritChance", "BonusCritDamage",
             "BonusResourceGenerate", "BonusBulletSpd", "BonusReduceDmgFromMob",
             "BonusReduceCooldown", "BonusGoldFromBattle", "BonusMaxHP"});
        EquipmentInfData d;
        d.ID = r.String("ID");
        d.Name = r.String("Name");
        d.Type = r.Slot("Type");
        d.Rarity = r.Rarity("Rarity");
        d.BasePrice = r.Int("BasePrice", false);
        d.Damage = r.Int("Damage");
        d.HP = r.Int("HP");
        d.Description = r.String("Description", false);
        d.BonusDamage = r.Float("BonusDamage");
        d.BonusAtkRate = r.Float("BonusAtkRate");
        d.BonusAtkRange = r.Float("BonusAtkRange");
        d.BonusCritChance = r.Float("BonusCritChance");
        d.BonusCritDamage = r.Float("BonusCritDamage");
        d.BonusResourceGenerate = r.Float("BonusResourceGenerate");
        d.BonusBulletSpd = r.Float("BonusBulletSpd");
        d.BonusReduceDmgFromMob = r.Float("BonusReduceDmgFromMob");
        d.BonusReduceCooldown = r.Float("BonusReduceCooldown");
        d.BonusGoldFromBattle = r.Float("BonusGoldFromBattle");
        d.BonusMaxHP = r.Float("BonusMaxHP");
        out.Data.push_back(std::move(d));
    });
}

void ReadUpgradeCosts(const std::filesystem::path& dir, ContentReport& report,
                      UpgradeCostInfoConfig& out) {
    const char* file = ProgressionContent::UPGRADE_COST_FILE;
    ReadTable(dir, file, "Data", report, [&](const Value& row, const std::string& path) {
        RowReader r(row, file, path, report, {"Level", "Coin"});
        UpgradeCostData d;
        d.Level = r.Int("Level");
        d.Coin = r.Int("Coin");
        out.Data.push_back(d);
    });
}

void ReadRankUps(const std::filesystem::path& dir, ContentReport& report,
                 RankUpBonusInfoConfig& out) {
    const char* file = ProgressionContent::RANK_UP_FILE;
    ReadTable(dir, file, "Data", report, [&](const Value& row, const std::string& path) {
        RowReader r(
            row, file, path, report,
            {"Rarity", "UpgradeLvMax", "DamageLevelUp", "HPLevelUp", "DamageRankUp", "HPRankUp"});
        RankUpBonusInfoData d;
        d.Rarity = r.Rarity("Rarity");
        d.UpgradeLvMax = r.Int("UpgradeLvMax");
        d.DamageLevelUp = r.Int("DamageLevelUp", false);
        d.HPLevelUp = r.Int("HPLevelUp", false);
        d.DamageRankUp = r.Int("DamageRankUp");
        d.HPRankUp = r.Int("HPRankUp");
        out.Data.push_back(d);
    });
}

void ReadTalents(const std::filesystem::path& dir, ContentReport& report, TalentsInfoConfig& out) {
    const char* file = ProgressionContent::TALENTS_FILE;
    ReadTable(dir, file, "Data", report, [&](const Value& row, const std::string& path) {
        RowReader r(row, file, path, report, {"Level", "Gold", "HP", "Attack", "Defense"});
        TalentsInfoData d;
        d.Level = r.Int("Level");
        d.Gold = r.Int("Gold");
        d.HP = r.Int("HP");
        d.Attack = r.Int("Attack");
        d.Defense = r.Int("Defense");
        out.Data.push_back(d);
    });
}

void ReadColors(const std::filesystem::path& dir, ContentReport& report, RarityTypeColors& out) {
    const char* file = ProgressionContent::RARITY_COLORS_FILE;
    ReadTable(dir, file, "colorMapping", report, [&](const Value& row, const std::string& path) {
        RowReader r(row, file, path, report, {"type", "color"});
        RarityTypeColorPair pair;
        pair.type = r.Rarity("type");
        if (const Value* color = r.Array("color")) {
            if (color->size() != 4) {
                report.Add(file, r.Member("color"),
                           "has " + std::to_string(color->size()) +
                               " channels, expected 4 (red, green, blue, alpha)");
            }
            for (size_t c = 0; c < color->size() && c < 4; ++c) {
                if (!(*color)[c].is_number()) {
                    report.Add(file, r.Member("color") + "[" + std::to_string(c) + "]",
                               "is " + Engine::Json::Describe((*color)[c]) + ", expected a number");
                    continue;
                }
                pair.color[static_cast<int>(c)] = static_cast<float>((*color)[c].get<double>());
            }
        }
        out.colorMapping.push_back(pair);
    });
}

void Negative(ContentReport& report, const char* file, const std::string& row, const char* name,
              double value) {
    if (!(value >= 0.0)) {
        report.Add(file, row + "." + name, "must not be negative");
    }
}

void CheckHeroes(const HerosInfoConfig* table, ContentReport& report) {
    const char* file = ProgressionContent::HEROS_INFO_FILE;
    if (!table) {
        report.Add(file, "", "the hero table is missing");
        return;
    }
    std::set<std::string> ids;
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        const std::string row = Row("Data", i);
        if (d.Id.empty()) {
            report.Add(file, row + ".Id", "must not be empty");
        } else if (!ids.insert(d.Id).second) {
            report.Add(file, row + ".Id", "\"" + d.Id + "\" is used by an earlier row");
        }
        Negative(report, file, row, "HP", d.HP);
        Negative(report, file, row, "Damage", d.Damage);
        Negative(report, file, row, "LevelUnlock", d.LevelUnlock);
    }
    // One row per hero kind; a kind's row is its value in decimal, the main hero "0".
    for (int32_t kind = 0; kind < Korvex::HeroeTypeCount; ++kind) {
        if (!ids.count(std::to_string(kind))) {
            report.Add(file, "Data",
                       "no row with Id \"" + std::to_string(kind) + "\" (hero kind " +
                           std::to_string(kind) + ")");
        }
    }
}

void CheckEquipment(const EquipmentInfoConfig* table, ContentReport& report) {
    const char* file = ProgressionContent::EQUIPMENT_FILE;
    if (!table) {
        report.Add(file, "", "the equipment table is missing");
        return;
    }
    std::map<std::string, size_t> byId;
    std::map<std::string, std::string> nameOfFamily;  // TT+II -> Name
    std::map<std::string, std::string> familyOfName;  // Name -> TT+II
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        const std::string row = Row("Data", i);
        if (!ItemId::IsWellFormed(d.ID)) {
            report.Add(file, row + ".ID", "\"" + d.ID + "\" is not six decimal digits TTRRII");
        } else {
            const int band = *ItemId::TypeBand(d.ID);
            const int step = *ItemId::RarityStep(d.ID);
            if (band < 10 || band > 15) {
                report.Add(file, row + ".ID",
                           "type band " + d.ID.substr(0, 2) + " is not one of 10 to 15");
            } else if (ItemId::SlotOf(*ItemId::Number(d.ID)) != d.Type) {
                report.Add(file, row + ".Type",
                           std::string(ToString(d.Type)) + " does not match the type band " +
                               d.ID.substr(0, 2) + " of the Id (" +
                               std::string(ToString(ItemId::SlotOf(*ItemId::Number(d.ID)))) + ")");
            }
            if (step != static_cast<int>(d.Rarity)) {
                report.Add(file, row + ".Rarity",
                           std::string(ToString(d.Rarity)) + " does not match the rarity step " +
                               d.ID.substr(2, 2) + " of the Id");
            }
            if (!byId.emplace(d.ID, i).second) {
                report.Add(file, row + ".ID", "\"" + d.ID + "\" is used by an earlier row");
            }
            if (d.Name.empty()) {
                report.Add(file, row + ".Name", "must not be empty");
            } else {
                // A family is one Name and one TT..II; the family rules go by Name, merging by Id.
                const std::string family = d.ID.substr(0, 2) + ".." + d.ID.substr(4, 2);
                auto [n, newFamily] = nameOfFamily.emplace(family, d.Name);
                if (!newFamily && n->second != d.Name) {
                    report.Add(file, row + ".Name",
                               "\"" + d.Name + "\" differs from \"" + n->second +
                                   "\", the name of the other grades of Id family " + family);
                }
                auto [f, newName] = familyOfName.emplace(d.Name, family);
                if (!newName && f->second != family) {
                    report.Add(file, row + ".Name",
                               "\"" + d.Name + "\" is already the name of Id family " + f->second);
                }
            }
        }
        Negative(report, file, row, "BasePrice", d.BasePrice);
        Negative(report, file, row, "Damage", d.Damage);
        Negative(report, file, row, "HP", d.HP);
        for (int32_t b = 0; b < TypeBonusCount; ++b) {
            const auto bonus = static_cast<TypeBonus>(b);
            const std::string name(ToString(bonus));
            Negative(report, file, row, name.c_str(), d.GetBonus(bonus));
        }
    }
    // Merging lifts an item one rarity step up to the highest rarity.
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        if (!ItemId::IsWellFormed(d.ID) || d.Rarity >= HighestRarity ||
            *ItemId::RarityStep(d.ID) != static_cast<int>(d.Rarity)) {
            continue;
        }
        const std::string next = *ItemId::WithRarityStep(d.ID, *ItemId::RarityStep(d.ID) + 1);
        if (!byId.count(next)) {
            report.Add(file, Row("Data", i) + ".ID",
                       "the next rarity step " + next + " of \"" + d.Name + "\" is missing");
        }
    }
    for (const char* gift : ProgressionContent::GIFT_GRADES) {
        if (!byId.count(gift)) {
            report.Add(file, "Data",
                       std::string("the first-run gift grade \"") + gift + "\" is missing");
        }
    }
}

void CheckRankUps(const RankUpBonusInfoConfig* table, ContentReport& report) {
    const char* file = ProgressionContent::RANK_UP_FILE;
    if (!table) {
        report.Add(file, "", "the rank-up table is missing");
        return;
    }
    std::set<TypeRarity> seen;
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        const std::string row = Row("Data", i);
        if (!seen.insert(d.Rarity).second) {
            report.Add(file, row + ".Rarity",
                       std::string(ToString(d.Rarity)) + " has an earlier row");
        }
        if (d.UpgradeLvMax < 1) {
            report.Add(file, row + ".UpgradeLvMax", "must be at least 1");
        }
        Negative(report, file, row, "DamageLevelUp", d.DamageLevelUp);
        Negative(report, file, row, "HPLevelUp", d.HPLevelUp);
        Negative(report, file, row, "DamageRankUp", d.DamageRankUp);
        Negative(report, file, row, "HPRankUp", d.HPRankUp);
    }
    for (int32_t r = 0; r < TypeRarityCount; ++r) {
        if (!seen.count(static_cast<TypeRarity>(r))) {
            report.Add(file, "Data",
                       "no row for " + std::string(ToString(static_cast<TypeRarity>(r))));
        }
    }
}

void CheckUpgradeCosts(const UpgradeCostInfoConfig* table, const RankUpBonusInfoConfig* rankUps,
                       ContentReport& report) {
    const char* file = ProgressionContent::UPGRADE_COST_FILE;
    if (!table) {
        report.Add(file, "", "the level-up price table is missing");
        return;
    }
    std::set<int32_t> levels;
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        const std::string row = Row("Data", i);
        if (d.Level < 1) {
            report.Add(file, row + ".Level", "must be at least 1");
        } else if (!levels.insert(d.Level).second) {
            report.Add(file, row + ".Level", std::to_string(d.Level) + " has an earlier row");
        }
        Negative(report, file, row, "Coin", d.Coin);
    }
    // An item of shown level n below its rarity's limit buys level n + 1, so every level from
    // 2 up to the highest limit needs a price.
    int32_t highest = 1;
    if (rankUps) {
        for (const auto& r : rankUps->Data) {
            highest = std::max(highest, r.UpgradeLvMax);
        }
    }
    for (int32_t level = 2; level <= highest; ++level) {
        if (!levels.count(level)) {
            report.Add(file, "Data",
                       "no price for level " + std::to_string(level) +
                           " (items can be levelled up to " + std::to_string(highest) + ")");
        }
    }
}

void CheckTalents(const TalentsInfoConfig* table, ContentReport& report) {
    const char* file = ProgressionContent::TALENTS_FILE;
    if (!table) {
        report.Add(file, "", "the talent table is missing");
        return;
    }
    std::set<int32_t> levels;
    int32_t highest = 0;
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        const std::string row = Row("Data", i);
        if (d.Level < 1) {
            report.Add(file, row + ".Level", "must be at least 1");
        } else if (!levels.insert(d.Level).second) {
            report.Add(file, row + ".Level", std::to_string(d.Level) + " has an earlier row");
        } else {
            highest = std::max(highest, d.Level);
        }
        Negative(report, file, row, "Gold", d.Gold);
        Negative(report, file, row, "HP", d.HP);
        Negative(report, file, row, "Attack", d.Attack);
        Negative(report, file, row, "Defense", d.Defense);
    }
    if (levels.empty()) {
        report.Add(file, "Data", "needs rows from level 1 upward");
    }
    for (int32_t level = 1; level < highest; ++level) {
        if (!levels.count(level)) {
            report.Add(file, "Data", "no row for level " + std::to_string(level));
        }
    }
}

void CheckColors(const RarityTypeColors* table, ContentReport& report) {
    const char* file = ProgressionContent::RARITY_COLORS_FILE;
    if (!table) {
        report.Add(file, "", "the rarity colours are missing");
        return;
    }
    std::set<TypeRarity> seen;
    for (size_t i = 0; i < table->colorMapping.size(); ++i) {
        const auto& pair = table->colorMapping[i];
        const std::string row = Row("colorMapping", i);
        if (!seen.insert(pair.type).second) {
            report.Add(file, row + ".type",
                       std::string(ToString(pair.type)) + " has an earlier colour");
        }
        for (int c = 0; c < 4; ++c) {
            if (!(pair.color[c] >= 0.0f && pair.color[c] <= 1.0f)) {
                report.Add(file, row + ".color[" + std::to_string(c) + "]", "must lie in 0..1");
            }
        }
    }
    for (int32_t r = 0; r < TypeRarityCount; ++r) {
        if (!seen.count(static_cast<TypeRarity>(r))) {
            report.Add(file, "colorMapping",
                       "no colour for " + std::string(ToString(static_cast<TypeRarity>(r))));
        }
    }
}

}  // namespace

ProgressionTables ProgressionContent::Load(const std::filesystem::path& contentDir,
                                           ContentReport& report) {
    ProgressionTables tables;
    tables.herosInfoData = std::make_shared<HerosInfoConfig>();
    tables.equipmentInfoData = std::make_shared<EquipmentInfoConfig>();
    tables.rarityTypeColorsData = std::make_shared<RarityTypeColors>();
    tables.upgradeCostInfoConfigData = std::make_shared<UpgradeCostInfoConfig>();
    tables.rankUpBonusInfoConfigData = std::make_shared<RankUpBonusInfoConfig>();
    tables.talentsInfoData = std::make_shared<TalentsInfoConfig>();

    const size_t before = report.Faults().size();
    ReadHeroes(contentDir, report, *tables.herosInfoData);
    ReadEquipment(contentDir, report, *tables.equipmentInfoData);
    ReadUpgradeCosts(contentDir, report, *tables.upgradeCostInfoConfigData);
    ReadRankUps(contentDir, report, *tables.rankUpBonusInfoConfigData);
    ReadTalents(contentDir, report, *tables.talentsInfoData);
    ReadColors(contentDir, report, *tables.rarityTypeColorsData);
    // Rows that could not be read would only add follow-up faults; check what was read well.
    if (report.Faults().size() == before) {
        Check(tables, report);
    }
    return tables;
}

ProgressionTables ProgressionContent::Load(ContentReport& report) {
    return Load(Engine::DataPaths::ContentDir(), report);
}

void ProgressionContent::Check(const ProgressionTables& tables, ContentReport& report) {
    CheckHeroes(tables.herosInfoData.get(), report);
    CheckEquipment(tables.equipmentInfoData.get(), report);
    CheckRankUps(tables.rankUpBonusInfoConfigData.get(), report);
    CheckUpgradeCosts(tables.upgradeCostInfoConfigData.get(),
                      tables.rankUpBonusInfoConfigData.get(), report);
    CheckTalents(tables.talentsInfoData.get(), report);
    CheckColors(tables.rarityTypeColorsData.get(), report);
}

}  // namespace TemplateSystems
