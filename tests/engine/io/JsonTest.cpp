/*
 * Checks how records turn into JSON text and back, and what the errors say when they cannot. The
 * record types at the top are the shared material: each is registered with its member names, and
 * the tests pass them through ToText, FromText, ReadFile or Decode. Failed reads are compared by
 * parts of their message, which names the member path or the position, and the target must keep
 * its earlier value. The later tests cover the limits on depth and size, which are applied before
 * any parsing.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/io/TempDirectory.h"

namespace JsonTestRecords {

// The values have a gap between 2 and 5 and no count is declared for them, so numbers without a
// name are accepted on reading.
enum class TypeRarity : int32_t { Common = 0, Rate = 1, Epic = 2, Legenrary = 5 };

struct Item {
    std::string Id;
    int32_t Level = 0;
    int32_t HP = 0;
    int32_t Damage = 0;
    TypeRarity Rarity = TypeRarity::Common;
    bool operator==(const Item&) const = default;
};
// The names listed here are the member names in the text, and their order is the order of writing;
// the exact texts below depend on both.
LANEHOLD_JSON_RECORD(Item, Id, Level, HP, Damage, Rarity);

struct TalentData {
    int32_t LevelHP = 0;
    int32_t LevelAttack = 0;
    int32_t LevelDefense = 0;
    bool operator==(const TalentData&) const = default;
};
LANEHOLD_JSON_RECORD(TalentData, LevelHP, LevelAttack, LevelDefense);

struct HeroData {
    // An empty optional is written as null under its key, which keeps an emptied slot apart from
    // one that was never there.
    Engine::OrderedMap<std::string, std::optional<Item>> Equipment;
    TalentData Talents;
    bool operator==(const HeroData&) const = default;
};
LANEHOLD_JSON_RECORD(HeroData, Equipment, Talents);

using Heroes = Engine::OrderedMap<std::string, HeroData>;
using Bag = std::vector<std::optional<Item>>;

// Defaults that are not zero, to see that missing members keep them.
struct Tuning {
    float speed = 2.5f;
    int32_t lives = 3;
    std::string name = "lane";
    std::vector<int32_t> steps = {1, 2};
    bool enabled = true;
};
LANEHOLD_JSON_RECORD(Tuning, speed, lives, name, steps, enabled);

// Puts the two pointer kinds and two maps with non-text keys side by side. The std::map writes its
// keys sorted, the ordered map as they were inserted.
struct Slots {
    std::unique_ptr<Item> owned;
    std::shared_ptr<Item> shared;
    std::map<TypeRarity, int32_t> byRarity;
    Engine::OrderedMap<int32_t, std::string> byLevel;
};
LANEHOLD_JSON_RECORD(Slots, owned, shared, byRarity, byLevel);

// An enumeration that says how many values it has is read only within them.
enum class Lane : int32_t { Left = 0, Middle = 1, Right = 2 };
// The parameter only selects the enumeration; its value is not used. A count of 3 admits 0 to 2,
// so it suits enumerations that start at 0 and have no gaps.
constexpr int32_t LaneholdJsonEnumCount(Lane) {
    return 3;
}

}  // namespace JsonTestRecords

namespace {

using namespace JsonTestRecords;
namespace Json = Engine::Json;

Heroes SampleHeroes() {
    Heroes heroes;
    // The reference is last used before the next key is inserted, so nothing depends on it
    // outliving an insertion.
    HeroData& main = heroes["0"];
    main.Equipment["SubWeapon"] = Item{"100002", 1, 20, 5, TypeRarity::Rate};
    main.Equipment["Hat"] = std::nullopt;  // emptied slot keeps its key
    main.Talents = {2, 0, 1};
    heroes["9"];  // inserted before "10": insertion order, not text order
    heroes["10"].Equipment["Ring"] = Item{"110105", 0, 0, 7, TypeRarity::Legenrary};
    return heroes;
}

TEST(JsonTest, RecordsAreWrittenCompactInDeclarationAndInsertionOrder) {
    // The adjacent raw strings join into one line without spaces. Enumerations appear as numbers,
    // so Rate is 1 and Legenrary is 5, and hero 9, which was only touched, is written with its
    // defaults.
    EXPECT_EQ(
        Json::ToText(SampleHeroes()),
        R"({"0":{"Equipment":{"SubWeapon":{"Id":"100002","Level":1,"HP":20,"Damage":5,)"
        R"("Rarity":1},"Hat":null},"Talents":{"LevelHP":2,"LevelAttack":0,"LevelDefense":1}},)"
        R"("9":{"Equipment":{},"Talents":{"LevelHP":0,"LevelAttack":0,"LevelDefense":0}},)"
        R"("10":{"Equipment":{"Ring":{"Id":"110105","Level":0,"HP":0,"Damage":7,"Rarity":5}},)"
        R"("Talents":{"LevelHP":0,"LevelAttack":0,"LevelDefense":0}}})");
    EXPECT_EQ(Json::ToText(Heroes{}), "{}");
    Bag bag = {Item{"130010", 0, 9, 0, TypeRarity::Common}, std::nullopt};
    EXPECT_EQ(Json::ToText(bag),
              R"([{"Id":"130010","Level":0,"HP":9,"Damage":0,"Rarity":0},null])");
}

TEST(JsonTest, TextReadsBackToTheSameRecords) {
    Heroes heroes = SampleHeroes();
    Heroes read;
    std::string error;
    ASSERT_TRUE(Json::FromText(Json::ToText(heroes), read, &error)) << error;
    EXPECT_EQ(read, heroes);
    ASSERT_EQ(read.size(), 3u);
    // Checks the order by position as well: the keys must come back as they were inserted, with 9
    // ahead of 10.
    EXPECT_EQ(read.begin()->first, "0");
    EXPECT_EQ(std::next(read.begin())->first, "9");
    ASSERT_TRUE(read.at("0").Equipment.contains("Hat"));
    // The key is present but its value is empty, so null was read as an emptied slot and not
    // dropped.
    EXPECT_FALSE(read.at("0").Equipment.at("Hat").has_value());

    Bag bag = {std::nullopt, Item{"100002", 3, 1, 2, TypeRarity::Epic}};
    Bag readBag;
    ASSERT_TRUE(Json::FromText(Json::ToText(bag), readBag, &error)) << error;
    EXPECT_EQ(readBag, bag);
}

TEST(JsonTest, MissingMembersKeepDefaultsAndUnknownMembersAreIgnored) {
    Tuning tuning;
    std::string error;
    // Names match by exact case, so the capitalised one counts as unknown and lives becomes 5, not
    // 9.
    ASSERT_TRUE(Json::FromText(R"({"lives":5,"extra":{"deep":[1,2]},"Lives":9})", tuning, &error))
        << error;
    EXPECT_EQ(tuning.lives, 5);
    EXPECT_FLOAT_EQ(tuning.speed, 2.5f);
    EXPECT_EQ(tuning.name, "lane");
    EXPECT_EQ(tuning.steps, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(tuning.enabled);

    // Reading starts from a fresh record, not from what `out` held before.
    tuning.name = "changed";
    ASSERT_TRUE(Json::FromText("{}", tuning, &error)) << error;
    EXPECT_EQ(tuning.name, "lane");

    // The defaults apply at each level: the item has only an id, and the hero has no talents at
    // all.
    Heroes heroes;
    ASSERT_TRUE(Json::FromText(R"({"0":{"Equipment":{"Hat":{"Id":"140001"}}}})", heroes, &error))
        << error;
    EXPECT_EQ(heroes.at("0").Equipment.at("Hat"), (Item{"140001", 0, 0, 0, TypeRarity::Common}));
    EXPECT_EQ(heroes.at("0").Talents, TalentData{});
}

TEST(JsonTest, WrongShapesNameTheMemberAndLeaveTheTargetUnchanged) {
    struct Case {
        const char* text;
        const char* expected;  // part of the error text
    };
    // A number must fit its member exactly: 1.5 is not rounded, and 5000000000 is refused because
    // an int32_t ends at 2147483647. For broken text the column is that of the offending
    // character, here the closing brace at 28 where a value should stand.
    const Case cases[] = {
        {R"({"0":{"Equipment":{"Hat":{"Level":"high"}}}})",
         R"(member `0.Equipment.Hat.Level`: expected an integer, found a string ("high"))"},
        {R"({"0":{"Talents":{"LevelHP":1.5}}})",
         "member `0.Talents.LevelHP`: expected an integer, found 1.5"},
        {R"({"0":{"Equipment":{"Ring":{"Level":5000000000}}}})",
         "member `0.Equipment.Ring.Level`: integer 5000000000 is out of range"},
        {R"({"0":{"Equipment":[]}})", "member `0.Equipment`: expected an object, found an array"},
        {R"({"0":{"Equipment":{"Hat":{"Id":7}}}})",
         "member `0.Equipment.Hat.Id`: expected a string, found 7"},
        {R"({"0":null})", "member `0`: expected an object, found null"},
        {R"([1])", "expected an object, found an array"},
        {R"({"0":{"Talents":{"LevelHP":})", "parse error at line 1, column 28"},
        {"", "parse error at line 1, column 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Filled anew for each case, so a read that cleared or partly overwrote the target would
        // be noticed.
        Heroes heroes = SampleHeroes();
        std::string error;
        EXPECT_FALSE(Json::FromText(c.text, heroes, &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(heroes, SampleHeroes());
    }

    Bag bag;
    std::string error;
    // The first element is valid, so the path must carry the index of the second. Enumerations are
    // read as numbers only; the name of a value is refused.
    EXPECT_FALSE(Json::FromText(R"([{"Id":"1"},{"Rarity":"Epic"}])", bag, &error));
    EXPECT_NE(error.find("member `[1].Rarity`: expected an integer"), std::string::npos) << error;

    // The exception itself, for loaders that walk their own documents.
    Item item;
    try {
        Json::Decode(Json::Value::parse(R"({"Damage":true})"), item);
        // Reached only when Decode returns normally; without it, a decode that wrongly succeeds
        // would pass unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const Json::Error& e) {
        EXPECT_EQ(e.Path(), "Damage");
        EXPECT_EQ(e.Problem(), "expected an integer, found true");
    }
}

TEST(JsonTest, NullSlotsMapKeysAndFloats) {
    Slots slots;
    slots.shared = std::make_shared<Item>(Item{"7", 1, 2, 3, TypeRarity::Epic});
    // Given with 5 before 1 on purpose: the text below has them sorted by value, while byLevel
    // keeps 10 ahead of -2.
    slots.byRarity = {{TypeRarity::Legenrary, 2}, {TypeRarity::Rate, 1}};
    slots.byLevel[10] = "ten";
    slots.byLevel[-2] = "minus two";
    const std::string text = Json::ToText(slots);
    EXPECT_EQ(text, R"({"owned":null,"shared":{"Id":"7","Level":1,"HP":2,"Damage":3,"Rarity":2},)"
                    R"("byRarity":{"1":1,"5":2},"byLevel":{"10":"ten","-2":"minus two"}})");

    Slots read;
    std::string error;
    ASSERT_TRUE(Json::FromText(text, read, &error)) << error;
    EXPECT_EQ(read.owned, nullptr);
    ASSERT_NE(read.shared, nullptr);
    // Compares the items and not the pointers, since reading allocates a new one.
    EXPECT_EQ(*read.shared, *slots.shared);
    EXPECT_EQ(read.byRarity, slots.byRarity);
    EXPECT_EQ(read.byLevel, slots.byLevel);

    // Text keys must parse as integers for this map, and the error path names the key as it was
    // written.
    EXPECT_FALSE(Json::FromText(R"({"byLevel":{"ten":"x"}})", read, &error));
    EXPECT_NE(error.find("member `byLevel.ten`: member name \"ten\" is not an integer key"),
              std::string::npos)
        << error;

    // Floats are written in their shortest form and read back exactly.
    Tuning tuning;
    // Widened to a double, this value would print as 0.10000000149011612; the shortest form that
    // still gives the same float is 0.1.
    tuning.speed = 0.1f;
    EXPECT_EQ(Json::ToText(tuning),
              R"({"speed":0.1,"lives":3,"name":"lane","steps":[1,2],"enabled":true})");
    Tuning readTuning;
    ASSERT_TRUE(Json::FromText(Json::ToText(tuning), readTuning, &error)) << error;
    EXPECT_EQ(readTuning.speed, 0.1f);
    // An integer is accepted for a float member, though a fraction is not accepted for an integer
    // one.
    ASSERT_TRUE(Json::FromText(R"({"speed":3})", readTuning, &error)) << error;
    EXPECT_EQ(readTuning.speed, 3.0f);
    // Fits a double but lies far beyond the largest float, about 3.4e38, so it is an error and not
    // infinity.
    EXPECT_FALSE(Json::FromText(R"({"speed":1e300})", readTuning, &error));
    EXPECT_NE(error.find("member `speed`"), std::string::npos) << error;
}

TEST(JsonTest, PathsJoinOneWayEverywhere) {
    // A dot goes only between two names: none before a bracketed index, and none when either side
    // is empty.
    const std::array<std::array<const char*, 3>, 6> cases = {{
        {"", "Equipment", "Equipment"},
        {"Equipment", "Hat", "Equipment.Hat"},
        {"Data", "[2]", "Data[2]"},
        {"", "[0]", "[0]"},
        {"[0]", "Rarity", "[0].Rarity"},
        {"levels[2]", "", "levels[2]"},
    }};
    for (const auto& [path, segment, joined] : cases) {
        EXPECT_EQ(Json::JoinPath(path, segment), joined) << path << " + " << segment;
    }
    EXPECT_EQ(Json::IndexSegment(12), "[12]");
    // A fault found deep inside reads the same way outward.
    EXPECT_EQ(Json::Error("Level", "x").Inside("Hat").Inside("Equipment").Inside("[3]").Path(),
              "[3].Equipment.Hat.Level");
    static_assert(std::is_base_of_v<std::exception, Json::Error>);
}

TEST(JsonTest, AParseFailureSaysWhereAndWhatWithoutTheParsersTag) {
    Json::Value value;
    Json::ParseFailure failure;
    // The second line has two spaces, the quoted name, a colon and a space, so the comma found in
    // place of a value is at column 8.
    ASSERT_FALSE(Json::Parse("{\n  \"a\": ,\n}", value, failure));
    EXPECT_EQ(failure.position, "line 2, column 8");
    // The parser's own prefix is stripped because ToString adds the position itself; otherwise the
    // message would say it twice.
    EXPECT_EQ(failure.problem.find("[json.exception"), std::string::npos) << failure.problem;
    EXPECT_EQ(failure.problem.find("parse error"), std::string::npos) << failure.problem;
    EXPECT_EQ(failure.ToString(), "parse error at line 2, column 8: " + failure.problem);

    // A number too large for any type: the parser gives no position, and no tag either.
    ASSERT_FALSE(Json::Parse("[1e999]", value, failure));
    EXPECT_EQ(failure.position, "");
    EXPECT_EQ(failure.problem, "number overflow parsing '1e999'");
    std::string error;
    // This overload gives one string. With no position to tell, it is the problem alone, without
    // the parse error lead-in.
    ASSERT_FALSE(Json::Parse("[1e999]", value, &error));
    EXPECT_EQ(error, "number overflow parsing '1e999'");
}

TEST(JsonTest, TextNestedTooDeepIsRefusedBeforeItIsParsed) {
    // A depth of 2 gives [[1]], so the depth equals the number of open brackets around the 1.
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + "1" + std::string(depth, ']');
    };
    Json::Value value;
    Json::ParseFailure failure;
    // The limit itself is still allowed; the first case below is one level deeper.
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth), value, failure)) << failure.ToString();

    struct Case {
        std::string text;
        const char* position;
    };
    // The position is that of the bracket that goes over the limit of 256. In the second and third
    // cases the outer object is level one and five characters precede the inner brackets on their
    // line, so the 256th of those is level 257 and stands at column 261. The third text is also
    // never closed, but the depth is reported first.
    const Case cases[] = {
        {nested(Json::kMaxDepth + 1), "line 1, column 257"},
        // Thousands of levels inside an object that goes on after them: once a stack overflow.
        {"{\"a\":" + nested(5000) + ",\"b\":1}", "line 1, column 261"},
        {"{\n\"a\": " + std::string(300, '{'), "line 2, column 261"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_FALSE(Json::Parse(c.text, value, failure));
        EXPECT_EQ(failure.position, c.position);
        EXPECT_EQ(failure.problem, "nested deeper than 256 arrays and objects");
    }
    // Brackets inside strings, escaped quotes among them, open nothing.
    const std::string deepText = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') +
                                 "\", " + nested(10) + "]";
    ASSERT_TRUE(Json::Parse(deepText, value, failure)) << failure.ToString();
    EXPECT_EQ(value.size(), 2u);

    // The stored texts read through the same parse.
    std::vector<int> list;
    std::string error;
    // The depth is reported, although the nested arrays would not fit a list of integers either.
    EXPECT_FALSE(Json::FromText(nested(5000), list, &error));
    EXPECT_NE(error.find("nested deeper than 256"), std::string::npos) << error;
}

TEST(JsonTest, TextLargerThanTheCapIsRefusedUnread) {
    // One byte over the limit: 64 times 1024 times 1024 is 67108864. Blanks alone would otherwise
    // give a parse error with a position, so the empty position shows that parsing never began.
    const std::string text(Json::kMaxTextBytes + 1, ' ');
    Json::Value value;
    Json::ParseFailure failure;
    ASSERT_FALSE(Json::Parse(text, value, failure));
    EXPECT_EQ(failure.position, "");
    EXPECT_EQ(failure.problem, "the text is 67108865 bytes, more than the 64 MB read whole");

    // A file is refused by its size before a byte of it is read (a sparse file takes no disk).
    Engine::Testing::TempDirectory dir;
    const auto file = dir / "huge.json";
    // resize_file needs an existing file, so a small one is written first.
    std::ofstream(file) << "{}";
    // The wide type is needed: 40 shifted by 30 bits is 42949672960, too large for a 32-bit int.
    std::filesystem::resize_file(file, std::uintmax_t{40} << 30);
    std::string error;
    EXPECT_FALSE(Json::ReadFile(file, value, error));
    EXPECT_EQ(error, file.string() + ": 42949672960 bytes, more than the 64 MB read whole");
}

TEST(JsonTest, ACountedEnumIsReadOnlyWithinItsValues) {
    std::vector<Lane> lanes;
    std::string error;
    ASSERT_TRUE(Json::FromText("[0,2]", lanes, &error)) << error;
    EXPECT_EQ(lanes, (std::vector<Lane>{Lane::Left, Lane::Right}));
    // The first element is valid in both texts, yet the list must stay as it was, so a partly read
    // list is not handed over.
    for (const char* text : {"[0,3]", "[0,-1]"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Json::FromText(text, lanes, &error));
        EXPECT_NE(error.find("member `[1]`: "), std::string::npos) << error;
        EXPECT_NE(error.find("is not one of 0 to 2"), std::string::npos) << error;
        EXPECT_EQ(lanes, (std::vector<Lane>{Lane::Left, Lane::Right}));
    }
    // Others take any value of their type, as before.
    std::map<TypeRarity, int32_t> byRarity;
    // No value of this enumeration is 9, and it is accepted even as a map key.
    ASSERT_TRUE(Json::FromText(R"({"9":1})", byRarity, &error)) << error;
}

TEST(JsonTest, RecordsWorkThroughPlainNlohmannConversions) {
    Item item{"100002", 4, 5, 6, TypeRarity::Epic};
    // Uses the library's own implicit conversion and get, without ToText or FromText; the members
    // and their order must be the same.
    Json::Value value = item;
    EXPECT_EQ(value.dump(), R"({"Id":"100002","Level":4,"HP":5,"Damage":6,"Rarity":2})");
    EXPECT_EQ(value.get<Item>(), item);
}

TEST(JsonTest, InvalidUtf8IsWrittenWithReplacementInsteadOfThrowing) {
    Item item;
    // The byte 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, which takes three bytes, so
    // the id reads back as five bytes and not the original three: such text does not survive a
    // round trip.
    item.Id = std::string("ab\xff", 3);
    std::string text;
    ASSERT_NO_THROW(text = Json::ToText(item));
    Item read;
    std::string error;
    ASSERT_TRUE(Json::FromText(text, read, &error)) << error;
    EXPECT_EQ(read.Id, "ab\xEF\xBF\xBD");
}

TEST(JsonTest, ReadFileNamesTheFileAndThePosition) {
    Engine::Testing::TempDirectory dir;
    const auto file = dir / "levels.json";
    {
        // The inner block closes the stream, so the content is on disk before ReadFile opens the
        // file.
        std::ofstream out(file);
        out << "{\n  \"lives\": 4,\n  \"name\": oops\n}\n";
    }
    Json::Value value;
    std::string error;
    EXPECT_FALSE(Json::ReadFile(file, value, error));
    // The bad word is on the third line of the file. The column is left open here, so only the
    // file name and the line are fixed.
    EXPECT_NE(error.find(file.string() + ": parse error at line 3, column"), std::string::npos)
        << error;

    EXPECT_FALSE(Json::ReadFile(dir / "absent.json", value, error));
    EXPECT_NE(error.find("absent.json: cannot be opened"), std::string::npos) << error;

    {
        // Opening the stream again empties the file, so the broken text from before is gone.
        std::ofstream out(file);
        out << R"({"lives": "four"})";
    }
    Tuning tuning;
    // Here the text parses but does not fit the record, so the file name is followed by the member
    // path in place of a position.
    EXPECT_FALSE(Json::ReadFile(file, tuning, error));
    EXPECT_NE(error.find(file.string() + ": member `lives`: expected an integer"),
              std::string::npos)
        << error;

    {
        std::ofstream out(file);
        out << R"({"lives": 8})";
    }
    // The same record is used again after the failed read, which must not stop a later good one.
    ASSERT_TRUE(Json::ReadFile(file, tuning, error)) << error;
    EXPECT_EQ(tuning.lives, 8);
}

}  // namespace
