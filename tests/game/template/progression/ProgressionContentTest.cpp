/*
 * Checks that the game's progression content loads without faults and is consistent, and that
 * damaged content is reported at the right place. The first tests load the real content directory.
 * The others work on a temporary copy: Edit or Write changes a file on disk, and ExpectFault loads
 * the whole directory again and looks for a fault with the given file, JSON path and message.
 * Changes stay on disk until the test ends, so a test with several steps either repairs the
 * earlier damage or expects its fault to persist.
 */
#include "game/template/progression/ProgressionContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "ProcessTest.h"
#include "engine/io/Json.h"
#include "engine/io/TempDirectory.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/template/progression/ItemId.h"

namespace {

namespace fs = std::filesystem;
using Engine::ContentReport;
using Engine::Json::Value;
using namespace TemplateSystems;

TEST(ProgressionContentTest, TheGameContentLoadsWithoutFaults) {
    ContentReport report;
    const auto tables = ProgressionContent::Load(LANEHOLD_CONTENT_DIR, report);
    // Adds one failure per fault, so a single run lists all of them instead of stopping at the
    // first.
    for (const auto& fault : report.Faults()) {
        ADD_FAILURE() << fault.ToString();
    }
    // Two or more families per slot type, one grade per rarity step in each.
    std::map<TypeEquipment, std::map<std::string, std::set<TypeRarity>>> families;
    for (const auto& g : tables.equipmentInfoData->Data) {
        families[g.Type][g.Name].insert(g.Rarity);
    }
    // Stops the test when a slot type is absent, since the loop below only sees the types that
    // occur.
    ASSERT_EQ(families.size(), 6u);
    for (const auto& [slot, names] : families) {
        EXPECT_GE(names.size(), 2u) << ToString(slot);
        for (const auto& [name, rarities] : names) {
            // The set drops repeated rarities, so 11 means that each step of the enum, Common to
            // Immortal2, is present.
            EXPECT_EQ(rarities.size(), 11u) << name;
        }
    }
    EXPECT_EQ(tables.herosInfoData->Data.front().Id, "0");
}

TEST(ProgressionContentTest, TheGameContentLoadCarriesTheTablesAndTheirFaults) {
    ContentReport report;
    const auto content = Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report);
    for (const auto& fault : report.Faults()) {
        // The full load also reads other content, whose faults are ignored here. The prefix works
        // because fault files are named relative to the content directory.
        EXPECT_FALSE(fault.file.starts_with("progression/")) << fault.ToString();
    }
    ASSERT_NE(content->progressionTables.equipmentInfoData, nullptr);
    EXPECT_FALSE(content->progressionTables.equipmentInfoData->Data.empty());
    EXPECT_FALSE(content->progressionTables.herosInfoData->Data.empty());
}

TEST(ProgressionContentTest, BonusesAndValuesGrowWithRarity) {
    ContentReport report;
    const auto tables = ProgressionContent::Load(LANEHOLD_CONTENT_DIR, report);
    std::map<std::string, const EquipmentInfData*> byId;
    for (const auto& g : tables.equipmentInfoData->Data) {
        // The pointers refer to the rows inside tables, which must stay alive and unchanged while
        // the map is used.
        byId[g.ID] = &g;
    }
    for (const auto& g : tables.equipmentInfoData->Data) {
        if (g.Rarity == HighestRarity) {
            continue;
        }
        // The next grade's ID is the same ID with its rarity step raised by one, for example
        // 110203 to 110303. The lookup throws when that row is absent, which fails the test.
        const auto* next = byId.at(*ItemId::WithRarityStep(g.ID, *ItemId::RarityStep(g.ID) + 1));
        // Compares sums, because a grade may carry its value in either stat. Equal sums pass.
        EXPECT_GE(next->HP + next->Damage, g.HP + g.Damage) << g.ID;
        EXPECT_GE(next->BonusDamage + next->BonusMaxHP, g.BonusDamage + g.BonusMaxHP) << g.ID;
    }
}

