#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/characters/Character.h"
#include "game/gameplay/characters/CharactersDatabase.h"
#include "game/gameplay/characters/HeroBonuses.h"
#include "game/gameplay/common/ManualSingletonMono.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/data/PlayerStatsData.h"

namespace Korvex::Combat {
class CharacterBehaviour;
}
namespace TemplateSystems {
class DataManager;
}

namespace Korvex {

// The player's base: the player stats for the whole scene, the row of hero slots and the heroes
// standing in them this level, the base's health bar, and the point the enemies walk toward.
// At every level start it resets the stats and places the main hero in slot 0; the skills
// summon the others into the next free slots and upgrade them. Each hero placed adds its hit
// points to the base and gets its attack from the progression store; the shop's stat levels, and
// what each hero's items and Defense talent give the base and its weapon, apply as well.
class PlayerController : public ManualSingletonMono<PlayerController> {
  public:
    using CharacterBehaviour = Combat::CharacterBehaviour;
    static constexpr const char* kArrivalParticle = "Hero Arrival";

    // Authored in the scene.
    Engine::Ref<Engine::Ui::Slider> healthBar;
    Engine::Ref<Engine::Ui::Label> healthText;
    // The one template every hero is made from.
    Engine::ObjectTemplate playerTemplate;
    std::shared_ptr<const CharactersDatabase> database;
    PlayerStatsData baseStatsData;
    Engine::Ref<Engine::SceneObject> target;
    // Hero positions, in the order heroes fill them; their number is the hero limit.
    std::vector<Engine::Ref<Engine::SceneObject>> slots;

    // Raised after a hero is placed, after a hero's weapon is upgraded, after every stats change.
    Engine::Event<CharacterBehaviour*> OnCharacterSpawned;
    Engine::Event<CharacterBehaviour*> OnCharacterUpgraded;
    Engine::Event<> OnStatsChanged;

    // The point enemies walk toward and aim at; none without one.
    Engine::Transform* Target() const { return target ? &target->GetTransform() : nullptr; }
    // The live instance's target object, when there is an instance.
    static Engine::SceneObject* BaseTarget();
    // The scene's player stats; none before Initialise.
    static PlayerStatsManager* StatsManager() { return statsManager.get(); }
    // Heroes placed this level, in the order they were placed (a destroyed one reads as none).
    const std::vector<Engine::Ref<CharacterBehaviour>>& Characters() const { return characters; }
    // The live instance's heroes; empty without an instance.
    static const std::vector<Engine::Ref<CharacterBehaviour>>& LiveCharacters();

    // Creates the player stats, listens to them and starts their two routines. A second call
    // replaces them: the old stats stop being listened to and their routines end.
    void Initialise();
    // The level start: stats back to their initial values, every hero gone, the main hero in
    // slot 0.
    void Reload();

    void SpawnMainCharacter();
    void SpawnCharacter(HeroeType type);
    void UpgradeCharacter(HeroeType type);
    bool HasCharacter(HeroeType type) const;
    bool IsFullHeroes() const { return characters.size() == slots.size(); }
    // The hero record from the database; none without one.
    const Character* GetCharacter(HeroeType type) const;
    // The live instance's record of the main hero; none without an instance or a record.
    static const Character* MainCharacter();

  protected:
    // Offers itself to the skills and the tap clicker (PlayerControllerSeam) as it is created,
    // so they find the base when the game manager sets them up.
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    CharacterBehaviour* SummonHero(HeroeType type, glm::vec3 position);
    void ApplyEquipmentStats(CharacterBehaviour& hero, const Character& record);
    // The shop's stat levels, on the stats just reset for a level.
    void ApplyShopLevels();
    void ApplyBaseBonuses(const TemplateSystems::DataManager& store, const std::string& heroId);
    static Combat::HeroBonuses WeaponBonuses(const TemplateSystems::DataManager& store,
                                             const std::string& heroId);
    void OnStatsManagerChanged();
    void ReleaseStats();
    glm::vec3 SlotPosition(size_t index) const;

    static inline std::unique_ptr<PlayerStatsManager> statsManager;
    // A run's stats go with the run, even when its controller was never destroyed.
    static const Engine::ProcessReset statsReset;
    std::vector<Engine::Ref<CharacterBehaviour>> characters;
    // The damage reduction the heroes' items and Defense talents have given this level.
    float lastingReduction = 0.0f;

    Engine::Event<>::Subscription statsSubscription = 0;
    Engine::RoutineId healthRoutine = 0;
    Engine::RoutineId resourceRoutine = 0;
};

}  // namespace Korvex
