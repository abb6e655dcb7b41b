/*
 * Fills the six progression tables from their JSON files, then checks them within and across rows,
 * adding each fault to a report and carrying on. Every table has a Read function that hands a row
 * reader to ReadTable, which tells from the growth of the fault list whether the file read
 * cleanly. ReadWell carries those answers to CheckRead, which picks the Check functions to run.
 * Checking starts after reading because prices are judged against the rank-up limits. LoadOne
 * takes the same path for a single table, while Check runs every check on finished tables without
 * that filter.
 */
#include "game/template/progression/ProgressionContent.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/DataPaths.h"
#include "engine/io/Json.h"
#include "game/gameplay/characters/HeroeType.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/ContentValue.h"
#include "game/template/progression/ItemId.h"

namespace TemplateSystems {

namespace {

using Engine::ContentReport;
using Korvex::ContentLoad;
using Korvex::ContentObject;
using Korvex::ContentValue;

// Item and talent levels are counted one by one (prices, rows): far above any real table.
constexpr int32_t kHighestLevel = 1000;

// Levels in [from, to] that `present` lacks, as "level 3" or "levels 3, 5 to 9" (at most a few
// runs named); empty when none is missing.
std::string MissingLevels(const std::set<int32_t>& present, int32_t from, int32_t to) {
    constexpr int kRunsNamed = 10;
    std::vector<std::pair<int32_t, int32_t>> runs;
    // Walks the whole range, so callers keep `to` at or below kHighestLevel. With `to` below
    // `from` nothing is visited and the result is empty.
    for (int32_t level = from; level <= to; ++level) {
        if (present.count(level)) {
            continue;
        }
        // A missing level right after the last run extends it, otherwise a new run starts: with 1,
        // 2 and 4 present in 1..9, the runs are 3..3 and 5..9.
        if (!runs.empty() && runs.back().second == level - 1) {
            runs.back().second = level;
        } else {
            runs.emplace_back(level, level);
        }
    }
    if (runs.empty()) {
        return {};
    }
    // The singular is used only for one run of one level; a single run such as 5..9 still reads
    // "levels 5 to 9".
    std::string text = runs.size() == 1 && runs[0].first == runs[0].second ? "level " : "levels ";
    for (size_t i = 0; i < runs.size() && i < kRunsNamed; ++i) {
        text += i > 0 ? ", " : "";
        text += std::to_string(runs[i].first);
        if (runs[i].second != runs[i].first) {
            text += " to " + std::to_string(runs[i].second);
        }
    }
    // Counts runs, not levels: with 12 runs, ten are named and the text ends in " and 2 more
    // runs".
    if (runs.size() > kRunsNamed) {
        text += " and " + std::to_string(runs.size() - kRunsNamed) + " more runs";
    }
    return text;
}

// The path of row i in array `list`, built with the Json helpers. The checks append ".Member" to
// it.
std::string Row(const char* list, size_t i) {
    return Engine::Json::JoinPath(list, Engine::Json::IndexSegment(i));
}

// Reads the top object of `file` and hands every element of its array member `list` to
// `readRow`. Returns whether the file read without a fault.
template <class ReadRow>
bool ReadTable(ContentLoad& load, const char* file, const char* list, ReadRow readRow) {
    // The report may already hold faults of earlier files, so a clean read is told by an unchanged
    // count, not by an empty report.
    const size_t before = load.Report().Faults().size();
    load.ReadFile(file, [&](const ContentValue& root) {
        ContentObject top(root);
        if (auto rows = top.Required(list)) {
            for (const ContentValue& row : rows->Elements()) {
                ContentObject members(row);
                // The row reader takes its members before End is called on the row; a new row
                // reader need not call End itself.
                readRow(members);
                members.End();
            }
        }
        top.End();
    });
    return load.Report().Faults().size() == before;
}

// Like the other row readers, appends a row without looking at how its reads went, so a row may
// hold default values. ReadTable's result tells the caller whether to trust the rows enough to
// check them.
bool ReadHeroes(ContentLoad& load, HerosInfoConfig& out) {
    return ReadTable(load, ProgressionContent::HEROS_INFO_FILE, "Data", [&](ContentObject& r) {
        HerosInfoData d;
        r.ReadRequired("Id", d.Id);
        r.ReadRequired("Name", d.Name);
        r.ReadRequired("HP", d.HP);
        r.ReadRequired("Damage", d.Damage);
        r.ReadRequired("LevelUnlock", d.LevelUnlock);
        out.Data.push_back(std::move(d));
    });
}

// Members taken with Read instead of ReadRequired keep the defaults of EquipmentInfData when a row
// leaves them out, so a grade needs to list only the bonuses it has.
bool ReadEquipment(ContentLoad& load, EquipmentInfoConfig& out) {
    return ReadTable(load, ProgressionContent::EQUIPMENT_FILE, "Data", [&](ContentObject& r) {
        EquipmentInfData d;
        r.ReadRequired("ID", d.ID);
        r.ReadRequired("Name", d.Name);
        r.ReadRequired("Type", d.Type);
        r.ReadRequired("Rarity", d.Rarity);
        r.Read("BasePrice", d.BasePrice);
        r.ReadRequired("Damage", d.Damage);
        r.ReadRequired("HP", d.HP);
        r.Read("Description", d.Description);
        r.Read("BonusDamage", d.BonusDamage);
        r.Read("BonusAtkRate", d.BonusAtkRate);
        r.Read("BonusAtkRange", d.BonusAtkRange);
        r.Read("BonusCritChance", d.BonusCritChance);
        r.Read("BonusCritDamage", d.BonusCritDamage);
        r.Read("BonusResourceGenerate", d.BonusResourceGenerate);
        r.Read("BonusBulletSpd", d.BonusBulletSpd);
        r.Read("BonusReduceDmgFromMob", d.BonusReduceDmgFromMob);
        r.Read("BonusReduceCooldown", d.BonusReduceCooldown);
        r.Read("BonusGoldFromBattle", d.BonusGoldFromBattle);
        r.Read("BonusMaxHP", d.BonusMaxHP);
        out.Data.push_back(std::move(d));
    });
}

bool ReadUpgradeCosts(ContentLoad& load, UpgradeCostInfoConfig& out) {
    return ReadTable(load, ProgressionContent::UPGRADE_COST_FILE, "Data", [&](ContentObject& r) {
        UpgradeCostData d;
        r.ReadRequired("Level", d.Level);
        r.ReadRequired("Coin", d.Coin);
        out.Data.push_back(d);
    });
}

bool ReadRankUps(ContentLoad& load, RankUpBonusInfoConfig& out) {
    return ReadTable(load, ProgressionContent::RANK_UP_FILE, "Data", [&](ContentObject& r) {
        RankUpBonusInfoData d;
        r.ReadRequired("Rarity", d.Rarity);
        r.ReadRequired("UpgradeLvMax", d.UpgradeLvMax);
        r.Read("DamageLevelUp", d.DamageLevelUp);
        r.Read("HPLevelUp", d.HPLevelUp);
        r.ReadRequired("DamageRankUp", d.DamageRankUp);
        r.ReadRequired("HPRankUp", d.HPRankUp);
        out.Data.push_back(d);
    });
}

bool ReadTalents(ContentLoad& load, TalentsInfoConfig& out) {
    return ReadTable(load, ProgressionContent::TALENTS_FILE, "Data", [&](ContentObject& r) {
        TalentsInfoData d;
        r.ReadRequired("Level", d.Level);
        r.ReadRequired("Gold", d.Gold);
        r.ReadRequired("HP", d.HP);
        r.ReadRequired("Attack", d.Attack);
        r.ReadRequired("Defense", d.Defense);
        out.Data.push_back(d);
    });
}

// The array here is "colorMapping" and not "Data"; CheckColors builds its fault paths with the
// same name.
bool ReadColors(ContentLoad& load, RarityTypeColors& out) {
    return ReadTable(load, ProgressionContent::RARITY_COLORS_FILE, "colorMapping",
                     [&](ContentObject& r) {
                         RarityTypeColorPair pair;
                         r.ReadRequired("type", pair.type);
                         r.ReadRequired("color", pair.color);
                         out.colorMapping.push_back(pair);
                     });
}

void Negative(ContentReport& report, const char* file, const std::string& row, const char* name,
              double value) {
    // Written as a negated >= so that NaN, which fails every comparison, is reported as well; a
    // plain value < 0 would let it through. Zero passes.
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
    // Holds the non-empty Ids seen so far. It serves twice: to find repeats while walking the
    // rows, and afterwards to find hero kinds without a row.
    std::set<std::string> ids;
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        const std::string row = Row("Data", i);
        // An empty Id is kept out of the set, so several empty ones are each reported as empty and
        // not as repeats.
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
        // The match is on exact text: a row with Id "00" does not stand in for kind 0. Rows whose
        // Id belongs to no kind are accepted.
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
    // Filled by the first pass with every well-formed ID; the merge and gift checks below look
    // grades up in it.
    std::map<std::string, size_t> byId;
    std::map<std::string, std::string> nameOfFamily;  // TT+II -> Name
    std::map<std::string, std::string> familyOfName;  // Name -> TT+II
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        const std::string row = Row("Data", i);
        // The form comes first because everything in the else branch dereferences ItemId's
        // optionals and cuts the ID at fixed positions, which holds only for six digits. A
        // malformed ID gets this one fault and takes no part in the family, merge or gift checks.
        if (!ItemId::IsWellFormed(d.ID)) {
            report.Add(file, row + ".ID", "\"" + d.ID + "\" is not six decimal digits TTRRII");
        } else {
            const int band = *ItemId::TypeBand(d.ID);
            const int step = *ItemId::RarityStep(d.ID);
            // Must be tested before SlotOf, which answers SubWeapon for numbers outside the known
            // bands: "160001" with Type SubWeapon would otherwise pass as matching.
            if (band < 10 || band > 15) {
                report.Add(file, row + ".ID",
                           "type band " + d.ID.substr(0, 2) + " is not one of 10 to 15");
            } else if (ItemId::SlotOf(*ItemId::Number(d.ID)) != d.Type) {
                report.Add(file, row + ".Type",
                           std::string(ToString(d.Type)) + " does not match the type band " +
                               d.ID.substr(0, 2) + " of the Id (" +
                               std::string(ToString(ItemId::SlotOf(*ItemId::Number(d.ID)))) + ")");
            }
            // Compares the RR digits with the enum's numeric value: "110302" has step 3 and needs
            // the rarity whose value is 3. Reordering the rarities would therefore put the
            // authored Ids out of step.
            if (step != static_cast<int>(d.Rarity)) {
                report.Add(file, row + ".Rarity",
                           std::string(ToString(d.Rarity)) + " does not match the rarity step " +
                               d.ID.substr(2, 2) + " of the Id");
            }
            // emplace leaves the first entry in place, so the fault falls on the later row, the
            // one a first-match lookup would not reach.
            if (!byId.emplace(d.ID, i).second) {
                report.Add(file, row + ".ID", "\"" + d.ID + "\" is used by an earlier row");
            }
            if (d.Name.empty()) {
                report.Add(file, row + ".Name", "must not be empty");
            } else {
                // A family is one Name and one TT..II; the family rules go by Name, merging by Id.
                const std::string family = d.ID.substr(0, 2) + ".." + d.ID.substr(4, 2);
                // The first row of a family sets the name that later rows are held to. "110002"
                // and "110302" share family "11..02" and so must share a Name.
                auto [n, newFamily] = nameOfFamily.emplace(family, d.Name);
                if (!newFamily && n->second != d.Name) {
                    report.Add(file, row + ".Name",
                               "\"" + d.Name + "\" differs from \"" + n->second +
                                   "\", the name of the other grades of Id family " + family);
                }
                // The opposite direction: one Name may not serve two families. Together the two
                // maps keep names and families one to one, so grouping by Name and stepping by Id
                // reach the same grades.
                auto [f, newName] = familyOfName.emplace(d.Name, family);
                if (!newName && f->second != family) {
                    report.Add(file, row + ".Name",
                               "\"" + d.Name + "\" is already the name of Id family " + f->second);
                }
            }
        }
        // Outside the ID branches, so the numbers are checked even in a row whose ID is malformed.
        Negative(report, file, row, "BasePrice", d.BasePrice);
        Negative(report, file, row, "Damage", d.Damage);
        Negative(report, file, row, "HP", d.HP);
        // Goes through the bonuses by enum value, so a new kind is covered once TypeBonusCount and
        // GetBonus know it. The enum's text doubles as the member name in the fault path.
        for (int32_t b = 0; b < TypeBonusCount; ++b) {
            const auto bonus = static_cast<TypeBonus>(b);
            const std::string name(ToString(bonus));
            Negative(report, file, row, name.c_str(), d.GetBonus(bonus));
        }
    }
    // Merging lifts an item one rarity step up to the highest rarity.
    for (size_t i = 0; i < table->Data.size(); ++i) {
        // A second pass, since rows may come in any order and the next grade may stand further
        // down; byId has to be complete first.
        const auto& d = table->Data[i];
        // The form test must stay first, as the last condition dereferences RarityStep. Rows whose
        // rarity and Id disagree already have a fault, and which grade should follow them is
        // unclear.
        if (!ItemId::IsWellFormed(d.ID) || d.Rarity >= HighestRarity ||
            *ItemId::RarityStep(d.ID) != static_cast<int>(d.Rarity)) {
            continue;
        }
        // Dereferencing is sound here: the ID is well formed and its step equals a rarity below
        // the highest, so the step plus one still fits two digits. "110302" asks for "110402".
        const std::string next = *ItemId::WithRarityStep(d.ID, *ItemId::RarityStep(d.ID) + 1);
        if (!byId.count(next)) {
            report.Add(file, Row("Data", i) + ".ID",
                       "the next rarity step " + next + " of \"" + d.Name + "\" is missing");
        }
    }
    // The gift grades are fixed in code, so the table must go on carrying these exact Ids whatever
    // else is changed in it.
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
    // Rarities that have a row, whatever the state of its numbers. A row with a bad limit thus
    // gets its own fault and is not reported as missing too.
    std::set<TypeRarity> seen;
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        const std::string row = Row("Data", i);
        if (!seen.insert(d.Rarity).second) {
            report.Add(file, row + ".Rarity",
                       std::string(ToString(d.Rarity)) + " has an earlier row");
        }
        // The upper bound matters beyond this table: CheckUpgradeCosts asks for a price for every
        // level up to the largest limit.
        if (d.UpgradeLvMax < 1 || d.UpgradeLvMax > kHighestLevel) {
            report.Add(file, row + ".UpgradeLvMax",
                       "must lie in 1.." + std::to_string(kHighestLevel) + ", found " +
                           std::to_string(d.UpgradeLvMax));
        }
        Negative(report, file, row, "DamageLevelUp", d.DamageLevelUp);
        Negative(report, file, row, "HPLevelUp", d.HPLevelUp);
        Negative(report, file, row, "DamageRankUp", d.DamageRankUp);
        Negative(report, file, row, "HPRankUp", d.HPRankUp);
    }
    // Relies on the rarities being numbered from 0 without gaps up to TypeRarityCount.
    for (int32_t r = 0; r < TypeRarityCount; ++r) {
        if (!seen.count(static_cast<TypeRarity>(r))) {
            report.Add(file, "Data",
                       "no row for " + std::string(ToString(static_cast<TypeRarity>(r))));
        }
    }
}

