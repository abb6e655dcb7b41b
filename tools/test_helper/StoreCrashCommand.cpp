// "store-crash <prefs file> <content dir> <seed>": plays with the progression store until it is
// killed. It equips, unequips and levels up items at random, the way the equipment screen does,
// and prints "ready" once the store is loaded and "bought" (flushed) after every completed
// purchase so the test can count them.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/ContentReport.h"
#include "engine/io/Prefs.h"
#include "game/template/progression/DataManager.h"
#include "game/template/progression/ProgressionContent.h"
#include "tools/test_helper/TestHelperCommands.h"

namespace {

using TemplateSystems::DataManager;
using TemplateSystems::EquipmentItemRef;

int Run(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: store-crash <prefs file> <content dir> <seed>\n");
        return 2;
    }
    // Only the purchase lines go to standard output; keep the log quiet and off it.
    Engine::Log::SetSink([](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        }
    });
    Engine::ContentReport report;
    auto tables = TemplateSystems::ProgressionContent::Load(args[1], report);
    if (!report.Ok()) {
        std::fprintf(stderr, "%s\n", report.Faults().front().ToString().c_str());
        return 2;
    }
    if (!Engine::Prefs::Open(args[0])) {
        return 2;
    }
    Engine::Random::Seed(std::strtoull(args[2].c_str(), nullptr, 10));

    DataManager store(std::move(tables));
    store.LoadData();
    const std::vector<std::string> heroes = {"0", "1"};
    std::fputs("ready\n", stdout);  // the kill's delay counts from here, past the slow start-up
    std::fflush(stdout);

    for (;;) {
        const std::string& hero = heroes[Engine::Random::Range(0, static_cast<int>(heroes.size()))];
        std::vector<EquipmentItemRef> bag;
        for (const auto& item : store.BagEquipmentData()) {
            if (item) {
                bag.push_back(item);
            }
        }
        std::vector<std::pair<std::string, EquipmentItemRef>> worn;
        for (const auto& [id, record] : store.HeroEquipmentData()) {
            for (const auto& [slot, item] : record->Equipment) {
                if (item) {
                    worn.emplace_back(id, item);
                }
            }
        }
        switch (Engine::Random::Range(0, 3)) {
            case 0:
                if (!bag.empty()) {
                    store.EquipItem(hero,
                                    bag[Engine::Random::Range(0, static_cast<int>(bag.size()))]);
                }
                break;
            case 1:
                if (!worn.empty()) {
                    const auto& [id, item] =
                        worn[Engine::Random::Range(0, static_cast<int>(worn.size()))];
                    store.UnequipItem(id, item);
                }
                break;
            default: {
                std::vector<EquipmentItemRef> owned = bag;
                for (const auto& entry : worn) {
                    owned.push_back(entry.second);
                }
                if (!owned.empty() &&
                    store.LevelUpItem(
                        owned[Engine::Random::Range(0, static_cast<int>(owned.size()))])) {
                    std::fputs("bought\n", stdout);
                    std::fflush(stdout);
                }
                break;
            }
        }
    }
}

}  // namespace

static const bool registered = RegisterTestHelperCommand("store-crash", &Run);
