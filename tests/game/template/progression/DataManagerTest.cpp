/*
 * Checks how the store of coins, items, talents and chapter turns its state into stored text and
 * back, and what it does when that text is damaged. A test puts values under Prefs keys or fills
 * the bag in memory, runs a load or a player action, then compares both the live collections and
 * the stored text. Many tests read the result through a second DataManager, which proves that the
 * action saved it. Coins are a static value shared by all stores, so a test that cares about the
 * balance sets it or loads it first. The later tests cover the rules for sorting, equipping,
 * levelling and merging, and which store in a scene is the live one.
 */
#include "game/template/progression/DataManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "game/template/progression/ProgressionTestSupport.h"
#include "game/template/progression/SavedEquipmentJson.h"

namespace {

using namespace ProgressionTesting;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Prefs;

// Turns a null entry into the word "null" instead of skipping it, so comparing with an expected
// list also checks where the empty places are and how long the list is.
std::vector<std::string> Ids(const std::vector<EquipmentItemRef>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item ? item->Id : "null");
    }
    return ids;
}

// Adds nothing to StoreTest; it gives these tests a suite name apart from CorruptTextTest, which
// is built on the same base.
class DataManagerTest : public StoreTest {};

// The first load finds no first-run flag and gives 100 coins and two items. Spending 30 leaves 70.
// A second load that gave the gift again would show 170 coins and four items.
TEST_F(DataManagerTest, FirstRunGivesTheGiftOnceAndASecondStartKeepsTheBalance) {
    {
        DataManager store(ContentTables());
        store.LoadData();
        EXPECT_EQ(Prefs::GetInt("FirstReward"), 1);
        EXPECT_EQ(DataManager::COINS, 100);
        EXPECT_EQ(Prefs::GetInt("COINS"), 100);
        EXPECT_EQ(Ids(store.BagEquipmentData()), (std::vector<std::string>{"100002", "130010"}));
        EXPECT_EQ(Prefs::GetString("HeroEquipment"), "{}");
        // The whole text is compared, so the order of the members and the rarity written as a
        // number are part of the stored format.
        EXPECT_EQ(Prefs::GetString("BagEquipment"),
                  R"([{"Id":"100002","Level":0,"HP":0,"Damage":5,"Rarity":0},)"
                  R"({"Id":"130010","Level":0,"HP":20,"Damage":0,"Rarity":0}])");
        EXPECT_TRUE(store.HeroEquipmentData().empty());
        DataManager::AddCoins(-30);
    }
    // COINS is static and outlives the first store. Without this reset the 70 below could be left
    // over in memory and would prove nothing about storage.
    DataManager::COINS = 0;
    DataManager again(ContentTables());
    again.LoadData();
    EXPECT_EQ(DataManager::COINS, 70);
    EXPECT_EQ(Ids(again.BagEquipmentData()), (std::vector<std::string>{"100002", "130010"}));
}

// With the flag gone, the gift items are appended behind the stored item, but the stored balance
// wins over the gift coins: 640, neither 100 nor 740. The flag is then set, so the next start
// gives nothing.
TEST_F(DataManagerTest, AMissingFirstRunFlagDoesNotWriteOverStoredProgress) {
    // A store recovered in part: progress without the flag.
    Prefs::SetInt("COINS", 640);
    Prefs::SetString("BagEquipment",
                     R"([{"Id":"151012","Level":7,"HP":1,"Damage":2,"Rarity":10}])");
    Prefs::SetString("HeroEquipment", R"({"0":{"Equipment":{},"Talents":{"LevelHP":5}}})");
    LogCapture log;
    DataManager store(ContentTables());
    store.LoadData();
    EXPECT_EQ(Prefs::GetInt("FirstReward"), 1);
    EXPECT_EQ(DataManager::COINS, 640);
    EXPECT_EQ(Ids(store.BagEquipmentData()),
              (std::vector<std::string>{"151012", "100002", "130010"}));
    EXPECT_EQ(store.HeroEquipmentData().at("0")->Talents.LevelHP, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "first-run flag is missing"));
}

// The gift is looked up item by item in the grade table. One grade that cannot be found costs the
// player that item alone; the coins and the other item still arrive.
TEST_F(DataManagerTest, AMissingGiftGradeIsReportedAndTheOtherGiven) {
    auto tables = ContentTables();
    std::erase_if(tables.equipmentInfoData->Data,
                  [](const EquipmentInfData& g) { return g.ID == "130010"; });
    LogCapture log;
    DataManager store(std::move(tables));
    store.LoadData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "130010"));
    EXPECT_EQ(Ids(store.BagEquipmentData()), (std::vector<std::string>{"100002"}));
    EXPECT_EQ(DataManager::COINS, 100);
}

