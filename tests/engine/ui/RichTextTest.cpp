/*
 * Checks the markup parser, which splits a tagged string into runs of text that share one style,
 * along with the colour parser, the tag stripper and the label that uses them. Most tests build
 * the expected runs with the small helpers below and compare whole lists, so run boundaries matter
 * as much as the text. Tags that cannot be understood must survive as ordinary characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace {

using Engine::Ui::ParseColor;
using Engine::Ui::ParseRichText;
using Engine::Ui::StripRichText;
using Engine::Ui::TextRun;

TextRun Plain(std::string text) {
    TextRun r;
    r.text = std::move(text);
    return r;
}

// Sets hasColor along with the value, since a run without the flag counts as having no colour of
// its own.
TextRun Colored(std::string text, glm::vec4 color) {
    TextRun r = Plain(std::move(text));
    r.color = color;
    r.hasColor = true;
    return r;
}

// Channels are 0 to 255 and are divided by 255, so 0x80 becomes 128 / 255, about 0.502. The
// comparisons are exact, so the parser has to arrive at the same floats.
glm::vec4 Rgb(int r, int g, int b, int a = 255) {
    return glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

TEST(UiRichText, GuidePageSplitsIntoColouredRuns) {
    const auto runs = ParseRichText(
        "Zombies take <color=#FF2424>50% less damage</color> from the element which they can "
        "<color=#FFA500>resist</color>");
    const std::vector<TextRun> expected = {
        Plain("Zombies take "),
        Colored("50% less damage", Rgb(0xFF, 0x24, 0x24)),
        Plain(" from the element which they can "),
        Colored("resist", Rgb(0xFF, 0xA5, 0x00)),
    };
    EXPECT_EQ(runs, expected);
}

TEST(UiRichText, NamedColourWrapsAPrice) {
    EXPECT_EQ(ParseRichText("<color=red>50</color>"),
              std::vector<TextRun>{Colored("50", glm::vec4(1, 0, 0, 1))});
}

TEST(UiRichText, ColourWithAlphaAndQuotedValues) {
    EXPECT_EQ(ParseRichText("<color=#33FF0080>x</color>"),
              std::vector<TextRun>{Colored("x", Rgb(0x33, 0xFF, 0x00, 0x80))});
    EXPECT_EQ(ParseRichText("<color=\"#00FF00\">x</color>"),
              std::vector<TextRun>{Colored("x", glm::vec4(0, 1, 0, 1))});
}

// A style change starts a new run, giving a, b, c, d, e and f. Closing a tag must restore only
// what that tag changed: after the size and italic end, e is still bold. A size of 0 means that no
// size tag applies.
TEST(UiRichText, NestedStylesCombineAndUnwind) {
    const auto runs = ParseRichText("a<b>b<i>c<size=20>d</size></i>e</b>f");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0], Plain("a"));
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].size, 20.0f);
    EXPECT_TRUE(runs[3].bold && runs[3].italic);
    EXPECT_EQ(runs[4].text, "e");
    EXPECT_TRUE(runs[4].bold && !runs[4].italic && runs[4].size == 0.0f);
    EXPECT_EQ(runs[5], Plain("f"));
}

// Colours nest like a stack: closing blue brings red back instead of clearing the colour.
TEST(UiRichText, InnerColourWinsAndOuterReturns) {
    const auto runs = ParseRichText("<color=red>r<color=blue>b</color>r</color>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], Colored("r", glm::vec4(1, 0, 0, 1)));
    EXPECT_EQ(runs[1], Colored("b", glm::vec4(0, 0, 1, 1)));
    EXPECT_EQ(runs[2], Colored("r", glm::vec4(1, 0, 0, 1)));
}

// Markup that is not well formed is shown as it was written.
TEST(UiRichText, BrokenMarkupStaysText) {
    struct Case {
        const char* input;
        const char* plain;
    };
    const Case cases[] = {
        {"a < b", "a < b"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},  // nothing open to close
        {"<color=nocolour>x", "<color=nocolour>x"},
        {"<size=big>x</size>", "<size=big>x</size>"},
        {"<size=-3>x", "<size=-3>x"},
        {"x</b>", "x</b>"},
        {"<b", "<b"},
        {"", ""},
    };
    // A rejected opening tag leaves its closing tag unmatched, so both stay in the output.
    // Comparing the stripped text shows whether any character was lost.
    for (const Case& c : cases) {
        EXPECT_EQ(StripRichText(c.input), c.plain) << c.input;
    }
}

TEST(UiRichText, UnclosedTagRunsToTheEnd) {
    EXPECT_EQ(
        ParseRichText("ok <color=#00FF00>green to the end"),
        (std::vector<TextRun>{Plain("ok "), Colored("green to the end", glm::vec4(0, 1, 0, 1))}));
}

// Both letters end up with the same default style once the empty tags have closed, so they form
// one run and not two.
TEST(UiRichText, EmptyRunsAreDroppedAndEqualNeighboursMerge) {
    EXPECT_EQ(ParseRichText("<b></b>a<i></i>b"), std::vector<TextRun>{Plain("ab")});
}

// Names ignore case, and hex needs the leading # with 3, 4, 6 or 8 digits. In the short forms each
// digit is doubled: #FF24 reads as FF, FF, 22 and alpha 44. Seven digits are refused.
TEST(UiRichText, ColourForms) {
    struct Case {
        const char* text;
        bool ok;
        glm::vec4 color;
    };
    const Case cases[] = {
        {"#FF2424", true, Rgb(0xFF, 0x24, 0x24)},
        {"#ff2424", true, Rgb(0xFF, 0x24, 0x24)},
        {"#FF242480", true, Rgb(0xFF, 0x24, 0x24, 0x80)},
        {"#F00", true, glm::vec4(1, 0, 0, 1)},
        {"#F008", true, Rgb(255, 0, 0, 0x88)},
        {"RED", true, glm::vec4(1, 0, 0, 1)},
        {"orange", true, Rgb(0xFF, 0xA5, 0x00)},
        {"grey", true, Rgb(0x80, 0x80, 0x80)},
        {"#FF24", true, Rgb(0xFF, 0xFF, 0x22, 0x44)},
        {"#FF24241", false, {}},
        {"#", false, {}},
        {"FF2424", false, {}},
        {"reddish", false, {}},
    };
    for (const Case& c : cases) {
        // Starts outside the 0 to 1 range, so a parse that reports success without writing a
        // colour fails. On refusal the value is not checked.
        glm::vec4 out(-1.0f);
        EXPECT_EQ(ParseColor(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.color) << c.text;
        }
    }
}

TEST(UiRichText, LabelParsesOnlyWhenRichTextIsOn) {
    Engine::Ui::Label label;
    label.SetText("<color=red>5</color>");
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_TRUE(label.Runs()[0].hasColor);
    EXPECT_EQ(label.PlainText(), "5");
    // Switching the mode rebuilds the runs from the text as it was set, so the tags reappear; the
    // label therefore has to keep its source text and not just the parsed runs.
    label.SetRichText(false);
    EXPECT_EQ(label.Runs(), std::vector<TextRun>{Plain("<color=red>5</color>")});
    label.SetRichText(true);
    label.SetText("6");
    EXPECT_EQ(label.Runs(), std::vector<TextRun>{Plain("6")});
}

}  // namespace
