// The parts the between-levels screens share: the reward draw, bonus lines, reward cells.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Factory.h"
#include "game/gameplay/core/EquipmentRandomizer.h"
#include "game/gameplay/ui/UIItem.h"
#include "game/template/progression/ProgressionTestSupport.h"
#include "game/template/screens/BonusItemListUI.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace ProgressionTesting;

// The fixed seed makes the drawn shares the same on each run. The table also holds an Epic grade,
// which the default rates do not list, so the test can tell a rarity that is in the table from one
// that can be drawn.
TEST(EquipmentRandomizerTest, DrawsCommonFourTimesInFiveAndRateOnceAndFallsBackToCommon) {
    Engine::Random::Seed(3);
    const std::vector<EquipmentInfData> table = {
        Grade("100001", "A", TypeRarity::Common), Grade("100002", "B", TypeRarity::Common),
        Grade("100101", "A", TypeRarity::Rate), Grade("100201", "A", TypeRarity::Epic)};
    const auto rates = EquipmentRandomizer::CreateDefaultRates();
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates[0].Rarity(), TypeRarity::Common);
    EXPECT_EQ(rates[0].Rate(), 80.0f);
    std::map<TypeRarity, int> seen;
    constexpr int kDraws = 5000;
    // With 5000 draws the tolerance of 0.02 is 100 items, so Common may land between 3900 and
    // 4100. The expected random spread is about 28 items, which leaves the limits wide enough for
    // another seed.
    const auto drawn = EquipmentRandomizer::GetRandomEquipmentsByRarity(&table, rates, kDraws);
    ASSERT_EQ(drawn.size(), static_cast<size_t>(kDraws));
    for (const auto& grade : drawn) {
        ++seen[grade.Rarity];
    }
    EXPECT_NEAR(seen[TypeRarity::Common] / double(kDraws), 0.8, 0.02);
    EXPECT_NEAR(seen[TypeRarity::Rate] / double(kDraws), 0.2, 0.02);
    EXPECT_EQ(seen[TypeRarity::Epic], 0);
    // Rates that never reach the draw give Common.
    const auto fallback = EquipmentRandomizer::GetRandomEquipmentsByRarity(
        &table, {RarityRate(TypeRarity::Epic, 0.0f)}, 50);
    // A zero rate is never reached, yet the full fifty items come back: the fallback replaces a
    // draw and does not drop it.
    ASSERT_EQ(fallback.size(), 50u);
    for (const auto& grade : fallback) {
        EXPECT_EQ(grade.Rarity, TypeRarity::Common);
    }
}

// A rarity that is drawn but has no grades in the table is skipped without falling back to Common,
// so the result can be shorter than the count asked for. Callers must not index it by that count.
TEST(EquipmentRandomizerTest, ARarityWithoutGradesAddsNothingAndNoTableIsAnError) {
    Engine::Random::Seed(4);
    const std::vector<EquipmentInfData> commons = {Grade("100001", "A", TypeRarity::Common)};
    const auto drawn = EquipmentRandomizer::GetRandomEquipmentsByRarity(
        &commons, {RarityRate(TypeRarity::Rate, 100.0f)}, 2);
    EXPECT_TRUE(drawn.empty());
    Engine::LogCapture log;
    const std::vector<EquipmentInfData> none;
    EXPECT_TRUE(EquipmentRandomizer::GetRandomEquipmentsByRarity(&none, {}, 2).empty());
    EXPECT_TRUE(EquipmentRandomizer::GetRandomEquipmentsByRarity(nullptr, {}, 2).empty());
    // One error for the empty table and one for the null pointer: both are reported in the same
    // way and both return an empty list.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "No equipment data available"), 2u);
}

// A store on the game's tables as the live one, and a canvas to build lines on.
struct MetaParts : UiFixture {
    // COINS is static and would carry over from an earlier test, so it is zeroed, and the
    // preferences closed, before the store is created.
    MetaParts() {
        Engine::Prefs::Close();
        DataManager::COINS = 0;
        store = &world.CreateObject("Store").AddComponent<DataManager>(ContentTables());
    }
    ~MetaParts() override { Engine::Prefs::Close(); }
    // Not owned: the component belongs to an object in the fixture's world and lives as long as
    // that object.
    DataManager* store = nullptr;
};

