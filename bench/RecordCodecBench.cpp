/*
 * Times the write and read-back of saved bags and heroes, the opening of a preferences file, and
 * the loading of the store and the shipped content. The bag and hero builders derive their values
 * from loop indices, so repeated runs measure the same data. Engine::Prefs is reached through
 * static calls and shared across the process, so each benchmark that uses it closes it when done.
 * Whatever stands inside a timed loop, closing and destruction included, is part of the figure.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/ContentReport.h"
#include "engine/io/Prefs.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/template/progression/DataManager.h"
#include "game/template/progression/ProgressionContent.h"
#include "game/template/progression/SavedEquipmentJson.h"

namespace {

using TemplateSystems::EquipmentHeroData;
using TemplateSystems::EquipmentItemData;
using TemplateSystems::EquipmentItemRef;
using TemplateSystems::HeroEquipmentMap;
using TemplateSystems::SavedEquipmentJson;
using TemplateSystems::TypeRarity;

EquipmentItemRef MakeItem(int i) {
    auto item = std::make_shared<EquipmentItemData>();
    // For i = 37 the parts are 10000, 400 and 17, giving "110417". The pattern repeats after 660
    // items, the least common multiple of 6, 11 and 20, so a larger bag holds duplicate ids.
    item->Id = std::to_string(100000 + (i % 6) * 10000 + (i % 11) * 100 + i % 20);
    item->Level = i % 60;
    item->HP = 10 * i;
    item->Damage = 3 * i;
    item->Rarity = static_cast<TypeRarity>(i % 11);
    return item;
}

// A well-played save: a full bag with a few emptied entries.
std::vector<EquipmentItemRef> MakeBag(int items) {
    std::vector<EquipmentItemRef> bag;
    for (int i = 0; i < items; ++i) {
        // Indices 16, 33, 50 and so on are null, 17 of them in a bag of 300, so the writer and
        // reader also meet empty entries.
        bag.push_back(i % 17 == 16 ? nullptr : MakeItem(i));
    }
    return bag;
}

// Every hero with every slot worn and some talent levels.
HeroEquipmentMap MakeHeroes(int heroes) {
    const char* slots[] = {"SubWeapon", "Ring", "Necklace", "Shirt", "Hat", "Gloves"};
    HeroEquipmentMap map;
    for (int h = 0; h < heroes; ++h) {
        auto hero = std::make_shared<EquipmentHeroData>();
        for (int s = 0; s < 6; ++s) {
            // Index 5 is Gloves, so that slot is present with a null item and each hero wears
            // five. The item number runs on across heroes: hero 2's Hat is MakeItem(16).
            hero->Equipment.insert_or_assign(slots[s], s == 5 ? nullptr : MakeItem(h * 6 + s));
        }
        hero->Talents = {h, h + 1, h + 2};
        map.insert_or_assign(std::to_string(h), hero);
    }
    return map;
}

void BM_SavedBagWriteRead(benchmark::State& state) {
    const auto bag = MakeBag(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string text = SavedEquipmentJson::WriteBagEquipment(bag);
        // A new vector each time makes the read pay for its own growth instead of reusing memory
        // from the iteration before.
        std::vector<EquipmentItemRef> back;
        benchmark::DoNotOptimize(SavedEquipmentJson::ReadBagEquipment(text, back));
        benchmark::DoNotOptimize(back.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SavedBagWriteRead)->Arg(300)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Opening a stored-preferences file of that many keys (a real one has a few dozen).
void BM_PrefsOpen(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("lanehold-bench-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "prefs.json";
    Engine::Prefs::Open(file);
    {
        Engine::Prefs::Batch batch;
        for (int64_t i = 0; i < state.range(0); ++i) {
            Engine::Prefs::SetInt("TUTORIALKEY_" + std::to_string(i), static_cast<int>(i));
        }
    }
    // Closed before timing, so each measured Open starts from closed preferences; the Close that
    // pairs with it is timed too.
    Engine::Prefs::Close();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Prefs::Open(file));
        Engine::Prefs::Close();
    }
    std::filesystem::remove_all(dir);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrefsOpen)->Arg(40)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_SavedHeroesWriteRead(benchmark::State& state) {
    const auto heroes = MakeHeroes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string text = SavedEquipmentJson::WriteHeroEquipment(heroes);
        HeroEquipmentMap back;
        benchmark::DoNotOptimize(SavedEquipmentJson::ReadHeroEquipment(text, back));
        benchmark::DoNotOptimize(back.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// 8 heroes is a real save; 10,000 is a hostile one that must still load in near linear time.
BENCHMARK(BM_SavedHeroesWriteRead)->Arg(8)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The store's start-up read of that many saved heroes and a full bag, from preferences held in
// memory.
void BM_StoreLoadData(benchmark::State& state) {
    Engine::ContentReport report;
    const auto tables = TemplateSystems::ProgressionContent::Load(LANEHOLD_CONTENT_DIR, report);
    Engine::Prefs::Close();
    Engine::Prefs::SetInt("FirstReward", 1);
    Engine::Prefs::SetInt("COINS", 100);
    Engine::Prefs::SetString("HeroEquipment", SavedEquipmentJson::WriteHeroEquipment(
                                                  MakeHeroes(static_cast<int>(state.range(0)))));
    // The bag stays at 300 entries whatever the argument, so only the hero count scales, and the
    // item rate below counts heroes alone.
    Engine::Prefs::SetString("BagEquipment", SavedEquipmentJson::WriteBagEquipment(MakeBag(300)));
    for (auto _ : state) {
        // A new store per iteration means its construction and destruction are timed along with
        // LoadData, while the tables are loaded once outside.
        TemplateSystems::DataManager store(tables);
        store.LoadData();
        benchmark::DoNotOptimize(store.HeroEquipmentData().size());
    }
    Engine::Prefs::Close();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StoreLoadData)->Arg(8)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The start-up check of every shipped content file.
void BM_ContentLoad(benchmark::State& state) {
    for (auto _ : state) {
        Engine::ContentReport report;
        auto content = Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report);
        benchmark::DoNotOptimize(content.get());
        // SkipWithError does not leave the loop by itself, so the break is needed to stop after
        // the first failed load.
        if (!report.Ok()) {
            state.SkipWithError(report.ToString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);

}  // namespace
