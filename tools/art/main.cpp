// lanehold_art <asset folder> <content folder>: draws every generated picture of the game (panels,
// buttons, frames, icons, backgrounds) into the asset folder. The build runs it; nothing it
// writes is committed.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/art/Artwork.h"

namespace {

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
    return true;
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