// The lines are checked in two ways: their text, state and rarity on the data from GetBonusItems,
// and the built list by its count alone.
TEST_F(MetaParts, ABonusListShowsTheFamilyActiveUpToTheGradeThenLockedInTableOrder) {
    auto tables = ContentTables();
    EquipmentInfData common = Grade("140007", "Cap", TypeRarity::Common);
    common.BonusMaxHP = 15;
    EquipmentInfData rate = Grade("140107", "Cap", TypeRarity::Rate);
    rate.BonusDamage = 2.5f;
    // Two bonuses on one grade give two lines, damage before max HP. Whole values print without
    // decimals, as in 5 to "+5%", while 2.5 keeps its fraction.
    rate.BonusMaxHP = 5;
    EquipmentInfData epic = Grade("140207", "Cap", TypeRarity::Epic);  // no bonuses: no line
    tables.equipmentInfoData->Data = {common, rate, epic};
    // Replaces the tables the fixture gave the store. This has to come before Show and the lookups
    // below, which need the three Cap grades.
    store->SetTables(std::move(tables));

    auto& list = Engine::Ui::Create<BonusItemListUI>("List", canvas);
    // The list serves as its own content parent, so the child count at the end of the test counts
    // lines directly.
    list.listViewContent = list.Object().GetComponent<Engine::Ui::Rectangle>();
    list.bonusItemTemplate = Engine::ObjectTemplate("Line", [](Engine::SceneObject& root) {
        root.AddComponent<Engine::Ui::Rectangle>();
        root.AddComponent<BonusItemUI>();
    });
    list.Show(common);
    std::vector<BonusItemData> expected = {
        {BonusItemType::Active, "Max HP +15%", TypeRarity::Common},
        {BonusItemType::Lock, "Damage +2.5%", TypeRarity::Rate},
        {BonusItemType::Lock, "Max HP +5%", TypeRarity::Rate}};
    std::vector<BonusItemData> shown;
    // The pair holds the active grades first and the locked ones second. For the Common grade that
    // is one active line, then two locked from Rate and none from Epic, three in all.
    for (const auto& g : store->GetActiveAndLockedEquipmentInfData(common).first) {
        for (auto& l : BonusItemListUI::GetBonusItems(g, BonusItemType::Active)) {
            shown.push_back(l);
        }
    }
    for (const auto& g : store->GetActiveAndLockedEquipmentInfData(common).second) {
        for (auto& l : BonusItemListUI::GetBonusItems(g, BonusItemType::Lock)) {
            shown.push_back(l);
        }
    }
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].TextInfo, expected[i].TextInfo) << i;
        EXPECT_EQ(shown[i].Type, expected[i].Type) << i;
        EXPECT_EQ(shown[i].Rarity, expected[i].Rarity) << i;
    }
    ASSERT_EQ(list.bonusUIItems.size(), 3u);
    // Shown again, the list is rebuilt rather than added to; the top grade shows all active.
    list.Show(epic);
    // After a frame has run, lines left over from the first Show would make six children instead
    // of three.
    loop.RunFrame();
    ASSERT_EQ(list.bonusUIItems.size(), 3u);
    EXPECT_EQ(list.Object().GetTransform().ChildCount(), 3u);
}

// One line object goes through both states, so the second Setup must also undo the first: the
// active mark has to be switched off as the lock comes on.
TEST_F(MetaParts, ABonusLineIsWhiteWithItsMarkWhenActiveAndGreyWithALockWhenNot) {
    auto& line = Engine::Ui::Create<BonusItemUI>("Line", canvas);
    line.infoText = &Engine::Ui::Create<Engine::Ui::Label>("Text", line);
    line.iconActive = &Engine::Ui::Create<Engine::Ui::Image>("Active", line);
    line.iconLock = &Engine::Ui::Create<Engine::Ui::Image>("Lock", line);
    line.Setup({BonusItemType::Active, "Max HP +15%", TypeRarity::Epic});
    EXPECT_EQ(line.infoText->Text(), "Max HP +15%");
    EXPECT_EQ(line.infoText->Color(), glm::vec4(1.0f));
    EXPECT_TRUE(line.iconActive->Object().ActiveSelf());
    EXPECT_FALSE(line.iconLock->Object().ActiveSelf());
    // The icon takes its colour from the grade's rarity, while the text colour depends only on
    // whether the line is active.
    EXPECT_EQ(line.iconActive->Color(), store->GetColor(TypeRarity::Epic));
    line.Setup({BonusItemType::Lock, "Damage +2%", TypeRarity::Rate});
    EXPECT_EQ(line.infoText->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FALSE(line.iconActive->Object().ActiveSelf());
    EXPECT_TRUE(line.iconLock->Object().ActiveSelf());
    EXPECT_EQ(line.iconLock->Color(), store->GetColor(TypeRarity::Rate));
}

// This set-up tests the size of the quantity and ignores its sign, so -5 is shown and only 0 is
// hidden. The plus goes on positive values alone.
TEST_F(MetaParts, RewardCellQuantitiesFollowTheirThresholdAndPrefixRules) {
    auto& cell = Engine::Ui::Create<UIItem>("Cell", canvas);
    cell._txtQuantity = &Engine::Ui::Create<Engine::Ui::Label>("Quantity", cell);
    cell._txtName = &Engine::Ui::Create<Engine::Ui::Label>("Name", cell);
    struct Case {
        double quantity;
        bool shown;
        const char* text;
    };
    // The number format changes with the value: 1234 gets a thousands separator, 12500 is
    // shortened to 12.5K, and 1000.5 keeps its fraction but has no separator.
    for (const Case& c : {Case{150, true, "+150"}, Case{0, false, "0"}, Case{-5, true, "-5"},
                          Case{2.5, true, "+2.5"}, Case{1234, true, "+1,234"},
                          Case{12500, true, "+12.5K"}, Case{1000.5, true, "+1000.5"}}) {
        cell.Setup(ItemInfo{"1", "Currency", c.quantity});
        EXPECT_EQ(cell._txtQuantity->Object().ActiveSelf(), c.shown) << c.quantity;
        // The text is checked for hidden cells too: a quantity of 0 still writes "0" to the label.
        EXPECT_EQ(cell._txtQuantity->Text(), c.text) << c.quantity;
        // The name label shows the first field of the item, not the "Currency" given as the
        // second.
        EXPECT_EQ(cell._txtName->Text(), "1");
    }
    // The other set-up compares the signed value and always adds the prefix.
    cell.Setup("icons/2.png", "Gem", -5);
    // The same -5 that was visible through ItemInfo is hidden here, because a signed comparison
    // puts it below the threshold.
    EXPECT_FALSE(cell._txtQuantity->Object().ActiveSelf());
    cell.Setup("icons/2.png", "Gem", 3);
    EXPECT_EQ(cell._txtQuantity->Text(), "+3");
    EXPECT_EQ(cell._txtName->Text(), "Gem");
}

}  // namespace
