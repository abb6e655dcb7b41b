/*
 * Checks the built scene against the object names in SceneNames. Buttons are looked up below their
 * own screen, while panels need only exist somewhere in the world.
 */
#include "game/scene/SceneNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

using Lanehold::SceneNames;

// Shown or hidden: most of these wait hidden until their screen comes up.
struct SceneNamesTest : GameSceneFixture {
    // Gives the first match in the world's object order, or null when nothing has the name. The
    // world keeps ownership of the object.
    const Engine::SceneObject* Find(std::string_view name) const {
        for (const auto& object : world.Objects()) {
            if (object->Name() == name) {
                return object.get();
            }
        }
        return nullptr;
    }
};

// Every button the autoplayer presses by name is where it looks for it: under the named
// screen or panel, and a button.
TEST_F(SceneNamesTest, EveryButtonThePlayerPressesIsUnderItsScreen) {
    struct Case {
        std::string under;
        std::string button;
    };
    // Some button names repeat: kCloseButton is expected under the shop, the reward item and the
    // item popup. A search of the whole world could find the wrong one, so each row names its
    // parent too.
    const Case cases[] = {
        {SceneNames::kGame, SceneNames::kTapButton},
        {SceneNames::kGame, SceneNames::kPauseButton},
        {SceneNames::kMenuPause, SceneNames::kResumeButton},
        {SceneNames::kMenu, SceneNames::kPlayButton},
        {SceneNames::kMenu, SceneNames::kShopButton},
        {SceneNames::kMenu, SceneNames::kMergeButton},
        {SceneNames::kShop, SceneNames::kCloseButton},
        {SceneNames::kLevelComplete, SceneNames::kHomeButton},
        {SceneNames::kLevelComplete, SceneNames::kNextButton},
        {SceneNames::kGameOver, SceneNames::kHomeButton},
        {SceneNames::kRewardItem, SceneNames::kCloseButton},
        {SceneNames::kItemPopup, SceneNames::kCloseButton},
        {SceneNames::kMergeComplete, SceneNames::kOkButton},
        {SceneNames::kTabBar, SceneNames::Tab(1)},
        {SceneNames::kTabBar, SceneNames::Tab(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.under + " / " + c.button);
        const Engine::SceneObject* parent = Find(c.under);
        // Stops the test here, since the next line searches through this pointer.
        ASSERT_NE(parent, nullptr);
        const Engine::SceneObject* button = parent->FindDescendant(c.button);
        ASSERT_NE(button, nullptr);
        // Rows under the tab bar pass without a Button component on the found object; for them the
        // test proves only that the name exists there.
        EXPECT_TRUE(button->GetComponent<Engine::Ui::Button>() != nullptr ||
                    c.under == SceneNames::kTabBar);
    }
    for (const char* panel :
         {SceneNames::kPages, SceneNames::kPageEquipment, SceneNames::kPageTalents,
          SceneNames::kMerge, SceneNames::kCollectables}) {
        EXPECT_NE(Find(panel), nullptr) << panel;
    }
}

}  // namespace
