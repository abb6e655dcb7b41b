#pragma once
#include <filesystem>
#include <string_view>

#include "engine/io/ContentReport.h"
#include "game/template/progression/ProgressionTables.h"

namespace Korvex {
class ContentLoad;
}

namespace TemplateSystems {

// Reads the progression tables from content/progression/ and checks what the store and the
// screens rely on: every row well formed, a hero row for every hero kind (the main hero "0"),
// the first-run gift grades, the next rarity step of every family up to the highest rarity, a
// rank-up row and a colour for every rarity, a price for every level an item can be bought up
// to, talent rows from level 1 without gaps. Every fault goes into the report with its file and
// JSON path; the tables are returned as far as they could be read.
class ProgressionContent {
  public:
    static constexpr const char* HEROS_INFO_FILE = "progression/heroes_info.json";
    static constexpr const char* EQUIPMENT_FILE = "progression/equipment.json";
    static constexpr const char* UPGRADE_COST_FILE = "progression/upgrade_costs.json";
    static constexpr const char* RANK_UP_FILE = "progression/rank_up.json";
    static constexpr const char* TALENTS_FILE = "progression/talents.json";
    static constexpr const char* RARITY_COLORS_FILE = "progression/rarity_colors.json";

    // The first-run gift: a SubWeapon and a Shirt.
    static constexpr const char* GIFT_GRADES[2] = {"100002", "130010"};

    // Reads through `load`, so the files count as loaded for the checks of later files.
    static ProgressionTables Load(Korvex::ContentLoad& load);
    // Reads `file` alone (one of the six above), shares the other tables with `others` (read and
    // checked before) and checks what the new table touches as Load does: one changed table
    // judged without reading or checking the rest again.
    static ProgressionTables LoadOne(Korvex::ContentLoad& load, std::string_view file,
                                     const ProgressionTables& others);
    static ProgressionTables Load(const std::filesystem::path& contentDir,
                                  Engine::ContentReport& report);
    // Under Engine::DataPaths::ContentDir().
    static ProgressionTables Load(Engine::ContentReport& report);

    // The checks that span rows and tables; Load runs them too.
    static void Check(const ProgressionTables& tables, Engine::ContentReport& report);
};

}  // namespace TemplateSystems