// A copy of the game's progression files that a case breaks before loading.
class BrokenContentTest : public ProcessTest {
  protected:
    // The target directory has to exist before the first copy, as copy_file does not create it.
    void SetUp() override {
        fs::create_directories(dir_ / "progression");
        for (const auto& entry :
             fs::directory_iterator(fs::path(LANEHOLD_CONTENT_DIR) / "progression")) {
            fs::copy_file(entry.path(), dir_ / "progression" / entry.path().filename());
        }
    }

    // The path is relative to the copy's root and includes "progression/". A failed read only
    // leaves this helper, as ASSERT returns from the function it stands in; the test itself goes
    // on.
    void Edit(const char* file, const std::function<void(Value&)>& edit) {
        Value json;
        std::string error;
        ASSERT_TRUE(Engine::Json::ReadFile(dir_ / file, json, error)) << error;
        edit(json);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next load reads it.
        std::ofstream(dir_ / file) << json.dump(2);
    }

    void Write(const char* file, const std::string& text) { std::ofstream(dir_ / file) << text; }

    // The one fault of the load, which must name `file` and `path` and say `message`.
    void ExpectFault(const char* file, const std::string& path, const std::string& message) {
        ContentReport report;
        ProgressionContent::Load(dir_.Path(), report);
        ASSERT_FALSE(report.Ok()) << "no fault reported";
        bool found = false;
        for (const auto& fault : report.Faults()) {
            // File and path must be equal, while the message only needs to contain the given text.
            // Other faults may stand beside the match, which lets a test check two faults of the
            // same load with two calls.
            found |= fault.file == file && fault.path == path &&
                     fault.message.find(message) != std::string::npos;
        }
        std::string all;
        for (const auto& fault : report.Faults()) {
            all += "\n  " + fault.ToString();
        }
        EXPECT_TRUE(found) << "expected " << file << ": " << path << ": ..." << message
                           << "\nfound:" << all;
    }

    // Returns a reference into json, so an assignment to the result changes the document. It
    // matches the "ID" member of equipment rows and throws when there is no such row.
    static Value& Row(Value& json, const std::string& id) {
        for (auto& row : json["Data"]) {
            if (row["ID"] == id) {
                return row;
            }
        }
        throw std::runtime_error("no row " + id);
    }

    // Rebuilds the array in its old order, so the rows after a removed one move down and fault
    // paths use the new indexes.
    static void Remove(Value& json, const char* list,
                       const std::function<bool(const Value&)>& which) {
        Value kept = Value::array();
        for (auto& row : json[list]) {
            if (!which(row)) {
                kept.push_back(row);
            }
        }
        json[list] = kept;
    }

    Engine::Testing::TempDirectory dir_;
};

TEST_F(BrokenContentTest, AFileThatIsNotJsonIsNamed) {
    Write(ProgressionContent::TALENTS_FILE, "{\"Data\": [");
    // The text is 10 characters long, so the parser fails one past its end, at column 11.
    ExpectFault(ProgressionContent::TALENTS_FILE, "line 1, column 11", "not valid JSON");
}

TEST_F(BrokenContentTest, AMissingFileIsNamed) {
    fs::remove(dir_ / ProgressionContent::RARITY_COLORS_FILE);
    // With no JSON to point into, the path is the fixed text "(file)".
    ExpectFault(ProgressionContent::RARITY_COLORS_FILE, "(file)", "rarity_colors.json");
}

