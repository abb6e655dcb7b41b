#include "engine/io/OrderedMap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/Json.h"

namespace OrderedMapTestKeys {

// A key that counts how often it is compared: a map that scans is seen by the count alone.
struct CountedKey {
    int value = 0;
    static inline std::size_t comparisons = 0;
    bool operator==(const CountedKey& other) const {
        ++comparisons;
        return value == other.value;
    }
};

}  // namespace OrderedMapTestKeys

template <>
struct std::hash<OrderedMapTestKeys::CountedKey> {
    std::size_t operator()(const OrderedMapTestKeys::CountedKey& key) const {
        return std::hash<int>{}(key.value);
    }
};

namespace {

namespace Json = Engine::Json;
using OrderedMapTestKeys::CountedKey;

TEST(OrderedMapTest, KeepsInsertionOrderThroughAssignAndErase) {
    Engine::OrderedMap<std::string, int> map;
    map["b"] = 1;
    map["a"] = 2;
    map.insert_or_assign("c", 3);
    map.insert_or_assign("b", 10);  // keeps its place
    EXPECT_FALSE(map.try_emplace("a", 99).second);
    EXPECT_EQ(map.at("a"), 2);
    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("zzz"), 0u);
    map["a"] = 4;  // back at the end
    std::vector<std::pair<std::string, int>> entries(map.begin(), map.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"b", 10}, {"c", 3}, {"a", 4}}));
    EXPECT_TRUE(map.contains("c"));
    EXPECT_EQ(map.count("x"), 0u);
    EXPECT_EQ(map.find("x"), map.end());
    EXPECT_THROW(map.at("x"), std::out_of_range);
    EXPECT_EQ(Json::ToText(map), R"({"b":10,"c":3,"a":4})");
}

TEST(OrderedMapTest, ManyKeysAreFoundWithoutScanning) {
    constexpr int kKeys = 20000;
    Engine::OrderedMap<CountedKey, int> map;
    CountedKey::comparisons = 0;
    for (int i = 0; i < kKeys; ++i) {
        map[CountedKey{i}] = i;
    }
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_EQ(map.at(CountedKey{i}), i);
    }
    EXPECT_FALSE(map.contains(CountedKey{kKeys}));
    // A scan makes about kKeys * kKeys / 2 comparisons for the inserts alone.
    EXPECT_LT(CountedKey::comparisons, std::size_t{8} * kKeys);
    int expected = 0;
    for (const auto& [key, value] : map) {
        ASSERT_EQ(key.value, expected);
        ASSERT_EQ(value, expected++);
    }
}

TEST(OrderedMapTest, TheIndexFollowsErasesAndClears) {
    Engine::OrderedMap<std::string, int> map;
    for (int i = 0; i < 100; ++i) {
        map.insert_or_assign("k" + std::to_string(i), i);
    }
    for (int i = 0; i < 100; i += 2) {
        ASSERT_EQ(map.erase("k" + std::to_string(i)), 1u);
    }
    ASSERT_EQ(map.size(), 50u);
    for (int i = 0; i < 100; ++i) {
        const auto it = map.find("k" + std::to_string(i));
        if (i % 2 == 0) {
            EXPECT_EQ(it, map.end()) << i;
        } else {
            ASSERT_NE(it, map.end()) << i;
            EXPECT_EQ(it->second, i);
        }
    }
    map.erase(map.begin(), map.begin() + 40);  // below the size that keeps an index
    ASSERT_EQ(map.size(), 10u);
    EXPECT_EQ(map.begin()->first, "k81");
    EXPECT_EQ(map.at("k99"), 99);
    EXPECT_FALSE(map.contains("k1"));
    map.clear();
    EXPECT_FALSE(map.contains("k99"));
    map["k99"] = 1;
    EXPECT_EQ(map.size(), 1u);
    const Engine::OrderedMap<std::string, int> copy = map;
    EXPECT_EQ(copy.at("k99"), 1);
}

// Every JSON object is such a map: a text of many members is read and written in its order,
// each member found by the index.
TEST(OrderedMapTest, JsonObjectsAreOrderedMaps) {
    static_assert(std::is_same_v<
                  Json::Value::object_t,
                  Engine::OrderedMap<std::string, Json::Value, std::less<>,
                                     std::allocator<std::pair<const std::string, Json::Value>>>>);
    std::string text = "{";
    for (int i = 3000; i > 0; --i) {
        text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + (i > 1 ? "," : "}");
    }
    Json::Value value;
    ASSERT_TRUE(Json::Parse(text, value));
    ASSERT_EQ(value.size(), 3000u);
    EXPECT_EQ(value.begin().key(), "m3000");
    EXPECT_EQ(value.at("m1"), 1);
    EXPECT_EQ(Json::ToText(value), text);
    // A repeated member keeps its first place and takes the last value, as before.
    ASSERT_TRUE(Json::Parse(R"({"a":1,"b":2,"a":3})", value));
    EXPECT_EQ(Json::ToText(value), R"({"a":3,"b":2})");
}

}  // namespace
