// lanehold_art <asset folder> <content folder>: draws every generated picture of the game (panels,
// buttons, frames, icons, backgrounds) into the asset folder. The build runs it; nothing it
// writes is committed.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/art/Artwork.h"

namespace {

// Gives a null value both for a file that cannot be opened and for text that does not parse, since
// parsing with exceptions off yields a discarded value. Callers therefore need only test for the
// type they expect.
nlohmann::json ReadJson(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        return nlohmann::json();
    }
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    return doc.is_discarded() ? nlohmann::json() : doc;
}

// The skills and, for a hero skill, its hero's element from the hero records.
bool ReadSkills(const std::string& contentDir, Art::ArtContext& context, std::string& error) {
    const std::string file = contentDir + "/skills.json";
    const nlohmann::json doc = ReadJson(file);
    if (!doc.is_object() || !doc.contains("skilldatabase") || !doc["skilldatabase"].is_array()) {
        error = file + ": not a skill table";
        return false;
    }
    // Maps a hero's type to its element. The hero file is optional here: without it the map stays
    // empty and skills keep the element they were constructed with. If a type occurs twice, the
    // later row wins.
    std::map<std::string, std::string> elements;
    const nlohmann::json heroes = ReadJson(contentDir + "/heroes.json");
    if (heroes.is_object() && heroes.contains("characters") && heroes["characters"].is_array()) {
        for (const auto& hero : heroes["characters"]) {
            if (hero.is_object()) {
                elements[hero.value("type", std::string())] =
                    hero.value("elementType", std::string("None"));
            }
        }
    }
    for (const auto& row : doc["skilldatabase"]) {
        // The order of these tests matters: a key is looked up only once it is known to exist,
        // because indexing a const object with an absent key is undefined. Only the first effect
        // decides the picture.
        if (!row.is_object() || !row.contains("effects") || !row["effects"].is_array() ||
            row["effects"].empty() || !row["effects"][0].is_object()) {
            continue;  // the content check reports it
        }
        const nlohmann::json& effect = row["effects"][0];
        Art::ArtContext::Skill skill;
        skill.id = row.value("Id", std::string());
        skill.hero = effect.contains("heroeType");
        // The presence of "heroeType" settles both the flag above and which key names the kind.
        skill.kind = effect.value(skill.hero ? "heroeType" : "statType", std::string());
        // Testing first matters, as indexing the map with an unknown type would insert an empty
        // element and overwrite the default one.
        if (skill.hero && elements.contains(skill.kind)) {
            skill.element = elements[skill.kind];
        }
        // An Id that could leave the icon folder gets no picture (the content check names it).
        if (!skill.id.empty() && skill.id.find_first_of("/\\.") == std::string::npos) {
            context.skills.push_back(skill);
        }
    }
    return true;
}

// "#RRGGBB" (or "#RRGGBBAA", alpha dropped) as 0xRRGGBB; `fallback` for anything else (the
// content check reports it).
unsigned HexColour(const nlohmann::json& value, unsigned fallback) {
    if (!value.is_string()) {
        return fallback;
    }
    const std::string text = value.get<std::string>();
    // The digit check covers everything after the '#', so stoul below gets six hex digits and
    // cannot throw. "#80C0FF40" passes and yields 0x80C0FF.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        return fallback;
    }
    return static_cast<unsigned>(std::stoul(text.substr(1, 6), nullptr, 16));
}

