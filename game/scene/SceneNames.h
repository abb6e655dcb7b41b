#pragma once
#include <string>

namespace Lanehold {

// The names the scene builders give the screens, buttons and panels that others find by name:
// the autoplayer presses them and the tutorial points at them. One list, so that a button
// renamed here is renamed for everyone who looks for it.
struct SceneNames {
    // The screens, named after the screen controller's fields.
    static constexpr char kGame[] = "GAME";
    static constexpr char kMenu[] = "MENU";
    static constexpr char kMenuGame[] = "MENUGAME";
    static constexpr char kMenuPause[] = "MENUPAUSE";
    static constexpr char kLevelComplete[] = "LEVELCOMPLETE";
    static constexpr char kGameOver[] = "GAMEOVER";
    static constexpr char kRewardItem[] = "REWARDITEM";
    // The shop panel, shown by activating its object.
    static constexpr char kShop[] = "SHOP";

    // Buttons.
    static constexpr char kTapButton[] = "Tap Button";
    static constexpr char kPauseButton[] = "Pause Button";
    static constexpr char kResumeButton[] = "Resume Button";
    static constexpr char kPlayButton[] = "Play Button";
    static constexpr char kShopButton[] = "Shop Button";
    static constexpr char kCloseButton[] = "Close Button";
    static constexpr char kHomeButton[] = "Home Button";
    static constexpr char kNextButton[] = "Next Button";
    static constexpr char kOkButton[] = "OK Button";
    static constexpr char kMergeButton[] = "Merge Button";

    // The menu's parts.
    static constexpr char kPages[] = "Pages";
    static constexpr char kTabBar[] = "Tab Bar";
    static constexpr char kPageEquipment[] = "Page Equipment";
    static constexpr char kPageTalents[] = "Page Talents";
    static constexpr char kItemPopup[] = "Item Popup";
    static constexpr char kMerge[] = "Merge";
    static constexpr char kMergeComplete[] = "Merge Complete";
    static constexpr char kCollectables[] = "Collectables";
    // The hit area of the tab bar's button `index` (0 to 4, left to right).
    static std::string Tab(int index) { return "Tab " + std::to_string(index); }
};

}  // namespace Lanehold
