#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessReset.h"
#include "engine/io/Prefs.h"
#include "game/template/progression/EquipmentHeroData.h"
#include "game/template/progression/EquipmentInfData.h"
#include "game/template/progression/EquipmentItemData.h"
#include "game/template/progression/ProgressionTables.h"
#include "game/template/progression/SavedEquipmentJson.h"
#include "game/template/progression/TypeBonus.h"
#include "game/template/progression/TypeEquipment.h"
#include "game/template/progression/TypeRarity.h"

namespace TemplateSystems {

// The single store of the player's lasting progress (every hero's equipment and talents, the bag,
// the coins, the chapter to play) and the holder of the progression tables. Every change is
// written through before the operation returns.
//
// A player action that changes several stored keys (coins and an item, the bag and a hero, the
// chapter and the rewards) must reach storage all together or not at all, or a crash in between
// could duplicate or lose an item or coins. The actions below (EquipItem, LevelUpItem,
// CompleteLevel, ...) each commit their keys in one write; code that combines other changes opens
// a Change for as long as it changes things, and every save inside joins that one write.
class DataManager : public Engine::Component {
  public:
    static inline const std::string HERO_EQUIPMENT_KEY = "HeroEquipment";
    static inline const std::string BAG_EQUIPMENT_KEY = "BagEquipment";
    static inline const std::string LEVEL_KEY = "Korvex_Level";
    static inline const std::string FIRST_REWARD_KEY = "FirstReward";
    // Unreadable stored text is kept under its key with this appended (see Prefs::SetAside).
    static inline const std::string CORRUPT_SUFFIX = std::string(Engine::Prefs::CorruptSuffix);

    // The one coin balance of the game, in memory; stored under "COINS".
    static inline int32_t COINS = 0;

    // The live store: the first one created; none before.
    static DataManager* Instance() { return instance_; }

    // Raised whenever COINS changes through the store, so every coin label can refresh.
    static Engine::Event<>& CoinsChanged();

    // Groups every stored write made while it lives into one atomic commit (at its end, or at
    // Commit()). Changes may nest; the outermost one writes.
    class Change {
      public:
        Change() = default;
        void Commit() { batch_.Commit(); }

      private:
        Engine::Prefs::Batch batch_;
    };

    DataManager() = default;
    explicit DataManager(ProgressionTables tables);
    ~DataManager() override;

    // --- coins and chapter -------------------------------------------------------------------
    // Reads the stored balance into COINS and returns it; with none readable (or a negative one)
    // the balance is 0, stored so.
    static int32_t GetCoins();
    // COINS += amount (negative to spend), refreshes the coin labels, stores the balance.
    static void AddCoins(int32_t amount);
    // The chapter index to play next, 0-based; 0 when none is stored.
    int32_t GetLevel() const;
    void SaveLevel(int32_t value);

    // --- saved state -------------------------------------------------------------------------
    // Start-up: the first-run gift (once per installation), then the coins, heroes and bag.
    void LoadData();
    void LoadHeroEquipment();
    void LoadBagEquipment();
    void SaveHeroEquipment();
    void SaveBagEquipment();
    // Both texts, in one write.
    void SaveData();

