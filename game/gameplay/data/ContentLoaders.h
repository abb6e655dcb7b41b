#pragma once
#include <span>

#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/GameContent.h"

namespace Korvex {

// Reads one kind of content into `content`: usually one file through load.ReadFile, reporting
// every fault through the ContentValue it is handed (ContentObject, ContentValue::Fault), and
// checking the file's invariants and its references into files loaded before it
// (load.Loaded(...)).
using ContentLoaderFunction = void (*)(ContentLoad& load, GameContent& content);

struct ContentLoaderEntry {
    // What it loads, for messages: usually its file ("levels.json").
    const char* name;
    ContentLoaderFunction load;
};

// The registered loaders in load order (ContentLoaders.cpp): a file whose records name another
// file's records comes after that file.
std::span<const ContentLoaderEntry> ContentLoaders();

}  // namespace Korvex