// Hero 1 is added before hero 0, and SubWeapon before Ring, so that a container sorting its keys
// would fail: both the text and the reread collections must keep the order of insertion.
TEST_F(DataManagerTest, StoredTextsAreExactAndReadBackEqual) {
    DataManager store;
    auto hero1 = store.GetOrAddHeroRecord("1");
    auto hero0 = store.GetOrAddHeroRecord("0");
    hero0->Equipment["SubWeapon"] = Item("100002", 3, 0, 8, TypeRarity::Common);
    hero0->Equipment["Ring"] = Item("110303", 1, 6, 4, TypeRarity::Epic1);
    hero0->Talents = {2, 1, 0};
    // A null in the middle must survive as a null in the same place, so the item after it is still
    // at index 2 when read back.
    store.BagEquipmentData() = {Item("130010", 0, 20, 0), nullptr,
                                Item("151012", 59, 77, 140, TypeRarity::Immortal2)};
    store.SaveData();

    EXPECT_EQ(
        Prefs::GetString("HeroEquipment"),
        R"({"1":{"Equipment":{},"Talents":{"LevelHP":0,"LevelAttack":0,"LevelDefense":0}},)"
        R"("0":{"Equipment":{"SubWeapon":{"Id":"100002","Level":3,"HP":0,"Damage":8,"Rarity":0},)"
        R"("Ring":{"Id":"110303","Level":1,"HP":6,"Damage":4,"Rarity":3}},)"
        R"("Talents":{"LevelHP":2,"LevelAttack":1,"LevelDefense":0}}})");
    EXPECT_EQ(Prefs::GetString("BagEquipment"),
              R"([{"Id":"130010","Level":0,"HP":20,"Damage":0,"Rarity":0},null,)"
              R"({"Id":"151012","Level":59,"HP":77,"Damage":140,"Rarity":10}])");

    // The two loads are called directly because LoadData would also take the first-run step, and
    // the bag must hold just the three stored entries.
    DataManager reread;
    reread.LoadHeroEquipment();
    reread.LoadBagEquipment();
    ASSERT_EQ(reread.HeroEquipmentData().size(), 2u);
    EXPECT_EQ(reread.HeroEquipmentData().begin()->first, "1");
    const auto& r0 = *reread.HeroEquipmentData().at("0");
    ASSERT_EQ(r0.Equipment.size(), 2u);
    EXPECT_EQ(r0.Equipment.begin()->first, "SubWeapon");
    // Compares the items by value. The reread store has built its own objects, so comparing the
    // pointers would fail.
    EXPECT_EQ(*r0.Equipment.at("SubWeapon"), *hero0->Equipment.at("SubWeapon"));
    EXPECT_EQ(*r0.Equipment.at("Ring"), *hero0->Equipment.at("Ring"));
    EXPECT_EQ(r0.Talents, hero0->Talents);
    ASSERT_EQ(reread.BagEquipmentData().size(), 3u);
    EXPECT_EQ(reread.BagEquipmentData()[1], nullptr);
    EXPECT_EQ(*reread.BagEquipmentData()[2], *store.BagEquipmentData()[2]);
    // Writing what was read gives the same text again.
    const std::string before = Prefs::GetString("HeroEquipment");
    reread.SaveData();
    EXPECT_EQ(Prefs::GetString("HeroEquipment"), before);
}

// Unequipping clears the slot but keeps its key, so the hero's text has "SubWeapon":null rather
// than an empty Equipment object.
TEST_F(DataManagerTest, AnEmptiedSlotIsSavedAsNullAndReadBackSo) {
    DataManager store(ContentTables());
    auto item = Item("100002", 0, 0, 5);
    store.BagEquipmentData() = {item};
    ASSERT_TRUE(store.EquipItem("0", item));
    ASSERT_TRUE(store.UnequipItem("0", item));
    EXPECT_EQ(Prefs::GetString("HeroEquipment"),
              R"({"0":{"Equipment":{"SubWeapon":null},)"
              R"("Talents":{"LevelHP":0,"LevelAttack":0,"LevelDefense":0}}})");
    DataManager reread;
    reread.LoadHeroEquipment();
    const auto& slots = reread.HeroEquipmentData().at("0")->Equipment;
    // Checked before the value, because a slot that was emptied and a slot that was never used are
    // different states: the first has a key holding null, the second has no key.
    ASSERT_TRUE(slots.contains("SubWeapon"));
    EXPECT_EQ(slots.at("SubWeapon"), nullptr);
}

// An unknown member such as Colour is skipped, an item written as {} becomes one with default
// values, and a hero written as {} gets no equipment and zero talents. None of these counts as
// damage.
TEST_F(DataManagerTest, MissingMembersTakeDefaultsAndOthersAreIgnored) {
    Prefs::SetString("BagEquipment", R"([{"Id":"100002","Colour":"red"},{}])");
    Prefs::SetString("HeroEquipment", R"({"0":{"Talents":{"LevelHP":4}},"2":{}})");
    DataManager store;
    store.LoadHeroEquipment();
    store.LoadBagEquipment();
    ASSERT_EQ(store.BagEquipmentData().size(), 2u);
    EXPECT_EQ(*store.BagEquipmentData()[0], (EquipmentItemData{"100002", 0, 0, 0}));
    EXPECT_EQ(*store.BagEquipmentData()[1], EquipmentItemData{});
    EXPECT_EQ(store.HeroEquipmentData().at("0")->Talents, (TalentData{4, 0, 0}));
    EXPECT_TRUE(store.HeroEquipmentData().at("2")->Equipment.empty());
}