// Judges the prices against the rank-up limits. `rankUps` may be null: then no level is demanded
// and only the price rows themselves are checked.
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
        // A row for level 1 is accepted though nothing asks for it, since the search for gaps
        // starts at 2. Rows above the highest limit are accepted too.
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
            // Cut to kHighestLevel because Check comes here even when CheckRankUps has just
            // reported a limit as too high; a limit of 2000000 then costs a walk to 1000 and no
            // more.
            highest = std::max(highest, std::min(r.UpgradeLvMax, kHighestLevel));
        }
    }
    // With rank-up limits of 10 and 20 the prices for levels 2 to 20 must exist. If highest stays
    // at 1, the range 2..1 is empty and nothing is reported.
    if (const std::string missing = MissingLevels(levels, 2, highest); !missing.empty()) {
        report.Add(file, "Data",
                   "no price for " + missing + " (items can be levelled up to " +
                       std::to_string(highest) + ")");
    }
}

void CheckTalents(const TalentsInfoConfig* table, ContentReport& report) {
    const char* file = ProgressionContent::TALENTS_FILE;
    if (!table) {
        report.Add(file, "", "the talent table is missing");
        return;
    }
    std::set<int32_t> levels;
    // The table sets its own end: the highest accepted level. Only holes below it can be found,
    // not rows left off at the top.
    int32_t highest = 0;
    for (size_t i = 0; i < table->Data.size(); ++i) {
        const auto& d = table->Data[i];
        const std::string row = Row("Data", i);
        // An out-of-range level enters neither the set nor highest, so a mistyped 100000 brings
        // one fault instead of a long list of missing levels.
        if (d.Level < 1 || d.Level > kHighestLevel) {
            report.Add(file, row + ".Level",
                       "must lie in 1.." + std::to_string(kHighestLevel) + ", found " +
                           std::to_string(d.Level));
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
    // Needs a fault of its own: with no accepted level highest is 0, and the search for gaps over
    // 1..0 finds nothing. A table whose levels are all out of range ends up here as well.
    if (levels.empty()) {
        report.Add(file, "Data", "needs rows from level 1 upward");
    }
    // Levels 1, 2 and 5 give "no row for levels 3 to 4".
    if (const std::string missing = MissingLevels(levels, 1, highest); !missing.empty()) {
        report.Add(file, "Data", "no row for " + missing);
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
        // Each of the four components is checked and named on its own. The negated range test also
        // catches NaN.
        for (int c = 0; c < 4; ++c) {
            if (!(pair.color[c] >= 0.0f && pair.color[c] <= 1.0f)) {
                report.Add(file, row + ".color[" + std::to_string(c) + "]", "must lie in 0..1");
            }
        }
    }
    // A rarity whose colour is out of range still counts as present, so only those without a row
    // are named here.
    for (int32_t r = 0; r < TypeRarityCount; ++r) {
        if (!seen.count(static_cast<TypeRarity>(r))) {
            report.Add(file, "colorMapping",
                       "no colour for " + std::string(ToString(static_cast<TypeRarity>(r))));
        }
    }
}

}  // namespace

namespace {

// Which tables were read well: a table with rows that could not be read would only add
// follow-up faults, so only those are checked.
struct ReadWell {
    // Everything starts as well read, which suits Load, where each flag is then overwritten by its
    // Read function. LoadOne starts from all false instead, so that tables it does not touch stay
    // unchecked.
    bool heroes = true, equipment = true, costs = true, rankUps = true, talents = true,
         colors = true;
};

void CheckRead(const ProgressionTables& tables, const ReadWell& read, ContentReport& report) {
    if (read.heroes) {
        CheckHeroes(tables.herosInfoData.get(), report);
    }
    if (read.equipment) {
        CheckEquipment(tables.equipmentInfoData.get(), report);
    }
    if (read.rankUps) {
        CheckRankUps(tables.rankUpBonusInfoConfigData.get(), report);
    }
    // Needs both tables: with rank-up rows missing or half read, the highest limit would be wrong
    // and so would the list of missing prices. A bad rank-up file therefore leaves the prices
    // unchecked until it reads cleanly.
    if (read.costs && read.rankUps) {
        CheckUpgradeCosts(tables.upgradeCostInfoConfigData.get(),
                          tables.rankUpBonusInfoConfigData.get(), report);
    }
    if (read.talents) {
        CheckTalents(tables.talentsInfoData.get(), report);
    }
    if (read.colors) {
        CheckColors(tables.rarityTypeColorsData.get(), report);
    }
}

}  // namespace

// Creates all six tables up front, so the result holds no null pointer even when a file fails; a
// failed table is then empty or partly filled, and the report tells the caller so.
ProgressionTables ProgressionContent::Load(ContentLoad& load) {
    ProgressionTables tables;
    tables.herosInfoData = std::make_shared<HerosInfoConfig>();
    tables.equipmentInfoData = std::make_shared<EquipmentInfoConfig>();
    tables.rarityTypeColorsData = std::make_shared<RarityTypeColors>();
    tables.upgradeCostInfoConfigData = std::make_shared<UpgradeCostInfoConfig>();
    tables.rankUpBonusInfoConfigData = std::make_shared<RankUpBonusInfoConfig>();
    tables.talentsInfoData = std::make_shared<TalentsInfoConfig>();

    ReadWell read;
    read.heroes = ReadHeroes(load, *tables.herosInfoData);
    read.equipment = ReadEquipment(load, *tables.equipmentInfoData);
    read.costs = ReadUpgradeCosts(load, *tables.upgradeCostInfoConfigData);
    read.rankUps = ReadRankUps(load, *tables.rankUpBonusInfoConfigData);
    read.talents = ReadTalents(load, *tables.talentsInfoData);
    read.colors = ReadColors(load, *tables.rarityTypeColorsData);
    // Runs once all six files are read, so the order of the reads above has no bearing on the
    // checks that join two tables.
    CheckRead(tables, read, load.Report());
    return tables;
}

ProgressionTables ProgressionContent::LoadOne(ContentLoad& load, std::string_view file,
                                              const ProgressionTables& others) {
    // Copies the pointers, not the tables. The branches below put a fresh object in place of the
    // one being read instead of filling the old one, so whoever holds `others` keeps its rows
    // unchanged. A name that matches none of the six files reads and checks nothing and returns
    // the same tables.
    ProgressionTables tables = others;
    // Only the table read is checked (with its partner where prices meet rank-ups): the others
    // passed their checks when they were read.
    ReadWell check{false, false, false, false, false, false};
    if (file == HEROS_INFO_FILE) {
        tables.herosInfoData = std::make_shared<HerosInfoConfig>();
        check.heroes = ReadHeroes(load, *tables.herosInfoData);
    } else if (file == EQUIPMENT_FILE) {
        tables.equipmentInfoData = std::make_shared<EquipmentInfoConfig>();
        check.equipment = ReadEquipment(load, *tables.equipmentInfoData);
    } else if (file == UPGRADE_COST_FILE) {
        tables.upgradeCostInfoConfigData = std::make_shared<UpgradeCostInfoConfig>();
        check.costs = ReadUpgradeCosts(load, *tables.upgradeCostInfoConfigData);
        // The rank-up table was not read here; its flag only goes along with the prices so that
        // the pair can be checked together. A failed read leaves both false and no check runs.
        check.rankUps = check.costs;
    } else if (file == RANK_UP_FILE) {
        tables.rankUpBonusInfoConfigData = std::make_shared<RankUpBonusInfoConfig>();
        check.rankUps = ReadRankUps(load, *tables.rankUpBonusInfoConfigData);
        // New limits can ask for prices that the old ones did not, so CheckRead then runs both the
        // rank-up check and the price check. Raising a limit from 20 to 25 calls for prices for 21
        // to 25 in the shared price table.
        check.costs = check.rankUps;
    } else if (file == TALENTS_FILE) {
        tables.talentsInfoData = std::make_shared<TalentsInfoConfig>();
        check.talents = ReadTalents(load, *tables.talentsInfoData);
    } else if (file == RARITY_COLORS_FILE) {
        tables.rarityTypeColorsData = std::make_shared<RarityTypeColors>();
        check.colors = ReadColors(load, *tables.rarityTypeColorsData);
    }
    if (check.costs && check.rankUps && file == UPGRADE_COST_FILE) {
        // The rank-up rows were checked with their own file: only the prices against them.
        CheckUpgradeCosts(tables.upgradeCostInfoConfigData.get(),
                          tables.rankUpBonusInfoConfigData.get(), load.Report());
    } else {
        // Covers the other files and failed reads; after a failed read every flag is false and
        // this adds nothing to the faults of the read itself.
        CheckRead(tables, check, load.Report());
    }
    return tables;
}

// Uses a ContentLoad of its own that ends with the call, so files read here do not count as loaded
// for a later one. Callers that need that pass their own ContentLoad to the first overload.
ProgressionTables ProgressionContent::Load(const std::filesystem::path& contentDir,
                                           ContentReport& report) {
    ContentLoad load(contentDir, report);
    return Load(load);
}

ProgressionTables ProgressionContent::Load(ContentReport& report) {
    return Load(Engine::DataPaths::ContentDir(), report);
}

// Has no read results to go by, so it checks all six tables, and an absent one is reported as
// missing. Run on tables that were only partly read, it would also report the follow-up faults
// that CheckRead holds back.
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
