/*
 * Drives a guide manager through its panels with real button clicks and checks which panels are
 * visible. The fixture registers four panels, three of one guide type and one of another, and runs
 * a frame before the tests start. Showing a type opens its first panel, Next moves on among panels
 * of that type and wraps round, and Close hides them and clears the active flag.
 */
#include "game/gameplay/ui/guide/UIGuideManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace {

// Three element panels and one of another type to be left alone, each with its buttons.
struct Guides : UiFixture {
    Guides() {
        // The list is filled before EndBuild, so the manager starts with all four panels known and
        // can hide them.
        world.BeginBuild();
        auto& root = Engine::Ui::CreateElement("Guides", canvas);
        manager = &root.Object().AddComponent<UIGuideManager>();
        for (int i = 0; i < 4; ++i) {
            auto& panel = Engine::Ui::CreateElement("Panel " + std::to_string(i), root);
            UIGuide guide;
            guide.guideType = i < 3 ? GuideType::Element : static_cast<GuideType>(1);
            guide.guidePanel = &panel.Object();
            guide.nextButton = &MakeButton("Next", panel, {0, 0});
            guide.closeButton = &MakeButton("Close", panel, {0, 300});
            guide.guideText = &Engine::Ui::Create<Engine::Ui::Label>("Text", panel);
            manager->uIGuides.push_back(guide);
        }
        world.EndBuild();
        loop.RunFrame();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const UIGuide& guide : manager->uIGuides) {
            shown.push_back(guide.guidePanel->ActiveSelf());
        }
        return shown;
    }
    UIGuideManager* manager = nullptr;
};

TEST_F(Guides, AllStartHiddenAndAGuideGoesRoundItsOwnPanelsUntilClosed) {
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    manager->Show(GuideType::Element);
    EXPECT_TRUE(manager->isGuideActive);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(Engine::Ui::System::Click(*manager->uIGuides[0].nextButton));
    EXPECT_TRUE(Engine::Ui::System::Click(*manager->uIGuides[1].nextButton));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(Engine::Ui::System::Click(*manager->uIGuides[2].nextButton));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false})) << "round to the first";
    // Shown again while on show: nothing changes.
    manager->Next(GuideType::Element);
    // Next has moved from panel 0 to panel 1. A Show that restarted the guide would bring panel 0
    // back, so panel 1 staying visible proves it was ignored.
    manager->Show(GuideType::Element);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(Engine::Ui::System::Click(*manager->uIGuides[1].closeButton));
    EXPECT_FALSE(manager->isGuideActive);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Guides, TextsGoToTheIndexthPanelOfTheirTypeOnly) {
    manager->SetGuideText(GuideType::Element, 2, "third");
    // The index counts within the type: index 0 of type 1 is slot 3 of the list.
    manager->SetGuideText(static_cast<GuideType>(1), 0, "other");
    // Past the end of the three Element panels. Used as a plain list index, 3 would overwrite the
    // "other" just written to slot 3, so this call has to come after that one.
    manager->SetGuideText(GuideType::Element, 3, "none");
    manager->SetGuideText(GuideType::Element, -1, "none");
    EXPECT_EQ(manager->uIGuides[2].guideText->Text(), "third");
    EXPECT_EQ(manager->uIGuides[3].guideText->Text(), "other");
    EXPECT_EQ(manager->uIGuides[0].guideText->Text(), "");
}

}  // namespace