// Thousands of levels followed by more: once a stack overflow inside the parse.
const std::string kDeepBag = "[" + std::string(5000, '[') + std::string(5000, ']') + ",null]";
// The brackets balance, 5000 opened and 5000 closed, so the depth is the fault and not a cut-off
// text. Both strings live at namespace scope because the cases below keep bare pointers into them.
const std::string kDeepHeroes =
    R"({"0":)" + std::string(5000, '[') + std::string(5000, ']') + R"(,"1":{}})";

// One damaged text, the key it is stored under and the words the log must contain. Where a single
// entry is at fault, it is the sole entry of its text; a sound neighbour would stay in play and
// the collection would not come out empty.
struct CorruptCase {
    const char* key;
    const char* text;
    const char* fault;  // part of the logged reason
};

// A failing case shows its key and text instead of the record's pointer bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.key << " " << ::testing::PrintToString(std::string(c.text));
}

// Joins the store fixture with the parameter, so each case runs as a test of its own with the same
// set-up.
class CorruptTextTest : public StoreTest, public ::testing::WithParamInterface<CorruptCase> {};

// Damage in one collection must stay there. The bad text is copied to the key with ".corrupt"
// added, its key is rewritten as an empty collection, and the other collection and the coins come
// through unchanged.
TEST_P(CorruptTextTest, IsKeptAsideLoggedAndTheCollectionStartsEmpty) {
    const CorruptCase& c = GetParam();
    const std::string key = c.key;
    const std::string other = key == "HeroEquipment" ? "BagEquipment" : "HeroEquipment";
    // Written just as the store writes it, with every member present, so the comparison at the end
    // holds whether the text was left alone or saved again.
    const std::string otherText =
        key == "HeroEquipment"
            ? R"([{"Id":"100002","Level":0,"HP":0,"Damage":5,"Rarity":0}])"
            : R"({"0":{"Equipment":{},"Talents":{"LevelHP":1,"LevelAttack":0,"LevelDefense":0}}})";
    // Without the flag the load would add the gift items, and a damaged bag would not come out
    // empty.
    Prefs::SetInt("FirstReward", 1);
    Prefs::SetInt("COINS", 55);
    Prefs::SetString(key, c.text);
    Prefs::SetString(other, otherText);

    LogCapture log;
    DataManager store(ContentTables());
    store.LoadData();

    EXPECT_EQ(Prefs::GetString(key + ".corrupt"), c.text);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"" + key + "\"")) << "no error naming the key";
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.fault)) << "the reason is not in the log";
    // The two collections have different empty forms, an object for heroes and an array for the
    // bag. The sound one must still have its single entry.
    if (key == "HeroEquipment") {
        EXPECT_TRUE(store.HeroEquipmentData().empty());
        EXPECT_EQ(Prefs::GetString(key), "{}");
        EXPECT_EQ(store.BagEquipmentData().size(), 1u);
    } else {
        EXPECT_TRUE(store.BagEquipmentData().empty());
        EXPECT_EQ(Prefs::GetString(key), "[]");
        EXPECT_EQ(store.HeroEquipmentData().size(), 1u);
    }
    EXPECT_EQ(Prefs::GetString(other), otherText);
    EXPECT_EQ(DataManager::COINS, 55);
}

// The cases run from text that is not JSON, through a wrong outer shape, to one bad member named
// by its path: 0.Equipment.Hat.Level is the Level of the Hat of hero 0. 4294967296 is 2^32, one
// more than 32 bits can hold, and 5000 levels are far past the limit of 256.
INSTANTIATE_TEST_SUITE_P(
    Texts, CorruptTextTest,
    ::testing::Values(
        CorruptCase{"HeroEquipment", R"({"0":{"Equipment":)", "not JSON"},
        CorruptCase{"HeroEquipment", R"([])", "expected an object of heroes"},
        CorruptCase{"HeroEquipment", R"({"0":null})", "member `0`"},
        CorruptCase{"HeroEquipment", R"({"0":{"Equipment":{"Hat":{"Id":"140007","Level":"3"}}}})",
                    "0.Equipment.Hat.Level"},
        CorruptCase{"HeroEquipment", R"({"0":{"Talents":{"LevelHP":4294967296}}})",
                    "0.Talents.LevelHP"},
        CorruptCase{"BagEquipment", "garbage", "not JSON"},
        CorruptCase{"BagEquipment", R"({"Id":"100002"})", "expected an array of items"},
        CorruptCase{"BagEquipment", R"([{"Id":100002}])", "[0].Id"},
        CorruptCase{"BagEquipment", R"([{"Id":"100002","Rarity":42}])", "[0].Rarity"},
        CorruptCase{"BagEquipment", R"([{"Id":"100002","HP":1.5}])", "[0].HP"},
        CorruptCase{"BagEquipment", kDeepBag.c_str(), "nested deeper than 256"},
        CorruptCase{"HeroEquipment", kDeepHeroes.c_str(), "nested deeper than 256"}),
    // Stable names: ctest lists the cases before it runs them.
    [](const ::testing::TestParamInfo<CorruptCase>& info) {
        // The key alone repeats, and GoogleTest needs unique names made of letters, digits and
        // underscores, so the index is added: HeroEquipment_0 to HeroEquipment_4, then
        // BagEquipment_5 onwards. The texts themselves could not serve as names.
        return std::string(info.param.key) + "_" + std::to_string(info.index);
    });

