/*
 * Checks how damage numbers merge, stack, expire and are drawn, with a real main loop on a
 * headless backend. The fixture registers two styles and two enemies; a test shows hits, lets
 * frames pass and reads the live numbers by index. Time moves only when a frame is run, so hits
 * shown with no frames between them fall at the same moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/System.h"
#include "game/gameplay/floating_text/DamageNumbers.h"

namespace {

using Korvex::DamageNumbers;
using Korvex::FloatingTextStyleData;

struct Enemy : Engine::Component {};

struct DamageNumbersTest : ProcessTest {
    // Has to stay the first member: the loop and the three components below are built from it in
    // declaration order.
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    DamageNumbers& numbers = world.CreateObject("Texts").AddComponent<DamageNumbers>();
    Enemy& a = world.CreateObject("A").AddComponent<Enemy>();
    Enemy& b = world.CreateObject("B").AddComponent<Enemy>();

    DamageNumbersTest() {
        FloatingTextStyleData hit;
        hit.name = "Hit";
        // Delay, turn and wait add up to 0.2 + 0.3 + 0.3 = 0.8 s, the lifetime the waits in the
        // tests are chosen around.
        hit.delay = 0.2f;
        hit.time = 0.3f;
        hit.disableDelay = 0.3f;
        numbers.AddStyle(hit);
        // The second style differs in name alone, so only the style can keep two hits apart in the
        // merge test.
        hit.name = "HitWeakness";
        numbers.AddStyle(hit);
        loop.RunFrame();
    }
    void Seconds(double s) {
        // Counts 60 frames to a second and rounds to the nearest: 0.15 s is 9 frames, and 0 s runs
        // none.
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) {
            loop.RunFrame();
        }
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < numbers.LiveCount(); ++i) {
            out.emplace_back(numbers.TextOf(i));
        }
        return out;
    }
    bool Show(const Enemy& on, float damage, const char* style = "Hit") {
        return numbers.Show(numbers.StyleOf(style), damage, {0.0f, 1.0f, 5.0f}, on, 0.6f);
    }
};

TEST_F(DamageNumbersTest, HitsOnOneEnemyWithinATenthOfASecondMergeIntoOneNumber) {
    struct Case {
        const char* what;
        double gap;
        const Enemy* second;
        const char* style;
        std::vector<std::string> texts;
    };
    // The damage is added before the fraction is cut: 10.4 + 19.7 = 30.1 shows 30, where adding
    // the shown 10 and 19 would give 29.
    const std::vector<Case> cases = {
        {"the same frame", 0.0, &a, "Hit", {"30"}},
        {"within the tenth", 0.05, &a, "Hit", {"30"}},
        {"after the tenth", 0.15, &a, "Hit", {"10", "19"}},
        {"another enemy", 0.0, &b, "Hit", {"10", "19"}},
        {"another kind of hit", 0.0, &a, "HitWeakness", {"10", "19"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the numbers of the previous case would still be live and could merge or be
        // listed.
        numbers.Clear();
        EXPECT_TRUE(Show(a, 10.4f));
        Seconds(c.gap);
        EXPECT_TRUE(Show(*c.second, 19.7f, c.style));
        EXPECT_EQ(Texts(), c.texts);
    }
}

TEST_F(DamageNumbersTest, ANumberOverAnEnemyWithNumbersShowingStacksAboveThem) {
    Show(a, 1);
    // Longer than the merge window, so a new number appears, yet two such gaps stay well below the
    // 0.8 s lifetime and all the numbers are still live.
    Seconds(0.15);
    Show(a, 2);
    Seconds(0.15);
    Show(a, 3);
    Show(b, 4);
    ASSERT_EQ(numbers.LiveCount(), 4u);
    // Hits at a height of 1 spread by up to half a unit; a step up is 0.6 of the settled box.
    EXPECT_GE(numbers.PositionOf(1).y, numbers.PositionOf(0).y + 0.6f) << "a step above";
    EXPECT_GE(numbers.PositionOf(2).y, numbers.PositionOf(1).y + 0.6f) << "and another";
    EXPECT_LE(numbers.PositionOf(3).y, 1.5f) << "another enemy's first number is not raised";
    // Longer than a whole lifetime, so even the numbers shown last have gone.
    Seconds(0.9);
    ASSERT_EQ(numbers.LiveCount(), 0u);
    Show(a, 5);
    EXPECT_LE(numbers.PositionOf(numbers.LiveCount() - 1).y, 1.5f)
        << "once the stack has gone, the next starts at the bottom";
}

TEST_F(DamageNumbersTest, ANumberGoesAfterItsDelayTurnAndWaitAndTheRecordIsReused) {
    Show(a, 5);
    // The two waits bracket the lifetime: still live at 0.75 s, gone at 0.85 s.
    Seconds(0.75);
    EXPECT_EQ(numbers.LiveCount(), 1u);
    Seconds(0.1);
    EXPECT_EQ(numbers.LiveCount(), 0u);
    EXPECT_TRUE(Show(a, 6)) << "a number of the same enemy later starts anew";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"6"}));
    // StyleOf gives -1 for an unknown name, so a failed lookup can be passed on and is refused
    // here.
    EXPECT_FALSE(numbers.Show(-1, 1, {}, a, 1)) << "a style it does not show";
    EXPECT_EQ(numbers.StyleOf("Reward"), -1);
}

TEST_F(DamageNumbersTest, TheNumbersAreDrawnAsWorldTextsOverTheWorld) {
    Show(a, 12);
    Show(b, 7);
    std::vector<std::string> drawn;
    Engine::Ui::System::Walk([&](const Engine::Ui::DrawItem& item) {
        // Items without text runs must be skipped before front() is read; the worldSpace test
        // leaves out screen texts.
        if (item.runs && item.worldSpace) {
            drawn.push_back(item.runs->front().text);
        }
    });
    EXPECT_EQ(drawn, (std::vector<std::string>{"12", "7"}));
}

}  // namespace
