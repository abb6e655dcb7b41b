#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Engine::Ui {

// A stretch of text with one style. A run without its own colour or size takes the label's.
struct TextRun {
    std::string text;
    glm::vec4 color{1.0f};
    bool hasColor = false;
    float size = 0.0f;  // 0: the label's size
    bool bold = false;
    bool italic = false;

    bool operator==(const TextRun&) const = default;
};

// Rich-text markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (red, green, blue, white,
// black, yellow, cyan, magenta, orange, purple, grey/gray, lime, brown, navy, teal, maroon,
// olive, silver, ...), <b>, <i>, <size=N> and their closing tags. Tags nest; a closing tag ends
// the innermost open tag of its kind. Anything that is not a well-formed known tag stays as
// plain text, and tags left open run to the end. Adjacent runs with the same style merge;
// empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text);
void ParseRichText(std::string_view text, std::vector<TextRun>& out);
// The text with its markup removed.
std::string StripRichText(std::string_view text);
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (case-insensitive); false otherwise.
bool ParseColor(std::string_view text, glm::vec4& out);

}  // namespace Engine::Ui