// Coins stored as a float once read as -1 without a word, and the next save wrote over the real
// balance; a bag stored as an int read as empty.
TEST_F(DataManagerTest, StoredValuesOfAnotherKindAreKeptAsideBeforePlayGoesOn) {
    Prefs::SetInt("FirstReward", 1);
    Prefs::SetString("COINS", "900");
    Prefs::SetInt("BagEquipment", 3);
    LogCapture log;
    DataManager store(ContentTables());
    store.LoadData();
    // An empty purse, never a debt of -1.
    EXPECT_EQ(DataManager::COINS, 0);
    EXPECT_TRUE(store.BagEquipmentData().empty());
    // The message gives both the kind and the value found, so the lost balance can be read from
    // the log as well.
    EXPECT_TRUE(log.Contains(LogLevel::Error, R"("COINS" holds a string ("900"))"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, R"("BagEquipment" holds an int (3))"));
    // This save puts 0 + 41 over the key that held "900". The old values must by then be under the
    // ".corrupt" keys, each in its own kind: a string for the coins, an int for the bag.
    DataManager::AddCoins(41);
    EXPECT_EQ(Prefs::GetInt("COINS"), 41);
    EXPECT_EQ(Prefs::GetString("COINS.corrupt"), "900");
    EXPECT_EQ(Prefs::GetInt("BagEquipment.corrupt"), 3);
}

// A float is accepted as a balance when it is a whole number, as 4321.0 is. For 12.5 no rounding
// is tried: the value is set aside as a float and the purse starts at 0.
TEST_F(DataManagerTest, AStoredWholeFloatBalanceIsThatBalanceAndAFractionIsAnEmptyPurse) {
    Prefs::SetInt("FirstReward", 1);
    Prefs::SetFloat("COINS", 4321.0f);
    {
        DataManager store(ContentTables());
        store.LoadData();
        EXPECT_EQ(DataManager::COINS, 4321);
    }
    Prefs::SetFloat("COINS", 12.5f);
    LogCapture log;
    DataManager store(ContentTables());
    store.LoadData();
    EXPECT_EQ(DataManager::COINS, 0);
    EXPECT_EQ(Prefs::GetFloat("COINS.corrupt"), 12.5f);
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Prefs::GetInt("COINS", -1), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the balance starts at 0"));
}

// One item with a rarity past the scale or a fractional level once emptied the whole bag.
TEST_F(DataManagerTest, OneBadBagEntryIsKeptAsideAndTheOtherItemsStayInPlay) {
    Prefs::SetInt("FirstReward", 1);
    Prefs::SetString("BagEquipment",
                     R"([{"Id":"100002","Level":0,"HP":0,"Damage":5,"Rarity":0},)"
                     R"({"Id":"130010","Rarity":11},null,{"Id":"140007","Level":2.5},)"
                     R"({"Id":"151012","Level":7,"HP":1,"Damage":2,"Rarity":10}])");
    LogCapture log;
    DataManager store(ContentTables());
    store.LoadData();
    EXPECT_EQ(Ids(store.BagEquipmentData()),
              (std::vector<std::string>{"100002", "null", "151012"}));
    EXPECT_EQ(Prefs::GetString("BagEquipment.corrupt"),
              R"([{"Id":"130010","Rarity":11},{"Id":"140007","Level":2.5}])");
    // The bag's key must already hold the three surviving entries after the load, without waiting
    // for a player action to save them.
    EXPECT_EQ(Prefs::GetString("BagEquipment"),
              SavedEquipmentJson::WriteBagEquipment(store.BagEquipmentData()));
    // The indexes count places in the stored text, not in the shortened bag, so the second bad
    // entry is reported as 3.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bag entry [1]"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[1].Rarity"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bag entry [3]"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[3].Level"));
    // Four fragments are looked for but two errors are allowed, so the entry and the path of its
    // bad member share one message.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// The same rule for heroes: 0 and 2 load, and 1 is set aside whole because of one item in one
// slot. The copy keeps the hero's id as its key, so it still shows whose record it was.
TEST_F(DataManagerTest, OneBadHeroIsKeptAsideAndTheOtherHeroesStayInPlay) {
    Prefs::SetInt("FirstReward", 1);
    Prefs::SetString("HeroEquipment",
                     R"({"0":{"Talents":{"LevelHP":3}},)"
                     R"("1":{"Equipment":{"Hat":{"Id":"140007","Rarity":11}}},"2":{}})");
    LogCapture log;
    DataManager store(ContentTables());
    store.LoadData();
    ASSERT_EQ(store.HeroEquipmentData().size(), 2u);
    EXPECT_EQ(store.HeroEquipmentData().at("0")->Talents.LevelHP, 3);
    EXPECT_TRUE(store.HeroEquipmentData().contains("2"));
    EXPECT_EQ(Prefs::GetString("HeroEquipment.corrupt"),
              R"({"1":{"Equipment":{"Hat":{"Id":"140007","Rarity":11}}}})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hero 1 of the stored \"HeroEquipment\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1.Equipment.Hat.Rarity"));
}

