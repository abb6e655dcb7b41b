/*
 * Keeps the heroes standing in the base's slots and the one set of stats they share. Initialise
 * creates the stats with their two regeneration routines; Reload then brings the numbers back to
 * their start, adds the shop levels and summons the main hero, whose equipment is added on top.
 * Code outside reaches the live instance through the hooks OnCreate installs. A change of the
 * stats comes back through OnStatsManagerChanged, which redraws the health and passes the news on.
 * The stats are class-wide, while the hero list belongs to the instance.
 */
#include "game/gameplay/core/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/core/GameplayEvents.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/extra_components/particle_system/ParticleCase.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/progression/DataManager.h"
#include "game/template/shop/ShopContent.h"

namespace Korvex {

using Combat::CharacterBehaviour;
using TemplateSystems::DataManager;
using TemplateSystems::TypeBonus;
using UISystems::TYPELEVEL;

namespace {

std::string TypeName(HeroeType type) {
    return std::string(ToString(type));
}

// A health value as the bar's text shows it: truncated toward zero.
long long Whole(float value) {
    // Casting NaN or an infinity to an integer is undefined, so such a value counts as 0.
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<long long>(std::trunc(static_cast<double>(value)));
}

}  // namespace

// The stats are held by the class, not by an instance, so the reset drops them itself, whether or
// not a player controller is alive.
const Engine::ProcessReset PlayerController::statsReset("Korvex::PlayerController stats",
                                                        Engine::ProcessReset::Stage::Users,
                                                        [] { statsManager.reset(); });

Engine::SceneObject* PlayerController::BaseTarget() {
    return instance ? instance->target.Get() : nullptr;
}

// Without an instance the caller gets a shared empty list and can loop without a check. Otherwise
// this is the live list itself: a summon may reallocate it, so no iterator into it may be kept
// across one, and an entry can refer to a destroyed hero.
const std::vector<Engine::Ref<CharacterBehaviour>>& PlayerController::LiveCharacters() {
    static const std::vector<Engine::Ref<CharacterBehaviour>> none;
    return instance ? instance->characters : none;
}

// A copy that is not the instance leaves before the hooks, so it cannot put itself in place of the
// live one.
void PlayerController::OnCreate() {
    ManualSingletonMono<PlayerController>::OnCreate();
    if (!IsTheInstance()) {
        return;
    }
    // Every hook goes through a reference that reads as none once this base is gone.
    const Engine::Ref<PlayerController> self(this);
    PlayerControllerSeam::Hooks hooks;
    hooks.StatsManager = [] { return StatsManager(); };
    hooks.IsFullHeroes = [self] { return self && self->IsFullHeroes(); };
    hooks.HasCharacter = [self](HeroeType type) { return self && self->HasCharacter(type); };
    hooks.SpawnCharacter = [self](HeroeType type) {
        if (self) {
            self->SpawnCharacter(type);
        }
    };
    hooks.UpgradeCharacter = [self](HeroeType type) {
        if (self) {
            self->UpgradeCharacter(type);
        }
    };
    // Gives nullopt in three cases alike: the base is gone, it has no database, or the database
    // has no record of the type.
    hooks.GetCharacter = [self](HeroeType type) -> std::optional<PlayerControllerSeam::HeroRecord> {
        const Character* record = self ? self->GetCharacter(type) : nullptr;
        if (!record) {
            return std::nullopt;
        }
        return PlayerControllerSeam::HeroRecord{record->id, record->elementType};
    };
    // Lists the types in the order the heroes were summoned, leaving out destroyed ones.
    hooks.Characters = [self] {
        std::vector<HeroeType> types;
        if (self) {
            for (const auto& hero : self->characters) {
                if (hero && !hero->Object().IsDestroyed()) {
                    types.push_back(hero->CharacterType());
                }
            }
        }
        return types;
    };
    PlayerControllerSeam::Install(std::move(hooks));
}

void PlayerController::Initialise() {
    // A second set-up replaces the stats: the old ones are neither listened to nor regenerated.
    ReleaseStats();
    // Assigning here deletes any earlier stats. The old routines run a member of that object,
    // which is why they are stopped first.
    statsManager = std::make_unique<PlayerStatsManager>(baseStatsData);
    statsSubscription =
        statsManager->OnChangeStats.Add(Life(), [this] { OnStatsManagerChanged(); });
    healthRoutine = StartRoutine(statsManager->RegenerateHealthOverTime());
    resourceRoutine = StartRoutine(statsManager->RegenerateResourcePerSecond());
}

// Has to run while the old stats still exist, since it takes the handler off them. It leaves the
// object itself in place: Initialise replaces it afterwards, OnDestroyed drops it.
void PlayerController::ReleaseStats() {
    StopRoutine(healthRoutine);
    StopRoutine(resourceRoutine);
    healthRoutine = resourceRoutine = 0;
    if (statsManager) {
        statsManager->OnChangeStats.Remove(statsSubscription);
    }
    statsSubscription = 0;
}

void PlayerController::OnDestroyed() {
    // Read before the base class's teardown, so that the teardown cannot change the answer.
    const bool wasInstance = IsTheInstance();
    ManualSingletonMono<PlayerController>::OnDestroyed();
    if (!wasInstance) {
        return;
    }
    ReleaseStats();
    statsManager.reset();
    PlayerControllerSeam::Clear();
}

// The order matters: the stats start over first, then the shop levels go on, and the main hero's
// hit points and bonuses come last. A hero summoned earlier would lose its share to
// InitializeStats.
void PlayerController::Reload() {
    // Mirrors the damage reduction the heroes have put into the stats, so both start over
    // together; a value left from the last level would use up the cap before any hero stands.
    lastingReduction = 0.0f;
    if (statsManager) {
        statsManager->InitializeStats();
        ApplyShopLevels();
    }
    for (const auto& hero : characters) {
        if (hero && !hero->Object().IsDestroyed()) {
            hero->Object().GetWorld().Destroy(hero->Object());
        }
    }
    // The list's size picks the next slot, so it must be empty here for the main hero to get slot
    // 0.
    characters.clear();
    SpawnMainCharacter();
}

// The index is not checked against the slots, so callers first make sure that one is left. A slot
// with no object set gives the world origin.
glm::vec3 PlayerController::SlotPosition(size_t index) const {
    const auto& slot = slots[index];
    return slot ? slot->GetTransform().Position() : glm::vec3(0.0f);
}

void PlayerController::SpawnMainCharacter() {
    if (characters.size() < slots.size()) {
        SummonHero(HeroeType::Main, SlotPosition(characters.size()));
    } else {
        Engine::Log::Error("Cannot spawn main character: no available slots");
    }
}

// A full base is reported first, even when the type asked for already stands there.
void PlayerController::SpawnCharacter(HeroeType type) {
    if (IsFullHeroes()) {
        Engine::Log::Error("Cannot spawn more characters: all slots are full");
    } else if (!HasCharacter(type)) {
        // Taken before the summon: SummonHero appends to the list, and its size would then point
        // at the slot after this one.
        const glm::vec3 slot = SlotPosition(characters.size());
        if (SummonHero(type, slot)) {
            // A hero called in by a card arrives in a flash of light, with its own sound.
            if (ParticleCase* arrival = ParticlesController::PlayParticle(kArrivalParticle)) {
                arrival->SetPosition(slot + glm::vec3(0.0f, 0.8f, 0.0f));
            }
            PlaySfx("sfx_eff_hero_summon");
        }
    } else {
        Engine::Log::Warning("Character of type " + TypeName(type) + " already exists");
    }
}

// A destroyed hero does not count as present, though its entry still counts towards the next slot
// index until Reload clears the list.
bool PlayerController::HasCharacter(HeroeType type) const {
    for (const auto& hero : characters) {
        if (hero && !hero->Object().IsDestroyed() && hero->CharacterType() == type) {
            return true;
        }
    }
    return false;
}

const Character* PlayerController::GetCharacter(HeroeType type) const {
    return database ? database->GetCharacter(type) : nullptr;
}

const Character* PlayerController::MainCharacter() {
    return instance ? instance->GetCharacter(HeroeType::Main) : nullptr;
}

// Returns null if the type has no record, found out before anything is created, or if the template
// lacks the behaviour, in which case the fresh copy is destroyed again. Neither case touches the
// list.
CharacterBehaviour* PlayerController::SummonHero(HeroeType type, glm::vec3 position) {
    const Character* record = GetCharacter(type);
    if (!record) {
        Engine::Log::Error("Failed to get character data for type " + TypeName(type));
        return nullptr;
    }
    Engine::World& world = Object().GetWorld();
    // glm::quat takes w first, so this is the identity: the hero stands unrotated.
    Engine::SceneObject& copy =
        world.Instantiate(playerTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.SetName("[CHARACTER_" + TypeName(type) + "]");
    CharacterBehaviour* hero = copy.GetComponent<CharacterBehaviour>();
    if (!hero) {
        Engine::Log::Error("The hero template \"" + playerTemplate.Name() +
                           "\" has no CharacterBehaviour");
        world.Destroy(copy);
        return nullptr;
    }
    // The hero is in the list before its equipment changes the stats, so whoever hears of that
    // change already finds it in LiveCharacters. OnCharacterSpawned comes last, when damage and
    // bonuses are set.
    characters.emplace_back(hero);
    hero->Initialise(*record, position);
    ApplyEquipmentStats(*hero, *record);
    OnCharacterSpawned.Invoke(hero);
    return hero;
}

// Needs the stats to exist, which Reload checks. Health is added in plain points; the other three
// amounts are percentages turned into fractions, so 15 becomes 0.15. An amount of 0 makes no call
// at all.
void PlayerController::ApplyShopLevels() {
    // The levels bought in the shop count for every level after the purchase.
    const ShopContent& shop = ShopContent::Current();
    auto amount = [&shop](TYPELEVEL type) {
        return shop.StatAmount(type, UISystems::PlayerPrefsManager::GetLevel(type));
    };
    if (const float health = amount(TYPELEVEL::LEVELHp); health != 0.0f) {
        statsManager->AddMaxHealth(health);
    }
    if (const float attack = amount(TYPELEVEL::LEVELDmg); attack != 0.0f) {
        statsManager->UpdateStat(StatType::AttackPower, attack / 100.0f);
    }
    if (const float income = amount(TYPELEVEL::LEVELIncome); income != 0.0f) {
        statsManager->UpdateStat(StatType::GoldGain, income / 100.0f);
    }
    if (const float energy = amount(TYPELEVEL::LEVELEnergy); energy != 0.0f) {
        statsManager->UpdateStat(StatType::ResourcePerTap, energy / 100.0f);
    }
}

void PlayerController::ApplyBaseBonuses(const DataManager& store, const std::string& heroId) {
    // What a hero's items and Defense talent give the base, for as long as the hero stands.
    const float tap = store.GetHeroBonus(heroId, TypeBonus::BonusResourceGenerate) / 100.0f;
    if (tap != 0.0f) {
        statsManager->UpdateStat(StatType::ResourcePerTap, tap);
    }
    const float gold = store.GetHeroBonus(heroId, TypeBonus::BonusGoldFromBattle) / 100.0f;
    if (gold != 0.0f) {
        statsManager->UpdateStat(StatType::GoldGain, gold);
    }
    // Item bonus and Defense talent are both in percent and simply add up: 12 and 8 give 0.2.
    const float reduction = (store.GetHeroBonus(heroId, TypeBonus::BonusReduceDmgFromMob) +
                             static_cast<float>(store.GetHeroDefense(heroId))) /
                            100.0f;
    if (reduction != 0.0f) {
        // All heroes together never take more off a hit than the configuration allows.
        const float cap = LevelFlowSeam::GameConfig().damageReductionCap;
        // With a cap of 0.5 and 0.4 already given, a hero worth 0.2 reaches 0.5 and adds only 0.1;
        // the next one adds nothing. The cap must not be negative, as std::clamp needs its bounds
        // in order.
        const float reached = std::clamp(lastingReduction + reduction, 0.0f, cap);
        const float added = reached - lastingReduction;
        lastingReduction = reached;
        if (added != 0.0f) {
            statsManager->UpdateStat(StatType::DamageReduction, added);
        }
    }
}

// These stay with the one hero's weapon, unlike the base bonuses, which go into the shared stats.
// The store's percentages become fractions: 25 gives 0.25.
Combat::HeroBonuses PlayerController::WeaponBonuses(const DataManager& store,
                                                    const std::string& heroId) {
    auto fraction = [&](TypeBonus type) { return store.GetHeroBonus(heroId, type) / 100.0f; };
    Combat::HeroBonuses bonuses;
    bonuses.attackRate = fraction(TypeBonus::BonusAtkRate);
    bonuses.attackRange = fraction(TypeBonus::BonusAtkRange);
    bonuses.critChance = fraction(TypeBonus::BonusCritChance);
    bonuses.critDamage = fraction(TypeBonus::BonusCritDamage);
    bonuses.bulletSpeed = fraction(TypeBonus::BonusBulletSpd);
    bonuses.reduceCooldown = fraction(TypeBonus::BonusReduceCooldown);
    return bonuses;
}

void PlayerController::ApplyEquipmentStats(CharacterBehaviour& hero, const Character& record) {
    // Both values or neither, each applied once: a hero the store knows nothing of stands with
    // no stats rather than with half of them.
    const DataManager* store = DataManager::Instance();
    if (!store || !store->GetInfoDataHero(record.id)) {
        Engine::Log::Warning("No hero info found for id " + record.id);
        return;
    }
    const int32_t hitPoints = store->GetHeroHP(record.id);
    const int32_t attack = store->GetHeroAttack(record.id);
    if (statsManager) {
        // Hit points raise the shared base's maximum health, so each hero summoned adds its own on
        // top, while the attack value below goes to this hero alone.
        statsManager->AddMaxHealth(static_cast<float>(hitPoints));
        ApplyBaseBonuses(*store, record.id);
    }
    hero.SetDamage(attack);
    // A default-constructed HeroBonuses stands for no bonus; a hero whose values all equal it gets
    // no SetBonuses call.
    if (const Combat::HeroBonuses bonuses = WeaponBonuses(*store, record.id);
        bonuses != Combat::HeroBonuses{}) {
        hero.SetBonuses(bonuses);
    }
}

// Upgrades the first living hero of the type and stops. The event follows the upgrade, so
// listeners meet the weapon already improved; with no match there is only a warning.
void PlayerController::UpgradeCharacter(HeroeType type) {
    for (const auto& entry : characters) {
        CharacterBehaviour* hero = entry.Get();
        if (hero && !hero->Object().IsDestroyed() && hero->CharacterType() == type) {
            hero->UpgradeWeapon();
            OnCharacterUpgraded.Invoke(hero);
            return;
        }
    }
    Engine::Log::Warning("Cannot upgrade character of type " + TypeName(type) + ": not found");
}

// Bar and income are brought up to date before OnStatsChanged, so its listeners run last. The bar
// and its text are drawn together or, if either is absent, not at all.
void PlayerController::OnStatsManagerChanged() {
    const PlayerStatsManager* stats = statsManager.get();
    if (!stats) {
        return;
    }
    // 1. The base's health; a base without health shows an empty bar, not a division by zero.
    if (healthBar && healthText) {
        const float maximum = stats->maxHealth;
        const float current = stats->CurrentHealth();
        if (maximum > 0.0f) {
            // At 45.9 of 120 the bar stands at 0.3825, while the text counts 45 whole points.
            healthBar->SetValue(current / maximum);
            healthText->SetText(GroupedText(Whole(current)) + "/" + GroupedText(Whole(maximum)));
        } else {
            healthBar->SetValue(0.0f);
            healthText->SetText("0/0");
        }
    }
    // 2. The income label.
    GameplayEvents::onIncomeChanged.Invoke(stats->resourceMultiplier * stats->resourcePerSecond);
    // 3.
    OnStatsChanged.Invoke();
}

}  // namespace Korvex
