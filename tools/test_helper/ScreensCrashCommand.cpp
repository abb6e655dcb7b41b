// "screens-crash <prefs file> <content dir> <seed>": plays the between-levels screens of the real
// game scene until it is killed: equip, unequip, level-up, merge, talent, stat level and random
// unlock, each through the screen that offers it. After every action that the store keeps count
// of (a level bought, a merge, an unlock) it prints "done" (flushed), so the test can count them.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/runtime/MainLoop.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/EquipmentUI.h"
#include "game/template/menu/InfoItemEquipmentPopup.h"
#include "game/template/menu/MergeUI.h"
#include "game/template/menu/TabMenu.h"
#include "game/template/progression/DataManager.h"
#include "game/template/screens/TalentsUI.h"
#include "game/template/shop/ShopCtr.h"
#include "game/template/shop/ShopManager.h"
#include "tools/test_helper/HeadlessGame.h"
#include "tools/test_helper/TestHelperCommands.h"

namespace {

using TemplateSystems::DataManager;
using TemplateSystems::EquipmentItemRef;

// The flush is needed because stdout into a pipe is buffered, and a kill would lose lines still
// waiting there. A kill between an action and this call leaves that action uncounted.
void Done() {
    std::fputs("done\n", stdout);
    std::fflush(stdout);
}

// The list must not be empty, since the drawn index is used unchecked. Range leaves out its upper
// bound, so size() itself is never drawn. The result refers into the list and lives no longer than
// it does.
template <class T>
T& Pick(std::vector<T>& list) {
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Returns only when the setup fails, with 2; once the loop starts, the process runs until it is
// killed from outside.
int Run(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: screens-crash <prefs file> <content dir> <seed>\n");
        return 2;
    }
    // The sink drops log messages, which leaves stdout to the "done" lines.
    Lanehold::GameRuntime game(
        HeadlessGame(args[0], args[1], args[2], [](Engine::LogLevel, std::string_view) {}));
    if (!game.Content().Ok()) {
        std::fprintf(stderr, "broken content\n");
        return 2;
    }
    if (!game.Started() || !game.Services().PrefsOpen()) {
        return 2;
    }
    Engine::World& world = game.GetWorld();
    Engine::MainLoop& loop = game.Loop();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    };
    // The scene gets forty frames to come up before its screens are looked up.
    frames(40);
    DataManager& store = *DataManager::Instance();
    TabMenu* tabs = world.FindFirst<TabMenu>(true);
    EquipmentUI* equipment = world.FindFirst<EquipmentUI>(true);
    TalentsUI* talents = world.FindFirst<TalentsUI>(true);
    ShopCtr* stats = world.FindFirst<ShopCtr>(true);
    UISystems::ShopManager* unlocks = world.FindFirst<UISystems::ShopManager>(true);
    MergeUI* merge = world.FindFirst<MergeUI>(true);
    UISystems::UIManager* screens = UISystems::UIManager::instance.Get();
    // One check for all the screens, so the endless loop below can use these pointers without
    // testing them again.
    if (!tabs || !equipment || !talents || !stats || !unlocks || !merge || !screens) {
        std::fprintf(stderr, "the menu is incomplete\n");
        return 2;
    }
    tabs->SelectTab(1);
    frames(2);
    auto* popup = equipment->infoItemEquipmentPopup->GetComponent<InfoItemEquipmentPopup>();
    const std::vector<std::string> heroes = {"0", "1"};