// Reading never rewrites a text that reads: its bytes stay as they were stored.
TEST_F(DataManagerTest, ASoundTextIsNotRewrittenByTheLoad) {
    Prefs::SetInt("FirstReward", 1);
    // The extra spaces and the unknown Colour act as markers: a save would write compact text
    // without that member, so any rewrite during the load would show in the comparison.
    const std::string bag = R"([ {"Id":"100002", "Colour":"red"}, null ])";
    const std::string heroes = R"({ "0" : {"Talents":{"LevelHP":2}} })";
    Prefs::SetString("BagEquipment", bag);
    Prefs::SetString("HeroEquipment", heroes);
    DataManager store(ContentTables());
    store.LoadData();
    EXPECT_EQ(store.BagEquipmentData().size(), 2u);
    EXPECT_EQ(Prefs::GetString("BagEquipment"), bag);
    EXPECT_EQ(Prefs::GetString("HeroEquipment"), heroes);
    EXPECT_FALSE(Prefs::HasKey("BagEquipment.corrupt"));
    EXPECT_FALSE(Prefs::HasKey("HeroEquipment.corrupt"));
}

// When ".corrupt" is taken, the next damaged text goes to ".corrupt2". Reusing the first key would
// destroy what an earlier failure had saved.
TEST_F(DataManagerTest, AnEarlierCorruptCopyIsNeverOverwritten) {
    Prefs::SetInt("FirstReward", 1);
    Prefs::SetString("BagEquipment.corrupt", "first bad text");
    Prefs::SetString("BagEquipment", "second bad text");
    LogCapture log;
    DataManager store;
    store.LoadData();
    EXPECT_EQ(Prefs::GetString("BagEquipment.corrupt"), "first bad text");
    EXPECT_EQ(Prefs::GetString("BagEquipment.corrupt2"), "second bad text");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BagEquipment.corrupt2"));
}

// The slot follows from the first two digits of the id. The cases sit at the edges of the bands,
// such as 109999 beside 110000, and just outside them, such as 160000.
TEST_F(DataManagerTest, GetEquipmentTypeAtTheBandBoundaries) {
    const std::pair<const char*, TypeEquipment> cases[] = {
        {"000000", TypeEquipment::SubWeapon}, {"109999", TypeEquipment::SubWeapon},
        {"110000", TypeEquipment::Ring},      {"129999", TypeEquipment::Necklace},
        {"130000", TypeEquipment::Shirt},     {"140000", TypeEquipment::Hat},
        {"159999", TypeEquipment::Gloves},    {"160000", TypeEquipment::SubWeapon},
        {"999999", TypeEquipment::SubWeapon},
    };
    LogCapture log;
    for (const auto& [id, slot] : cases) {
        EXPECT_EQ(DataManager::GetEquipmentType(id), slot) << id;
    }
    // A well-formed id outside the known bands falls back to SubWeapon without a warning. The
    // warning is kept for ids that are malformed, as the next test shows.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(DataManagerTest, AnIdThatIsNotSixDigitsIsLoggedAndTakenAsSubWeapon) {
    // "-11000" and " 11000" are six characters long, and a lenient number parser would accept
    // them. The last id begins with a full-width digit, which is not an ASCII one.
    for (const char* id : {"", "7", "11000", "1100000", "11a000", "-11000", " 11000", "１10000"}) {
        // A fresh capture for each id makes the expected count of one apply to that id alone.
        LogCapture log;
        EXPECT_EQ(DataManager::GetEquipmentType(id), TypeEquipment::SubWeapon) << id;
        EXPECT_EQ(log.Count(LogLevel::Warning, "is not six decimal digits"), 1u) << id;
    }
}

// An id of exactly two characters is returned whole, and a shorter one gives an empty text instead
// of reading before its start.
TEST_F(DataManagerTest, GetImageIdIsTheLastTwoCharacters) {
    EXPECT_EQ(DataManager::GetImageID("100002"), "02");
    EXPECT_EQ(DataManager::GetImageID("130010"), "10");
    EXPECT_EQ(DataManager::GetImageID("42"), "42");
    EXPECT_EQ(DataManager::GetImageID("7"), "");
    EXPECT_EQ(DataManager::GetImageID(""), "");
}

// Rarity comes first, highest on top, then level from high to low, then band from low to high. The
// Common items therefore come out as level 5, then the two of band 10 at level 2, then the one of
// band 15. Nulls are dropped, which takes eight entries to six.
TEST_F(DataManagerTest, SortOrdersByRarityStepLevelAndBandDroppingNulls) {
    const std::vector<EquipmentItemRef> bag = {
        Item("150001", 2),  // Common, band 15, level 2
        nullptr,
        Item("100001", 2),                          // Common, band 10, level 2
        Item("100001", 5),                          // Common, level 5
        Item("110102", 0, 0, 0, TypeRarity::Rate),  // Rate
        Item("100001", 2),                          // equal to the second: keeps its place
        nullptr,
        Item("120203", 0, 0, 0, TypeRarity::Rate),  // Rate with a higher step than its rarity
    };
    const std::vector<EquipmentItemRef> input = bag;
    const auto sorted = DataManager::SortBagEquipmentData(bag);
    ASSERT_EQ(sorted.size(), 6u);
    // Both Rate items have level 0, and band 11 goes before band 12 although 120203 has the higher
    // step in its id.
    EXPECT_EQ(sorted[0], bag[4]);
    EXPECT_EQ(sorted[1], bag[7]);
    EXPECT_EQ(sorted[2], bag[3]);
    // These compare pointers, which is what tells the two equal items apart and shows that the
    // sort is stable.
    EXPECT_EQ(sorted[3], bag[2]);
    EXPECT_EQ(sorted[4], bag[5]);
    EXPECT_EQ(sorted[5], bag[0]);
    EXPECT_EQ(bag, input) << "the input list changed";
}

