// The icons the art tool draws at build time for every skill, element and currency.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/backend/sdl/RgbaImage.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = LANEHOLD_ASSET_DIR;
const fs::path kContent = LANEHOLD_CONTENT_DIR;

nlohmann::json ReadContent(const char* file) {
    std::ifstream in(kContent / file);
    return nlohmann::json::parse(in);
}

Engine::RgbaImage Read(const std::string& address) {
    Engine::RgbaImage picture;
    std::string error;
    EXPECT_TRUE(Engine::ReadPng(kAssets / address, picture, error)) << error;
    return picture;
}

// Pixels covered (alpha over a half) in one picture and not in the other.
int ShapeDifference(const Engine::RgbaImage& a, const Engine::RgbaImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            differ += (a.At(x, y).a > 128) != (b.At(x, y).a > 128) ? 1 : 0;
        }
    }
    return differ;
}

// Pixels whose colour differs by more than a quarter on some channel.
int ColourDifference(const Engine::RgbaImage& a, const Engine::RgbaImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const glm::ivec4 d = glm::abs(glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y)));
            differ += (d.r > 64 || d.g > 64 || d.b > 64 || d.a > 64) ? 1 : 0;
        }
    }
    return differ;
}

// An icon is a drawn shape: its corners stay clear, its middle is covered, and it has more
// than one colour in it.
void ExpectDrawnIcon(const std::string& address, const Engine::RgbaImage& p) {
    SCOPED_TRACE(address);
    ASSERT_GT(p.width, 32);
    EXPECT_EQ(p.At(0, 0).a, 0) << "not a plain square";
    EXPECT_EQ(p.At(p.width - 1, p.height - 1).a, 0) << "not a plain square";
    std::map<uint32_t, int> colours;
    int covered = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const auto c = p.At(x, y);
            if (c.a > 200) {
                ++covered;
                ++colours[(uint32_t{c.r} >> 4) << 8 | (uint32_t{c.g} >> 4) << 4 | (c.b >> 4)];
            }
        }
    }
    EXPECT_GT(covered, p.width * p.height / 6);
    EXPECT_GT(colours.size(), 4u) << "an outline, two tones and a highlight";
}

TEST(ArtIcons, EverySkillHasItsOwnIconAtBothAddresses) {
    std::vector<std::pair<std::string, Engine::RgbaImage>> icons;
    const nlohmann::json skills = ReadContent("skills.json");
    ASSERT_FALSE(skills["skilldatabase"].empty());
    for (const auto& skill : skills["skilldatabase"]) {
        const std::string id = skill["Id"];
        const std::string address = "icons/" + id + ".png";
        ASSERT_TRUE(fs::exists(kAssets / address)) << address;
        ASSERT_TRUE(fs::exists(kAssets / ("icons/skill/" + id + ".png"))) << id;
        icons.emplace_back(address, Read(address));
        ExpectDrawnIcon(address, icons.back().second);
    }
    // A family shares its frame (round for heroes, rounded square for the rest) and each
    // skill has a silhouette of its own: no two look alike.
    for (size_t i = 0; i < icons.size(); ++i) {
        for (size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_GT(ColourDifference(icons[i].second, icons[j].second), 500)
                << icons[i].first << " and " << icons[j].first;
        }
    }
    EXPECT_LT(ShapeDifference(Read("icons/hero_archer.png"), Read("icons/hero_ninja.png")), 100);
    EXPECT_GT(ShapeDifference(Read("icons/hero_archer.png"), Read("icons/skill_auto_click.png")),
              300);
}

TEST(ArtIcons, ElementsDifferInShapeAndColourAndTheContentNamesTheirIcons) {
    std::vector<std::pair<std::string, Engine::RgbaImage>> icons;
    const nlohmann::json elements = ReadContent("elements.json");
    for (const auto& element : elements["elementData"]) {
        const std::string type = element["elementType"];
        const std::string address = element["elementSprite"];
        EXPECT_EQ(address, "icons/element/" + type + ".png");
        icons.emplace_back(address, Read(address));
        ExpectDrawnIcon(address, icons.back().second);
    }
    ASSERT_EQ(icons.size(), 5u);
    for (size_t i = 0; i < icons.size(); ++i) {
        for (size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_GT(ShapeDifference(icons[i].second, icons[j].second), 600)
                << icons[i].first << " and " << icons[j].first;
        }
    }
}

TEST(ArtIcons, CoinAndGemByNameAndByItemId) {
    for (const char* address : {"icons/coin.png", "icons/gem.png", "icons/1.png", "icons/2.png"}) {
        ExpectDrawnIcon(address, Read(address));
    }
    EXPECT_GT(ShapeDifference(Read("icons/coin.png"), Read("icons/gem.png")), 600);
    EXPECT_EQ(Read("icons/coin.png").pixels, Read("icons/1.png").pixels);
    EXPECT_EQ(Read("icons/gem.png").pixels, Read("icons/2.png").pixels);
}

}  // namespace
