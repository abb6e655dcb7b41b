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
        if (!row.is_object() || !row.contains("effects") || !row["effects"].is_array() ||
            row["effects"].empty() || !row["effects"][0].is_object()) {
            continue;  // the content check reports it
        }
        const nlohmann::json& effect = row["effects"][0];
        Art::ArtContext::Skill skill;
        skill.id = row.value("Id", std::string());
        skill.hero = effect.contains("heroeType");
        skill.kind = effect.value(skill.hero ? "heroeType" : "statType", std::string());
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
        const std::string image = id.substr(4);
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
    return ReadSkills(contentDir, context, error);
}

}  // namespace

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
            Art::Paint paint(work.width, work.height);
            work.draw(paint);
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