// The id "12" leads because its rarity is Rate, and rarity counts before the id does. Among the
// Common items the readable id comes first, then "x" and "" in their bag order. Three warnings for
// three bad ids mean that sorting does not warn again at each comparison.
TEST_F(DataManagerTest, SortListsUnreadableIdsAfterTheReadableOnesWithoutCrashing) {
    const std::vector<EquipmentItemRef> bag = {Item("x"), Item(""), Item("150001"),
                                               Item("12", 0, 0, 0, TypeRarity::Rate)};
    LogCapture log;
    const auto sorted = DataManager::SortBagEquipmentData(bag);
    EXPECT_EQ(Ids(sorted), (std::vector<std::string>{"12", "150001", "x", ""}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "is not six decimal digits"), 3u);
}

TEST_F(DataManagerTest, AddEquipmentIntoBagAppendsNewItemsAndSaves) {
    DataManager store(ContentTables());
    // An empty list adds nothing but still saves, so both keys now hold the text of an empty
    // collection.
    store.AddEquipmentIntoBag({});
    EXPECT_EQ(Prefs::GetString("HeroEquipment"), "{}");
    EXPECT_EQ(Prefs::GetString("BagEquipment"), "[]");

    const EquipmentInfData* grade = store.GetEquipmentInfo("110303");
    ASSERT_NE(grade, nullptr);
    store.AddEquipmentIntoBag({*grade, *grade});
    ASSERT_EQ(store.BagEquipmentData().size(), 2u);
    // The same grade given twice must make two separate objects. If they shared one, levelling
    // either item would change both.
    EXPECT_NE(store.BagEquipmentData()[0], store.BagEquipmentData()[1]);
    EXPECT_EQ(*store.BagEquipmentData()[0],
              (EquipmentItemData{"110303", 0, grade->HP, grade->Damage, grade->Rarity}));
    EXPECT_EQ(store.BagEquipmentData()[0]->Rarity, TypeRarity::Epic1);
    EXPECT_NE(Prefs::GetString("BagEquipment"), "[]");
}

TEST_F(DataManagerTest, AddCoinsChangesMemoryLabelsAndStorage) {
    DataManager::COINS = 100;
    int refreshed = 0;
    auto subscription = DataManager::CoinsChanged().Add([&] {
        ++refreshed;
        // The handler runs inside AddCoins and must already see the new balance, since a label
        // that redraws here reads COINS.
        EXPECT_EQ(DataManager::COINS, 70);
    });
    DataManager::AddCoins(-30);
    // The event is static and the handler refers to a local of this test, so it has to be removed
    // before the test ends.
    DataManager::CoinsChanged().Remove(subscription);
    EXPECT_EQ(DataManager::COINS, 70);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Prefs::GetInt("COINS"), 70);
    EXPECT_EQ(DataManager::GetCoins(), 70);
}

TEST_F(DataManagerTest, ChapterIndexIsStoredUnderItsKey) {
    DataManager store;
    EXPECT_EQ(store.GetLevel(), 0);
    store.SaveLevel(3);
    EXPECT_EQ(Prefs::GetInt("Korvex_Level"), 3);
    EXPECT_EQ(store.GetLevel(), 3);
}

// Both weapons are of band 10 and compete for one slot. The bag goes from first, shirt, second to
// shirt, second after the first equip, and to shirt, first after the other.
TEST_F(DataManagerTest, EquipIntoAnOccupiedSlotSendsTheOldItemToTheBagEnd) {
    DataManager store(ContentTables());
    auto first = Item("100002");
    auto second = Item("100101");
    auto shirt = Item("130010");
    store.BagEquipmentData() = {first, shirt, second};
    ASSERT_TRUE(store.EquipItem("0", first));
    ASSERT_TRUE(store.EquipItem("0", second));
    EXPECT_EQ(store.HeroEquipmentData().at("0")->Equipment.at("SubWeapon"), second);
    EXPECT_EQ(store.BagEquipmentData(), (std::vector<EquipmentItemRef>{shirt, first}));

    // Equipping changes heroes and bag together. Reading both back shows that the stored halves
    // agree: no weapon is in both places or in neither.
    DataManager reread;
    reread.LoadHeroEquipment();
    reread.LoadBagEquipment();
    EXPECT_EQ(reread.HeroEquipmentData().at("0")->Equipment.at("SubWeapon")->Id, "100101");
    EXPECT_EQ(Ids(reread.BagEquipmentData()), (std::vector<std::string>{"130010", "100002"}));
}