TEST_F(BrokenContentTest, AMemberOfTheWrongKindOrNameIsNamed) {
    Edit(ProgressionContent::HEROS_INFO_FILE, [](Value& j) { j["Data"][2]["HP"] = "forty"; });
    ExpectFault(ProgressionContent::HEROS_INFO_FILE, "Data[2].HP", "expected an integer");
    // Repairs row 2 first, then adds a member that differs from HP only in case, which must count
    // as unknown.
    Edit(ProgressionContent::HEROS_INFO_FILE, [](Value& j) {
        j["Data"][2]["HP"] = 40;
        j["Data"][1]["Hp"] = 40;
    });
    ExpectFault(ProgressionContent::HEROS_INFO_FILE, "Data[1].Hp", "unknown member");
}

TEST_F(BrokenContentTest, RowsAreReadLikeEveryOtherContentFile) {
    struct Case {
        const char* file;
        std::function<void(Value&)> edit;
        const char* path;
        const char* message;
    };
    // Each case breaks one file in one way. 4294967296 is 2 to the power of 32, which a plain cut
    // to 32 bits would turn into 0, so the loader has to check the range before it narrows the
    // value.
    const Case cases[] = {
        {ProgressionContent::EQUIPMENT_FILE, [](Value& j) { j["Data"][0]["Damage"] = 4294967296; },
         "Data[0].Damage", "integer 4294967296 is out of range"},
        {ProgressionContent::EQUIPMENT_FILE, [](Value& j) { j["Data"][0]["BonusDamage"] = "x"; },
         "Data[0].BonusDamage", "expected a number, found a string"},
        {ProgressionContent::UPGRADE_COST_FILE, [](Value& j) { j["Data"][0].erase("Coin"); },
         "Data[0]", "missing member \"Coin\""},
        {ProgressionContent::HEROS_INFO_FILE, [](Value& j) { j["Datas"] = Value::array(); },
         "Datas", "unknown member \"Datas\""},
        {ProgressionContent::TALENTS_FILE, [](Value& j) { j["Data"][1] = 5; }, "Data[1]",
         "expected an object, found 5"},
        {ProgressionContent::RANK_UP_FILE, [](Value& j) { j["Data"] = Value::object(); }, "Data",
         "expected an array, found an object"},
        {ProgressionContent::RARITY_COLORS_FILE,
         [](Value& j) { j["colorMapping"][0]["color"] = "#12345"; }, "colorMapping[0].color",
         "expected a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Edit(c.file, c.edit);
        ExpectFault(c.file, c.path, c.message);
        // Puts the good file back, so that each case starts from content with no other damage.
        fs::copy_file(fs::path(LANEHOLD_CONTENT_DIR) / c.file, dir_ / c.file,
                      fs::copy_options::overwrite_existing);
    }
    // A last load without faults shows that the copies were restored and that the reported faults
    // came from the edits.
    ContentReport report;
    ProgressionContent::Load(dir_.Path(), report);
    EXPECT_TRUE(report.Ok()) << report.ToString();
}

TEST_F(BrokenContentTest, ARarityColourIsWrittenLikeEveryOtherColour) {
    Edit(ProgressionContent::RARITY_COLORS_FILE, [](Value& j) {
        // Eight hex digits carry alpha last: 80 is 128, so alpha is 128 / 255. The array below has
        // three numbers, and its alpha becomes 1.
        j["colorMapping"][0]["color"] = "#FF000080";
        j["colorMapping"][1]["color"] = Value::array({0.0, 0.5, 1.0});
    });
    ContentReport report;
    const auto tables = ProgressionContent::Load(dir_.Path(), report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    const auto& colors = *tables.rarityTypeColorsData;
    EXPECT_EQ(colors.GetColor(colors.colorMapping[0].type),
              glm::vec4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(colors.GetColor(colors.colorMapping[1].type), glm::vec4(0.0f, 0.5f, 1.0f, 1.0f));
}

TEST_F(BrokenContentTest, AnUnknownRarityNameIsNamed) {
    // The enum has Legenrary and no Legendary, so this spelling is unknown. Content files must use
    // the enum's own names.
    Edit(ProgressionContent::RANK_UP_FILE, [](Value& j) { j["Data"][5]["Rarity"] = "Legendary"; });
    ExpectFault(ProgressionContent::RANK_UP_FILE, "Data[5].Rarity",
                "unknown value \"Legendary\" (expected one of Common, Rate,");
}

TEST_F(BrokenContentTest, AMissingGiftGradeIsReported) {
    Edit(ProgressionContent::EQUIPMENT_FILE, [](Value& j) {
        Remove(j, "Data", [](const Value& row) { return row["Name"] == "Lane Jacket"; });
    });
    // The removed family contained the gift grade. No row is left to point at, so the fault names
    // the whole list.
    ExpectFault(ProgressionContent::EQUIPMENT_FILE, "Data", "gift grade \"130010\" is missing");
}

TEST_F(BrokenContentTest, AMissingNextRarityStepIsReportedAtTheGradeBelowIt) {
    Edit(ProgressionContent::EQUIPMENT_FILE, [](Value& j) {
        Remove(j, "Data",
               [](const Value& row) { return row["ID"] == "110503" || row["ID"] == "110303"; });
    });
    // 110303 and 110503 gone: 110203 (row 24) misses its next step, 110403 (now row 25) its own.
    ExpectFault(ProgressionContent::EQUIPMENT_FILE, "Data[24].ID", "next rarity step 110303");
    ExpectFault(ProgressionContent::EQUIPMENT_FILE, "Data[25].ID", "next rarity step 110503");
}

TEST_F(BrokenContentTest, AnIdThatDisagreesWithItsGradeIsReported) {
    // Row 11 is the first of the second family, as the first family fills rows 0 to 10.
    Edit(ProgressionContent::EQUIPMENT_FILE, [](Value& j) { Row(j, "100002")["ID"] = "10002"; });
    ExpectFault(ProgressionContent::EQUIPMENT_FILE, "Data[11].ID", "not six decimal digits");
    Edit(ProgressionContent::EQUIPMENT_FILE, [](Value& j) {
        // Finds the row by its broken ID to repair it, then breaks the next one: the middle digits
        // of 100102 are step 01, which is Rate and not Epic.
        Row(j, "10002")["ID"] = "100002";
        Row(j, "100102")["Rarity"] = "Epic";
    });
    ExpectFault(ProgressionContent::EQUIPMENT_FILE, "Data[12].Rarity", "rarity step 01");
    Edit(ProgressionContent::EQUIPMENT_FILE, [](Value& j) {
        Row(j, "100102")["Rarity"] = "Rate";
        // The first two digits of an ID fix its slot type, so a Hat cannot have an ID in band 13.
        // Row 77 follows seven families of 11 grades.
        Row(j, "130010")["Type"] = "Hat";
    });
    ExpectFault(ProgressionContent::EQUIPMENT_FILE, "Data[77].Type", "type band 13");
}

TEST_F(BrokenContentTest, AFamilyNameSharedByTwoIdFamiliesIsReported) {
    Edit(ProgressionContent::EQUIPMENT_FILE, [](Value& j) {
        for (auto& row : j["Data"]) {
            if (row["Name"] == "Thorn Dagger") {
                row["Name"] = "Rivet Pistol";
            }
        }
    });
    // The family is the ID without its two step digits: 100002 belongs to 10..02. The fault falls
    // on the first row of the second family, where the name is met again.
    ExpectFault(ProgressionContent::EQUIPMENT_FILE, "Data[11].Name",
                "already the name of Id family 10..01");
}

TEST_F(BrokenContentTest, EveryRarityNeedsARankUpRowAndAColour) {
    Edit(ProgressionContent::RANK_UP_FILE, [](Value& j) {
        Remove(j, "Data", [](const Value& row) { return row["Rarity"] == "Epic2"; });
    });
    // Both files are damaged at once, so the two checks also show that a fault in one does not
    // hide the fault in the other.
    Edit(ProgressionContent::RARITY_COLORS_FILE,
         [](Value& j) { j["colorMapping"][3]["color"][1] = 1.5; });
    ExpectFault(ProgressionContent::RANK_UP_FILE, "Data", "no row for Epic2");
    ExpectFault(ProgressionContent::RARITY_COLORS_FILE, "colorMapping[3].color[1]", "0..1");
}

TEST_F(BrokenContentTest, EveryLevelThatCanBeBoughtNeedsAPrice) {
    Edit(ProgressionContent::UPGRADE_COST_FILE,
         [](Value& j) { Remove(j, "Data", [](const Value& row) { return row["Level"] == 60; }); });
    ExpectFault(ProgressionContent::UPGRADE_COST_FILE, "Data", "no price for level 60");
}

// A limit of the largest int would ask for a price of every level up to it: one fault says so,
// and the missing prices are not listed one by one.
TEST_F(BrokenContentTest, AnItemLevelLimitPastAnyTableIsOneFault) {
    Edit(ProgressionContent::RANK_UP_FILE,
         [](Value& j) { j["Data"][0]["UpgradeLvMax"] = 2147483647; });
    ExpectFault(ProgressionContent::RANK_UP_FILE, "Data[0].UpgradeLvMax",
                "must lie in 1..1000, found 2147483647");
    Edit(ProgressionContent::TALENTS_FILE, [](Value& j) { j["Data"][4]["Level"] = 2147483647; });
    ExpectFault(ProgressionContent::TALENTS_FILE, "Data[4].Level", "must lie in 1..1000");
    ContentReport report;
    ProgressionContent::Load(dir_.Path(), report);
    // Both edits are still on disk. The bound leaves room for a few related faults but not for one
    // per missing level.
    EXPECT_LE(report.Faults().size(), 4u) << report.ToString();
}

TEST_F(BrokenContentTest, MissingPricesAndTalentRowsAreListedAsRunsInOneFault) {
    Edit(ProgressionContent::UPGRADE_COST_FILE, [](Value& j) {
        Remove(j, "Data", [](const Value& row) {
            const int level = row["Level"].get<int>();
            return level == 5 || (level >= 30 && level <= 40);
        });
    });
    // A lone level and a run share one message: 5 stands alone, and 30 to 40 is given by its ends.
    ExpectFault(ProgressionContent::UPGRADE_COST_FILE, "Data", "no price for levels 5, 30 to 40");
    Edit(ProgressionContent::TALENTS_FILE, [](Value& j) {
        Remove(j, "Data", [](const Value& row) {
            const int level = row["Level"].get<int>();
            return level == 2 || level == 3;
        });
    });
    ExpectFault(ProgressionContent::TALENTS_FILE, "Data", "no row for levels 2 to 3");
    ContentReport report;
    ProgressionContent::Load(dir_.Path(), report);
    // The price gaps are still in place, so this is one fault for each of the two files, although
    // 12 prices and 2 talent rows are gone.
    EXPECT_EQ(report.Faults().size(), 2u) << report.ToString();
}

TEST_F(BrokenContentTest, TalentRowsStartAtOneWithoutGaps) {
    Edit(ProgressionContent::TALENTS_FILE,
         [](Value& j) { Remove(j, "Data", [](const Value& row) { return row["Level"] == 3; }); });
    // A single missing level is worded "level 3", without the plural and the range of a run.
    ExpectFault(ProgressionContent::TALENTS_FILE, "Data", "no row for level 3");
}

TEST_F(BrokenContentTest, EveryHeroKindNeedsARow) {
    // Hero rows spell the key "Id", unlike the "ID" of equipment rows, so the comparison here must
    // use that spelling.
    Edit(ProgressionContent::HEROS_INFO_FILE,
         [](Value& j) { Remove(j, "Data", [](const Value& row) { return row["Id"] == "0"; }); });
    ExpectFault(ProgressionContent::HEROS_INFO_FILE, "Data", "no row with Id \"0\"");
}

}  // namespace