    for (;;) {
        // Both lists are rebuilt each turn, because the last action may have moved items between
        // bag and hero or merged them away. Empty entries are skipped so Pick never returns one.
        std::vector<EquipmentItemRef> bag;
        for (const auto& item : store.BagEquipmentData()) {
            if (item) {
                bag.push_back(item);
            }
        }
        // Only the hero the equipment screen currently has; case 0 is what switches between the
        // two.
        std::vector<EquipmentItemRef> worn;
        for (const auto& [slot, item] :
             store.GetOrAddHeroRecord(equipment->currentHeroId)->Equipment) {
            if (item) {
                worn.push_back(item);
            }
        }
        // Draws 0 to 7, and 7 lands in the default case. Cases 0 to 2 print nothing, as switching
        // hero, equipping and unequipping are not among the counted actions.
        switch (Engine::Random::Range(0, 8)) {
            case 0:
                equipment->Setup(heroes[static_cast<size_t>(Engine::Random::Range(0, 2))]);
                break;
            case 1:
                if (!bag.empty()) {
                    equipment->EquipItem(Pick(bag));
                }
                break;
            case 2:
                if (!worn.empty()) {
                    equipment->UnequipItem(Pick(worn));
                }
                break;
            case 3: {
                // Bag and worn items together, so levels are bought on both kinds.
                std::vector<EquipmentItemRef> owned = bag;
                owned.insert(owned.end(), worn.begin(), worn.end());
                if (owned.empty()) {
                    break;
                }
                const EquipmentItemRef item = Pick(owned);
                const int before = item->Level;
                popup->Object().SetActive(true);
                popup->Setup(item, false, equipment);
                popup->OnLevelUpButtonClicked();
                // A click may buy nothing, so the level decides: going from 3 to 4 prints, staying
                // at 3 does not.
                if (item->Level == before + 1) {
                    Done();
                }
                popup->ClosePopup();
                break;
            }
            case 4: {
                // Three equal items that were never levelled: a merge loses no bought level.
                std::map<std::string, std::vector<EquipmentItemRef>> fresh;
                for (const auto& item : bag) {
                    if (item->Level == 0) {
                        fresh[item->Id].push_back(item);
                    }
                }
                // Merges the first group, in order of Id, that has three items, then leaves the
                // loop: one merge a turn at most, so one "done" at most.
                for (auto& [id, items] : fresh) {
                    if (items.size() < 3) {
                        continue;
                    }
                    merge->Object().SetActive(true);
                    for (int i = 0; i < 3; ++i) {
                        merge->OnSelectItem(items[static_cast<size_t>(i)], false);
                    }
                    const size_t count = store.BagEquipmentData().size();
                    merge->MergeItems();
                    // Three items go and one comes back, so a bag of 10 must now hold 8. Adding 2
                    // on the left avoids subtracting from an unsigned size, which could wrap round
                    // in a small bag.
                    if (store.BagEquipmentData().size() + 2 == count) {
                        Done();
                    }
                    // Both are hidden whether or not the merge went through, so the next turn does
                    // not start with them open.
                    merge->mergeCompletePopup->Object().SetActive(false);
                    merge->Object().SetActive(false);
                    break;
                }
                break;
            }
            case 5: {
                talents->Setup(heroes[static_cast<size_t>(Engine::Random::Range(0, 2))]);
                const bool attack = Engine::Random::Range(0, 2) == 0;
                // A reference, not a copy, so the comparison after the click reads the record's
                // present level. It is taken after Setup, which is given the hero this turn is
                // for.
                const auto& levels = store.GetOrAddHeroRecord(talents->currentHeroId)->Talents;
                const int before = attack ? levels.LevelAttack : levels.LevelHP;
                talents->OnUpgradeTalent(attack ? "Attack" : "HP");
                if ((attack ? levels.LevelAttack : levels.LevelHP) == before + 1) {
                    Done();
                }
                break;
            }
            case 6: {
                auto& button = Pick(stats->uIShopBtns);
                // The level is asked from PlayerPrefsManager before and after, so a press that
                // buys nothing prints nothing.
                const int before = UISystems::PlayerPrefsManager::GetLevel(button->_type);
                button->Buy();
                if (UISystems::PlayerPrefsManager::GetLevel(button->_type) == before + 1) {
                    Done();
                }
                break;
            }
            default: {
                screens->SetShop();
                frames(1);
                // Read after the shop's first frame, right before the unlock. There is no level to
                // compare here, so a drop in coins is the sign that an unlock was paid for.
                const int coins = DataManager::COINS;
                unlocks->UnlockItem();
                if (DataManager::COINS < coins) {
                    Done();
                }
                // Zero to three frames pass before the shop closes, so it is left at varying
                // moments after the unlock. Tab 1 is then selected again, as it was before the
                // loop.
                frames(Engine::Random::Range(0, 4));
                screens->CloseShop();
                tabs->SelectTab(1);
                break;
            }
        }
        // Whatever the action was, the game gets at least one frame before the next one.
        loop.RunFrame();
    }
}

}  // namespace

// The initializer runs before main, so the command is registered by the time arguments are looked
// at.
static const bool registered = RegisterTestHelperCommand("screens-crash", &Run);