// The bag goes from a, b to b, then b, a after the unequip, then a. The slot held null when b was
// put on, and that null must not be sent to the bag as if it were an old item.
TEST_F(DataManagerTest, EquipIntoAnEmptiedSlotAddsNoNullToTheBag) {
    DataManager store(ContentTables());
    auto a = Item("100002");
    auto b = Item("100001");
    store.BagEquipmentData() = {a, b};
    ASSERT_TRUE(store.EquipItem("0", a));
    ASSERT_TRUE(store.UnequipItem("0", a));
    ASSERT_TRUE(store.EquipItem("0", b));
    EXPECT_EQ(store.BagEquipmentData(), (std::vector<EquipmentItemRef>{a}));
    EXPECT_EQ(store.HeroEquipmentData().at("0")->Equipment.size(), 1u);
}

TEST_F(DataManagerTest, ActionsOnItemsThatAreNotWhereTheyShouldBeChangeNothing) {
    DataManager store(ContentTables());
    auto worn = Item("100002");
    auto stray = Item("100001");
    auto bagged = Item("100101");
    store.BagEquipmentData() = {worn, bagged};
    ASSERT_TRUE(store.EquipItem("0", worn));
    // Taken after the valid equip, so any save made by a refused action that changed something
    // would show as a difference.
    const std::string heroes = Prefs::GetString("HeroEquipment");
    const std::string bag = Prefs::GetString("BagEquipment");
    DataManager::COINS = 1000;

    LogCapture log;
    EXPECT_FALSE(store.EquipItem("0", stray));     // not in the bag
    EXPECT_FALSE(store.EquipItem("1", worn));      // worn by hero 0
    // Both items belong in the SubWeapon slot, so the store has to compare the item itself and not
    // just find the slot filled.
    EXPECT_FALSE(store.UnequipItem("0", bagged));  // same slot, other item
    EXPECT_FALSE(store.UnequipItem("1", worn));    // hero without a record
    EXPECT_FALSE(store.LevelUpItem(stray));        // not owned
    EXPECT_FALSE(store.EquipItem("0", nullptr));
    // One item named three times is not three items. Accepting it would turn a single item into a
    // merged one.
    EXPECT_FALSE(store.MergeItems({bagged, bagged, bagged}, Item("100201")));
    EXPECT_EQ(Prefs::GetString("HeroEquipment"), heroes);
    EXPECT_EQ(Prefs::GetString("BagEquipment"), bag);
    EXPECT_EQ(store.BagEquipmentData(), (std::vector<EquipmentItemRef>{bagged}));
    EXPECT_EQ(DataManager::COINS, 1000);
}

// Levels are stored from 0 and shown from 1: stored level 3 is shown as 4, and the upgrade to
// stored level 4 pays GetPriceInfo(4). The gain depends on rarity: the Legenrary1 item gets 1 and
// 2 on top of 10 and 20, the Common one gets 1 and 1 on top of 0 and 6.
TEST_F(DataManagerTest, LevelUpPaysTheNextShownLevelAndFollowsTheRarityRule) {
    auto tables = ContentTables();
    DataManager store(tables);
    auto legend = Item("100601", 3, 10, 20, TypeRarity::Legenrary1);
    auto common = Item("100001", 0, 0, 6, TypeRarity::Common);
    store.BagEquipmentData() = {legend, common};
    DataManager::COINS = 10000;

    const int price = store.GetPriceInfo(4);  // the row of shown level 5
    ASSERT_GT(price, 0);
    ASSERT_TRUE(store.LevelUpItem(legend));
    EXPECT_EQ(*legend, (EquipmentItemData{"100601", 4, 11, 22, TypeRarity::Legenrary1}));
    EXPECT_EQ(DataManager::COINS, 10000 - price);
    EXPECT_EQ(Prefs::GetInt("COINS"), 10000 - price);
    EXPECT_NE(Prefs::GetString("BagEquipment").find(R"("Level":4,"HP":11,"Damage":22)"),
              std::string::npos);

    ASSERT_TRUE(store.LevelUpItem(common));
    EXPECT_EQ(*common, (EquipmentItemData{"100001", 1, 1, 7, TypeRarity::Common}));
}

TEST_F(DataManagerTest, LevelUpStopsAtTheLimitAndWithoutEnoughCoins) {
    DataManager store(ContentTables());
    const int levelMax = store.GetRankUpBonusInfoData(TypeRarity::Common)->UpgradeLvMax;
    // UpgradeLvMax counts shown levels, so the highest stored level is one less. An item at
    // levelMax - 1 is refused, and one at levelMax - 2 can still take its last step.
    auto top = Item("100001", levelMax - 1);
    auto below = Item("100002", levelMax - 2);
    store.BagEquipmentData() = {top, below};
    // Plenty of coins, so the refusal that follows comes from the level limit and not from the
    // price.
    DataManager::COINS = 1000000;
    EXPECT_FALSE(store.LevelUpItem(top));
    EXPECT_EQ(top->Level, levelMax - 1);
    EXPECT_TRUE(store.LevelUpItem(below));

    auto cheap = Item("100001", 0);
    store.BagEquipmentData().push_back(cheap);
    // One coin short, the closest balance that must be refused. The item is put in the bag first,
    // since an item that is not owned would be refused anyway.
    DataManager::COINS = store.GetPriceInfo(1) - 1;
    LogCapture log;
    EXPECT_FALSE(store.LevelUpItem(cheap));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not enough coins to upgrade!"));
    EXPECT_EQ(cheap->Level, 0);
    EXPECT_EQ(DataManager::COINS, store.GetPriceInfo(1) - 1);
}