// Each chapter's menu picture follows its background: the sky over the horizon, the ground
// tinted as on the lane.
void ReadChapters(const std::string& contentDir, Art::ArtContext& context) {
    const nlohmann::json doc = ReadJson(contentDir + "/levels.json");
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array()) {
        return;
    }
    for (const auto& chapter : doc["levels"]) {
        Art::ArtContext::ChapterLook look;
        if (chapter.is_object() && chapter.contains("background") &&
            chapter["background"].is_object()) {
            const auto& background = chapter["background"];
            if (background.contains("sky")) {
                // The current value is the fallback, so a bad colour leaves the horizon as it was,
                // and the top is still worked out from it. Channels are divided separately to keep
                // remainders out of their neighbours: 0x90C0F0 becomes 0x304050.
                look.skyHorizon = HexColour(background["sky"], look.skyHorizon);
                // The top of the sky is the same colour at a third of its light.
                look.skyTop = ((look.skyHorizon >> 16 & 0xFF) / 3) << 16 |
                              ((look.skyHorizon >> 8 & 0xFF) / 3) << 8 |
                              (look.skyHorizon & 0xFF) / 3;
            }
            if (background.contains("ground")) {
                // White as the fallback leaves the ground unchanged, since a channel times 255 /
                // 255 is itself.
                const unsigned tint = HexColour(background["ground"], 0xFFFFFF);
                const unsigned base = look.ground;
                unsigned mixed = 0;
                for (int shift = 0; shift <= 16; shift += 8) {
                    // Multiplies one channel at a time and rounds down: 128 tinted by 128 gives
                    // 16384 / 255 = 64.
                    mixed |= ((base >> shift & 0xFF) * (tint >> shift & 0xFF) / 255) << shift;
                }
                look.ground = mixed;
            }
        }
        // A malformed chapter still adds a default look, so positions in the list keep matching
        // the chapters in the file.
        context.chapters.push_back(look);
    }
}

// The equipment and skill tables are required; the shop and the chapters are not, and leave their
// defaults when unusable. On failure the context may already be partly filled, so it should be
// used only after a true result.
bool ReadContext(const std::string& contentDir, Art::ArtContext& context, std::string& error) {
    const std::string file = contentDir + "/progression/equipment.json";
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("Data") || !doc["Data"].is_array()) {
        error = file + ": not an equipment table";
        return false;
    }
    std::set<std::string> seen;
    for (const auto& row : doc["Data"]) {
        const std::string id = row.value("ID", std::string());
        if (id.size() != 6) {
            continue;  // the content check reports it
        }
        // "010203" splits into the leading number 1 and the image "03"; the middle two characters
        // play no part here.
        const std::string image = id.substr(4);
        // The image alone is the key, so the first row with a given image supplies the number and
        // name, and later ones are skipped.
        if (seen.insert(image).second) {
            context.equipment.push_back(
                {std::stoi(id.substr(0, 2)), image, row.value("Name", std::string())});
        }
    }
    const std::string shopFile = contentDir + "/progression/shop.json";
    std::ifstream shopIn(shopFile);
    if (shopIn) {
        const nlohmann::json shop = nlohmann::json::parse(shopIn, nullptr, false);
        if (!shop.is_discarded() && shop.contains("items") && shop["items"].is_array()) {
            context.shopItems = static_cast<int>(shop["items"].size());
        }
    }
    ReadChapters(contentDir, context);
    // Skills come last, so their result and error text become those of the whole read.
    return ReadSkills(contentDir, context, error);
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when reading or saving fails and 0 on success. The
// context must be complete before the families list their works, because those lists are made from
// it.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lanehold_art <asset folder> <content folder>\n");
        return 2;
    }
    Art::ArtContext context;
    std::string error;
    if (!ReadContext(argv[2], context, error)) {
        std::fprintf(stderr, "lanehold_art: %s\n", error.c_str());
        return 1;
    }
    int count = 0;
    for (const Art::Family& family : Art::Families()) {
        std::vector<Art::Artwork> works;
        family.list(context, works);
        for (const Art::Artwork& work : works) {
            // Every work starts on a fresh transparent canvas of its own size.
            Art::Paint paint(work.width, work.height);
            work.draw(paint);
            // The first failed save ends the run; pictures written before it stay in the folder.
            if (!Art::Save(paint, argv[1], work.address, error)) {
                std::fprintf(stderr, "lanehold_art: %s\n", error.c_str());
                return 1;
            }
            ++count;
        }
    }
    std::printf("lanehold_art: %d pictures in %s\n", count, argv[1]);
    return 0;
}
