#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/ContentReport.h"
#include "engine/io/Json.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/ContentLoaders.h"
#include "game/gameplay/data/GameContent.h"
#include "tests/fuzz/FuzzCheck.h"

namespace Korvex::Fuzz {

// Where one content input goes and what reads it: the input is written as `file` beside copies
// of the shipped `shipped` files (those the loaders read first), then `loaders` run in load
// order, as at start-up. Every loader but the last reads only shipped files: they run once, and
// each input goes on from a copy of what they loaded, so a target's time goes to its own file.
struct ContentInput {
    std::string_view file;
    std::vector<std::string_view> shipped;
    std::vector<ContentLoaderFunction> loaders;
};

// What must hold of whatever the loaders kept, faults or not.
using ContentCheck = std::function<void(const GameContent&, const Engine::ContentReport&)>;

namespace Detail {

// What the loaders before the last made of the shipped files, read once per input kind.
inline const GameContent& ShippedContent(const ContentInput& input,
                                         const std::filesystem::path& dir) {
    static std::map<const ContentInput*, GameContent> loaded;
    auto it = loaded.find(&input);
    if (it == loaded.end()) {
        GameContent content;
        Engine::ContentReport report;
        ContentLoad load(dir, report);
        for (size_t i = 0; i + 1 < input.loaders.size(); ++i) {
            input.loaders[i](load, content);
        }
        Require(report.Ok(), "the shipped content has faults:\n" + report.ToString());
        it = loaded.emplace(&input, std::move(content)).first;
    }
    return it->second;
}

inline std::string LoadContentRound(const ContentInput& input, std::string_view bytes,
                                    const std::filesystem::path& dir, const ContentCheck& check) {
    WriteBytes(dir / input.file, bytes);
    GameContent content = ShippedContent(input, dir);
    Engine::ContentReport report;
    ContentLoad load(dir, report);
    for (std::string_view file : input.shipped) {
        load.MarkLoaded(file);
    }
    // As at start-up: a loader that throws is a fault of its file, not the end of the game.
    try {
        input.loaders.back()(load, content);
    } catch (const std::exception& e) {
        report.Add(std::string(input.file), "(file)",
                   std::string("could not be loaded: ") + e.what());
    }
    check(content, report);
    return report.ToString();
}

}  // namespace Detail

// Loads the input; when it is JSON, writes the value it holds back as text and loads that: the
// same faults must come out (the loaders see values, not spelling), and a second round trip of
// the text must give the same bytes. Returns the faults of the input.
inline std::string LoadContentInput(const ContentInput& input, const uint8_t* data, size_t size,
                                    const std::filesystem::path& dir, const ContentCheck& check) {
    const std::filesystem::path shipped(LANEHOLD_CONTENT_DIR);
    std::filesystem::create_directories((dir / input.file).parent_path());
    for (std::string_view file : input.shipped) {
        std::filesystem::create_directories((dir / file).parent_path());
        std::filesystem::copy_file(shipped / file, dir / file,
                                   std::filesystem::copy_options::skip_existing);
    }
    const std::string faults = Detail::LoadContentRound(input, Bytes(data, size), dir, check);
    Engine::Json::Value value;
    if (Engine::Json::Parse(Bytes(data, size), value)) {
        const std::string text = Engine::Json::ToText(value);
        const std::string again = Detail::LoadContentRound(input, text, dir, check);
        Require(again == faults, "written back as " + text + "\nit reads with the faults\n" +
                                     again + "instead of\n" + faults);
        Engine::Json::Value reread;
        Require(Engine::Json::Parse(text, reread) && Engine::Json::ToText(reread) == text,
                "a second round trip changes " + text);
    }
    return faults;
}

}  // namespace Korvex::Fuzz