    // --- player actions, each one atomic in storage ------------------------------------------
    // The hero's record, added (new, unsaved) when the hero has none yet.
    EquipmentHeroRef GetOrAddHeroRecord(const std::string& idHero);
    // Moves a bag item into its slot of the hero; an item already in that slot goes to the end
    // of the bag. False (nothing changes) when the item is not in the bag.
    bool EquipItem(const std::string& idHero, const EquipmentItemRef& item);
    // Empties the item's slot of the hero (the key stays) and appends the item to the bag. False
    // (nothing changes) when that slot of the hero does not hold this item.
    bool UnequipItem(const std::string& idHero, const EquipmentItemRef& item);
    // Buys the next level of an owned item: price GetPriceInfo(Level + 1), HP + 1, Damage + 1
    // (+ 2 from Legenrary1 up). False when the item is at its rarity's highest level, has no
    // price row for its next level, is not owned, or the coins do not reach the price ("Not
    // enough coins to upgrade!").
    bool LevelUpItem(const EquipmentItemRef& item);
    // The Gold of the talent row of `level`; the largest int32 when there is none.
    int32_t GetTalentPrice(int32_t level) const;
    // Buys the next level of the hero's "HP", "Attack" or "Defense" talent. False when the coins
    // do not reach the price ("Not enough coins to upgrade talent: <type>") or the kind is
    // unknown.
    bool UpgradeTalent(const std::string& idHero, std::string_view talentType);
    // Replaces merge inputs (distinct bag items) by the result at the end of the bag.
    bool MergeItems(const std::vector<EquipmentItemRef>& inputs, const EquipmentItemRef& result);
    // A won level: the next chapter, the rewards and the gold, stored together.
    void CompleteLevel(int32_t nextChapterIndex, const std::vector<EquipmentInfData>& rewards,
                       int32_t gold);

    // --- lookups -----------------------------------------------------------------------------
    const TemplateSystems::HerosInfoData* GetInfoDataHero(std::string_view idHero) const;
    const EquipmentInfData* GetEquipmentInfo(std::string_view id) const;
    // The slot of an Id from its number; an Id that is not six decimal digits is logged and
    // taken as SubWeapon.
    static TypeEquipment GetEquipmentType(std::string_view id);
    // The last two characters; empty text for an Id shorter than two characters.
    static std::string GetImageID(std::string_view itemID);
    // Display order: null entries dropped, then Rarity high first, rarity step low first, Level
    // high first, type band low first; ties keep their order. Items whose Id is not six decimal
    // digits come after the readable ones of their rarity.
    static std::vector<EquipmentItemRef> SortBagEquipmentData(
        const std::vector<EquipmentItemRef>& equipmentItemData);
    // One new item per reward appended to the bag, then both texts saved.
    void AddEquipmentIntoBag(const std::vector<EquipmentInfData>& rewards);

    // --- stat, bonus and price rules ---------------------------------------------------------
    int32_t GetHeroHP(std::string_view idHero) const;
    int32_t GetHeroAttack(std::string_view idHero) const;
    // The percentage a hero's worn items give of one bonus kind: for each item, the bonus summed
    // over its grade and the lower grades of its family (as the totals count BonusDamage and
    // BonusMaxHP); 0 for a hero without a record.
    float GetHeroBonus(std::string_view idHero, TypeBonus type) const;
    // The hero's Defense talent bonus (percent less damage to the base while the hero stands);
    // 0 for a hero without a record.
    int32_t GetHeroDefense(std::string_view idHero) const;
    // Sum of the talent rows up to `level` of "HP", "Attack" or "Defense"; 0 for another kind.
    int32_t GetTalentBonus(int32_t level, std::string_view type) const;
    std::vector<EquipmentInfData> GetRelatedEquipmentInfDataList(
        const EquipmentInfData& selectedEquipment) const;
    std::vector<EquipmentInfData> GetActiveEquipmentInfData(
        const EquipmentInfData& selectedEquipment) const;
    // (unlocked grades, locked grades), each in table order.
    std::pair<std::vector<EquipmentInfData>, std::vector<EquipmentInfData>>
    GetActiveAndLockedEquipmentInfData(const EquipmentInfData& selectedEquipment) const;
    // The text of a bonus with the placeholder {0}; empty text for another value.
    static std::string GetInfoBonusEqupment(TypeBonus typeBonus);
    glm::vec4 GetColor(TypeRarity type) const;
    static int32_t GetStar(TypeRarity type);
    // The Coin of the row of level indexlevel + 1; 0 when there is none.
    int32_t GetPriceInfo(int32_t indexlevel) const;
    // The same, none when there is no row: a level without a price cannot be bought.
    std::optional<int32_t> FindPriceInfo(int32_t indexlevel) const;
    const RankUpBonusInfoData* GetRankUpBonusInfoData(TypeRarity type) const;

