#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Engine {
class SceneObject;
class World;
}  // namespace Engine

namespace Lanehold {

// What the autoplayer does between levels, through the menu's real buttons: it merges any three
// equal items (taking off a worn copy that makes the third), equips the best item of the bag for
// each of the main hero's slots, and then,
// cheapest first while the coins last, levels up worn items, buys talents, stat levels and
// random unlocks (each shop offer once a visit). One press per call; the caller paces the
// presses as a person would.
class MetaPolicy {
  public:
    // Purchases by kind: "equip", "merge", "level_up", "talent", "stat_level", "unlock".
    using Counts = std::map<std::string, int>;

    // Presses the next button of the plan; false when there is nothing more to do on this visit
    // (the menu then rests on its home page, ready for play).
    bool Step(Engine::World& world);
    // A new visit to the menu: the plan starts over.
    void Reset();
    // Taken since the last call, by kind.
    Counts TakeCounts();
    // Presses the menu's tab `tab` unless its page is on show already (false then).
    bool ShowTab(Engine::World& world, int tab);

  private:
    enum class Pending { None, Equip, Unequip, LevelUp };

    bool StepMergeScreen(Engine::World& world, Engine::SceneObject& merge);
    bool StepItemPopup(Engine::SceneObject& popup);
    bool StepShop(Engine::World& world, Engine::SceneObject& shop);
    bool StepMenu(Engine::World& world);
    // Queues a press at the object's centre (scrolling its list so that it shows first).
    bool Press(const Engine::SceneObject& object);
    // The press about to be made buys `kind`; it is counted once the store shows it.
    void Expect(const char* kind);
    void Confirm();

    struct Expected {
        std::string kind;
        int coins = 0;
        size_t bag = 0;
    };
    std::optional<Expected> expected_;
    // The shop's offers bought on this visit: each at most once, so every kind gets its turn.
    std::set<const void*> shopBought_;
    Pending pending_ = Pending::None;
    std::string mergeId_;
    int actions_ = 0;
    Counts counts_;
};

}  // namespace Lanehold