TEST_F(DataManagerTest, UpgradeTalentPaysTheRowOfTheNextLevel) {
    auto tables = ContentTables();
    tables.talentsInfoData = std::make_shared<TalentsInfoConfig>();
    // Two rows are enough: level 1 costs 50 and adds 5 attack, level 2 costs 120 and adds 8. From
    // 60 coins the first purchase leaves 10, which cannot pay for the second.
    tables.talentsInfoData->Data = {{1, 50, 0, 5, 0}, {2, 120, 0, 8, 0}};
    DataManager store(tables);
    DataManager::COINS = 60;

    // Hero 0 has no record yet; the upgrade creates one.
    ASSERT_TRUE(store.UpgradeTalent("0", "Attack"));
    EXPECT_EQ(DataManager::COINS, 10);
    EXPECT_EQ(Prefs::GetInt("COINS"), 10);
    EXPECT_EQ(store.HeroEquipmentData().at("0")->Talents, (TalentData{0, 1, 0}));
    EXPECT_NE(Prefs::GetString("HeroEquipment").find(R"("LevelAttack":1)"), std::string::npos);
    // The bonus adds up the rows to the given level: 5 + 8 = 13.
    EXPECT_EQ(store.GetTalentBonus(2, "Attack"), 13);

    LogCapture log;
    EXPECT_FALSE(store.UpgradeTalent("0", "Attack"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not enough coins to upgrade talent: Attack"));
    DataManager::COINS = 1000;
    EXPECT_FALSE(store.UpgradeTalent("0", "Speed"));  // no such talent: nothing is paid
    EXPECT_EQ(DataManager::COINS, 1000);
    // A level without a row has the largest 32-bit int as its price, which puts it out of reach of
    // an ordinary balance.
    EXPECT_EQ(store.GetTalentPrice(3), 2147483647);
}

// The caller supplies the finished result; the store takes the three inputs out by identity and
// appends it. The inputs have different levels and are not side by side, so the untouched item
// between them must keep its place ahead of the result.
TEST_F(DataManagerTest, MergeReplacesTheInputsByTheResultAtTheBagEnd) {
    DataManager store(ContentTables());
    auto a = Item("100002", 0);
    auto b = Item("100002", 3);
    auto keep = Item("130010");
    auto c = Item("100002", 1);
    store.BagEquipmentData() = {a, b, keep, c};
    auto result = Item("100102", 3, 8, 10, TypeRarity::Rate);
    ASSERT_TRUE(store.MergeItems({a, b, c}, result));
    EXPECT_EQ(store.BagEquipmentData(), (std::vector<EquipmentItemRef>{keep, result}));
    DataManager reread;
    reread.LoadBagEquipment();
    EXPECT_EQ(Ids(reread.BagEquipmentData()), (std::vector<std::string>{"130010", "100102"}));
}

// One call stores the chapter index, the rewards in the order given, and the gold added to the
// balance: 100 + 35 = 135.
TEST_F(DataManagerTest, CompleteLevelStoresChapterRewardsAndGold) {
    DataManager store(ContentTables());
    DataManager::COINS = 100;
    store.CompleteLevel(4, {*store.GetEquipmentInfo("100001"), *store.GetEquipmentInfo("150111")},
                        35);
    EXPECT_EQ(Prefs::GetInt("Korvex_Level"), 4);
    EXPECT_EQ(Prefs::GetInt("COINS"), 135);
    EXPECT_EQ(DataManager::COINS, 135);
    EXPECT_EQ(Ids(store.BagEquipmentData()), (std::vector<std::string>{"100001", "150111"}));
    DataManager reread;
    reread.LoadBagEquipment();
    EXPECT_EQ(Ids(reread.BagEquipmentData()), (std::vector<std::string>{"100001", "150111"}));
}

TEST_F(DataManagerTest, TheFirstStoreInTheSceneIsTheLiveOneAndALaterOneGoes) {
    Engine::World world;
    auto& first = world.CreateObject("DataManager");
    auto& store = first.AddComponent<DataManager>(ContentTables());
    EXPECT_EQ(DataManager::Instance(), &store);
    EXPECT_TRUE(first.KeptAcrossLoads());
    // LoadData was not called here. Two gift items in the bag show that adding the component to an
    // object loads the store.
    EXPECT_EQ(store.BagEquipmentData().size(), 2u) << "the store did not load at creation";

    auto& second = world.CreateObject("DataManager");
    // A second store must not take over or give the gift again. Its whole object is destroyed,
    // Instance still points at the first, and the bag stays at two items instead of four.
    second.AddComponent<DataManager>(ContentTables());
    EXPECT_EQ(DataManager::Instance(), &store);
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(store.BagEquipmentData().size(), 2u);
}

}  // namespace