    // --- properties --------------------------------------------------------------------------
    std::vector<EquipmentItemRef>& BagEquipmentData() { return bagEquipmentData; }
    const std::vector<EquipmentItemRef>& BagEquipmentData() const { return bagEquipmentData; }
    void SetBagEquipmentData(std::vector<EquipmentItemRef> value) {
        bagEquipmentData = std::move(value);
    }
    HeroEquipmentMap& HeroEquipmentData() { return heroEquipmentData; }
    const HeroEquipmentMap& HeroEquipmentData() const { return heroEquipmentData; }
    void SetHeroEquipmentData(HeroEquipmentMap value) { heroEquipmentData = std::move(value); }
    const std::shared_ptr<HerosInfoConfig>& HerosInfoData() const { return herosInfoData; }
    void SetHerosInfoData(std::shared_ptr<HerosInfoConfig> value) {
        herosInfoData = std::move(value);
    }
    const std::shared_ptr<EquipmentInfoConfig>& EquipmentInfoData() const {
        return equipmentInfoData;
    }
    void SetEquipmentInfoData(std::shared_ptr<EquipmentInfoConfig> value) {
        equipmentInfoData = std::move(value);
    }
    const std::shared_ptr<RarityTypeColors>& RarityTypeColorsData() const {
        return rarityTypeColorsData;
    }
    void SetRarityTypeColorsData(std::shared_ptr<RarityTypeColors> value) {
        rarityTypeColorsData = std::move(value);
    }
    const std::shared_ptr<UpgradeCostInfoConfig>& UpgradeCostInfoConfigData() const {
        return upgradeCostInfoConfigData;
    }
    void SetUpgradeCostInfoConfigData(std::shared_ptr<UpgradeCostInfoConfig> value) {
        upgradeCostInfoConfigData = std::move(value);
    }
    const std::shared_ptr<RankUpBonusInfoConfig>& RankUpBonusInfoConfigData() const {
        return rankUpBonusInfoConfigData;
    }
    const std::shared_ptr<TalentsInfoConfig>& TalentsInfoData() const { return talentsInfoData; }
    // Hands over all six tables at once.
    void SetTables(ProgressionTables tables);

    // True when the item is in the bag or in a slot of any hero.
    bool Owns(const EquipmentItemRef& item) const;

  protected:
    // The first store becomes the live one, is kept across scene loads and loads the saved
    // state; a later one (the scene holds the store again) destroys its own object.
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    // The bonus of `type` summed over the grade and the lower grades of its family.
    float FamilyBonus(const EquipmentInfData& grade, TypeBonus type) const;
    int32_t HeroTotal(std::string_view idHero, bool hitPoints) const;
    // Keeps unreadable stored text under its own key before the collection starts empty.
    void KeepAside(const std::string& key, const std::string& text, const std::string& fault,
                   const std::string& emptyText, const char* what);
    // Keeps the entries of a stored text that did not read aside, stores the text of what did
    // read through `save`, and logs each entry.
    void KeepEntriesAside(const std::string& key, const std::string& asideText,
                          const SavedEquipmentJson::UnreadableEntries& entries,
                          void (DataManager::*save)(), const char* what);

    static inline DataManager* instance_ = nullptr;
    // The live store, the coins and their listeners as a fresh process has them (see
    // Engine::ProcessReset).
    static const Engine::ProcessReset processReset_;

    std::shared_ptr<HerosInfoConfig> herosInfoData;
    std::shared_ptr<EquipmentInfoConfig> equipmentInfoData;
    std::shared_ptr<RarityTypeColors> rarityTypeColorsData;
    std::shared_ptr<UpgradeCostInfoConfig> upgradeCostInfoConfigData;
    std::shared_ptr<RankUpBonusInfoConfig> rankUpBonusInfoConfigData;
    std::shared_ptr<TalentsInfoConfig> talentsInfoData;
    HeroEquipmentMap heroEquipmentData;
    std::vector<EquipmentItemRef> bagEquipmentData;
};

}  // namespace TemplateSystems
