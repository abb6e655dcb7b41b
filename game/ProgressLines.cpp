#include "game/ProgressLines.h"

#include <algorithm>
#include <cctype>

namespace Lanehold {

namespace {

enum class Form {
    Exact,         // the whole line
    Prefix,        // the line starts with it (an id or a name follows)
    PrefixNumber,  // it is followed by a whole number and nothing else
};

struct Trace {
    std::string_view text;
    Form form;
};

constexpr Trace kTraces[] = {
    {"First", Form::Exact},                   // the first launch goes straight into a level
    {"Start Spawning Enemies", Form::Exact},  // a level's waves begin
    {"HP ", Form::Prefix},                    // "HP {0} : ATK: {1}", a hero's fallback stats
    {"level", Form::PrefixNumber},            // the stored chapter, on the hero screens
    {"2", Form::Exact},                       // an item goes to merge slot 2
    {"MergeItems", Form::Exact},
    {"OnRemoveFromSlot ", Form::Prefix},  // a merge input tapped, with its Id
    {"iD: ", Form::Prefix},               // the hero unlocked by the chapter just cleared
};

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

}  // namespace

bool ProgressLines::Matches(std::string_view line) {
    for (const Trace& trace : kTraces) {
        switch (trace.form) {
            case Form::Exact:
                if (line == trace.text) {
                    return true;
                }
                break;
            case Form::Prefix:
                if (line.starts_with(trace.text)) {
                    // "HP {0} : ATK: {1}" only, not any line that happens to start with "HP ".
                    if (trace.text != "HP " || line.find(" : ATK: ") != std::string_view::npos) {
                        return true;
                    }
                }
                break;
            case Form::PrefixNumber:
                if (line.starts_with(trace.text) && AllDigits(line.substr(trace.text.size()))) {
                    return true;
                }
                break;
        }
    }
    return false;
}

}  // namespace Lanehold
