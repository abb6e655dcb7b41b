/*
 * Owns the player's progress and the rules on it: coins, chapter, bag, worn equipment and talents.
 * One instance lives across scene loads; it reads the saved state when created, and each player
 * action checks its conditions first, then changes memory and stores the result. Writes that
 * belong together are grouped under a Change so that they land as one. Items are shared pointers
 * and are told apart by identity, not by value. The lookups and stat rules further down read the
 * tables given by SetTables and treat a missing table or row as having nothing to add.
 */
#include "game/template/progression/DataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Concat.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/progression/ItemId.h"
#include "game/template/progression/ProgressionContent.h"
#include "game/template/progression/SavedEquipmentJson.h"
#include "game/template/progression/TypeTalents.h"

namespace TemplateSystems {

using Engine::Log;
using Engine::Prefs;

namespace {

// Callers add in 64 bits and come here to get back to int32: 2147483647 + 1 stays at 2147483647
// instead of wrapping to a negative number.
int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Nearest integer, halves to the even neighbour, within int32: every share of one total has the
// sign of its pre-bonus value, so the total, held to int32 at the end, comes out the same, and
// any number of stored slots cannot overflow the wide sum.
int64_t RoundHalfEven(float value) {
    return Engine::SaturatingRound<int32_t>(value);
}

void WarnBadId(std::string_view id, const char* consequence) {
    Log::Warning("[DataManager] Item Id \"" + std::string(id) + "\" is not six decimal digits; " +
                 consequence);
}

template <class List>
bool Contains(const List& list, const EquipmentItemRef& item) {
    // Compares pointers: two bag items with the same Id and level are still two items.
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Engine::Event<>& DataManager::CoinsChanged() {
    static Engine::Event<> event;
    return event;
}

// Takes the tables and no more. The instance is registered and the save is read in OnCreate.
DataManager::DataManager(ProgressionTables tables) {
    SetTables(std::move(tables));
}

DataManager::~DataManager() {
    // A duplicate that goes away must not unregister the instance in use.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

// Row pointers handed out earlier by the lookups belong to the old tables and may not outlive this
// call.
void DataManager::SetTables(ProgressionTables tables) {
    herosInfoData = std::move(tables.herosInfoData);
    equipmentInfoData = std::move(tables.equipmentInfoData);
    rarityTypeColorsData = std::move(tables.rarityTypeColorsData);
    upgradeCostInfoConfigData = std::move(tables.upgradeCostInfoConfigData);
    rankUpBonusInfoConfigData = std::move(tables.rankUpBonusInfoConfigData);
    talentsInfoData = std::move(tables.talentsInfoData);
}

void DataManager::OnCreate() {
    // The first instance wins. A later one removes its own object and returns before LoadData, so
    // it neither reads nor writes the save.
    if (instance_ && instance_ != this) {
        Object().GetWorld().Destroy(Object());
        return;
    }
    instance_ = this;
    Object().GetWorld().KeepAcrossLoads(Object());
    LoadData();
}

void DataManager::OnDestroyed() {
    // Also reached by a duplicate, which leaves the registered instance alone.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

// --- coins and chapter ---------------------------------------------------------------------

int32_t DataManager::GetCoins() {
    // The stored balance replaces the one in memory.
    COINS = UISystems::PlayerPrefsManager::GetCoins();
    if (COINS < 0) {
        // No readable balance (a missing key, or one set aside as unreadable): the player sees
        // and plays with an empty purse rather than a debt.
        Log::Warning(Engine::Concat("[DataManager] No readable coin balance is stored (read ",
                                    std::to_string(COINS)) +
                     "); the balance starts at 0");
        COINS = 0;
        UISystems::PlayerPrefsManager::SaveCoins(COINS);
    }
    return COINS;
}

void DataManager::AddCoins(int32_t amount) {
    // A negative amount spends: 50 coins and -30 leave 20. The result may go below zero here, so
    // LevelUpItem and UpgradeTalent compare the balance with the price beforehand.
    COINS = ClampToInt32(static_cast<int64_t>(COINS) + amount);
    CoinsChanged().Invoke();
    UISystems::PlayerPrefsManager::SaveCoins(COINS);
}

int32_t DataManager::GetLevel() const {
    return Prefs::GetInt(LEVEL_KEY, 0);
}

void DataManager::SaveLevel(int32_t value) {
    Prefs::SetInt(LEVEL_KEY, value);
}

// --- saved state ---------------------------------------------------------------------------

void DataManager::LoadData() {
    if (Prefs::GetInt(FIRST_REWARD_KEY, 0) == 0) {
        // Progress stored without the flag (a store recovered in part) is read first, so the
        // gift is added to it instead of being written over it. On a real first run there is
        // nothing to read.
        LoadHeroEquipment();
        LoadBagEquipment();
        const bool stored = Prefs::HasKey(UISystems::PlayerPrefsManager::COINSKEY) ||
                            !heroEquipmentData.empty() || !bagEquipmentData.empty();
        if (stored) {
            Log::Warning(
                "[DataManager] The first-run flag is missing but progress is stored; "
                "the gift is added to it and the balance kept");
        }
        // The flag, the gift and the first balance are one write: a crash in between must
        // neither lose the gift nor give it twice.
        Change change;
        Prefs::SetInt(FIRST_REWARD_KEY, 1);
        for (const char* gift : ProgressionContent::GIFT_GRADES) {
            const EquipmentInfData* grade = GetEquipmentInfo(gift);
            if (!grade) {
                Log::Error(std::string("[DataManager] The first-run gift grade \"") + gift +
                           "\" is not in the equipment table; it is not given");
                // One missing grade does not hold back the other gifts, and the flag is set all
                // the same.
                continue;
            }
            // Stored levels count from 0, so a new item has Level 0 and the plain HP and damage of
            // its grade.
            bagEquipmentData.push_back(std::make_shared<EquipmentItemData>(
                EquipmentItemData{grade->ID, 0, grade->HP, grade->Damage, grade->Rarity}));
        }
        // The starting 100 coins are for a store with no balance key; a balance already there is
        // kept.
        if (!Prefs::HasKey(UISystems::PlayerPrefsManager::COINSKEY)) {
            UISystems::PlayerPrefsManager::SaveCoins(100);
        }
        SaveData();
    }
    // Both a first run and a later one end by reading the store, so memory holds what was saved.
    // The loads build new item objects, so item pointers taken before this call are no longer
    // owned.
    GetCoins();
    LoadHeroEquipment();
    LoadBagEquipment();
}

void DataManager::KeepAside(const std::string& key, const std::string& text,
                            const std::string& fault, const std::string& emptyText,
                            const char* what) {
    // Never overwrite text kept aside earlier: the same text reuses its copy, other text takes
    // the next free name.
    std::string aside;
    {
        // The copy and the replacement text are one write, so a crash cannot leave the key
        // overwritten with its old text kept nowhere.
        Change change;
        aside = Prefs::SetAside(key, text);
        Prefs::SetString(key, emptyText);
    }
    Log::Error("[DataManager] The stored \"" + key + "\" does not read (" + fault +
               "); it is kept as \"" + aside + "\" and the game starts with " + what);
}

// save writes the member data, so the caller must have moved the readable entries into the member
// before calling this; otherwise the old contents would be stored.
void DataManager::KeepEntriesAside(const std::string& key, const std::string& asideText,
                                   const SavedEquipmentJson::UnreadableEntries& entries,
                                   void (DataManager::*save)(), const char* what) {
    // The entries are kept before the text without them is stored, in the same write.
    std::string aside;
    {
        Change change;
        aside = Prefs::SetAside(key, asideText);
        (this->*save)();
    }
    for (const auto& entry : entries) {
        Log::Error("[DataManager] The " + std::string(what) + " " + entry.where +
                   " of the stored \"" + key + "\" does not read (" + entry.fault +
                   "); it is kept in \"" + aside + "\" and the rest is played");
    }
}

// Three outcomes: no text gives an empty map, text that cannot be read as a whole is set aside and
// gives an empty map, and text with some unreadable heroes keeps the rest.
void DataManager::LoadHeroEquipment() {
    const std::string text = Prefs::GetString(HERO_EQUIPMENT_KEY, "");
    if (text.empty()) {
        heroEquipmentData.clear();
        return;
    }
    HeroEquipmentMap heroes;
    SavedEquipmentJson::UnreadableEntries unreadable;
    if (auto fault = SavedEquipmentJson::ReadHeroEquipment(text, heroes, &unreadable)) {
        // Cleared before the call below, whose replacement text is written from this map and has
        // to be the empty form.
        heroEquipmentData.clear();
        KeepAside(HERO_EQUIPMENT_KEY, text, *fault,
                  SavedEquipmentJson::WriteHeroEquipment(heroEquipmentData),
                  "no hero equipment or talents");
        return;
    }
    // Must come before KeepEntriesAside, which saves this member.
    heroEquipmentData = std::move(heroes);
    if (!unreadable.empty()) {
        KeepEntriesAside(HERO_EQUIPMENT_KEY, SavedEquipmentJson::WriteUnreadableHeroes(unreadable),
                         unreadable, &DataManager::SaveHeroEquipment, "hero");
    }
}

// Follows the same three outcomes as LoadHeroEquipment, for the bag.
void DataManager::LoadBagEquipment() {
    const std::string text = Prefs::GetString(BAG_EQUIPMENT_KEY, "");
    if (text.empty()) {
        bagEquipmentData.clear();
        return;
    }
    std::vector<EquipmentItemRef> bag;
    SavedEquipmentJson::UnreadableEntries unreadable;
    if (auto fault = SavedEquipmentJson::ReadBagEquipment(text, bag, &unreadable)) {
        bagEquipmentData.clear();
        KeepAside(BAG_EQUIPMENT_KEY, text, *fault,
                  SavedEquipmentJson::WriteBagEquipment(bagEquipmentData), "an empty bag");
        return;
    }
    // The readable items are in place before the save that KeepEntriesAside makes.
    bagEquipmentData = std::move(bag);
    if (!unreadable.empty()) {
        KeepEntriesAside(BAG_EQUIPMENT_KEY, SavedEquipmentJson::WriteUnreadableBag(unreadable),
                         unreadable, &DataManager::SaveBagEquipment, "bag entry");
    }
}

void DataManager::SaveHeroEquipment() {
    Prefs::SetString(HERO_EQUIPMENT_KEY, SavedEquipmentJson::WriteHeroEquipment(heroEquipmentData));
}

void DataManager::SaveBagEquipment() {
    Prefs::SetString(BAG_EQUIPMENT_KEY, SavedEquipmentJson::WriteBagEquipment(bagEquipmentData));
}

void DataManager::SaveData() {
    // Bag and heroes are stored together because an item moves between them; if one were written
    // without the other, a worn item could be lost or exist twice. Inside a caller's own Change
    // this joins the caller's write.
    Change change;
    SaveHeroEquipment();
    SaveBagEquipment();
}

// --- player actions ------------------------------------------------------------------------

EquipmentHeroRef DataManager::GetOrAddHeroRecord(const std::string& idHero) {
    // The index operator adds a null entry for an unknown hero, which is filled at once, so the
    // result is never null. The record is shared with the map: changes to it change the hero.
    EquipmentHeroRef& record = heroEquipmentData[idHero];
    if (!record) {
        record = std::make_shared<EquipmentHeroData>();
    }
    return record;
}

// Looks for this very object in the bag and then in the slots of each hero. A copy with equal
// values is not owned.
bool DataManager::Owns(const EquipmentItemRef& item) const {
    if (!item) {
        return false;
    }
    if (Contains(bagEquipmentData, item)) {
        return true;
    }
    for (const auto& [id, hero] : heroEquipmentData) {
        if (!hero) {
            continue;
        }
        for (const auto& [slot, worn] : hero->Equipment) {
            if (worn == item) {
                return true;
            }
        }
    }
    return false;
}

bool DataManager::EquipItem(const std::string& idHero, const EquipmentItemRef& item) {
    auto inBag = std::find(bagEquipmentData.begin(), bagEquipmentData.end(), item);
    // The null test is needed besides the search, since a null item would match a null entry in
    // the bag.
    if (!item || inBag == bagEquipmentData.end()) {
        Log::Warning("[DataManager] Cannot equip an item that is not in the bag");
        return false;
    }
    EquipmentHeroRef hero = GetOrAddHeroRecord(idHero);
    const std::string slot(ToString(GetEquipmentType(item->Id)));
    // Erased before the push_back below, which may move the vector's storage and make inBag
    // invalid.
    bagEquipmentData.erase(inBag);
    // A swap: with item A in the bag and B in the slot, A is worn and B returns to the bag. An
    // empty or new slot gives nothing back.
    EquipmentItemRef& worn = hero->Equipment[slot];
    if (worn) {
        bagEquipmentData.push_back(worn);
    }
    worn = item;
    SaveData();
    return true;
}

bool DataManager::UnequipItem(const std::string& idHero, const EquipmentItemRef& item) {
    if (!item) {
        Log::Warning("[DataManager] Cannot unequip: no item");
        return false;
    }
    auto hero = heroEquipmentData.find(idHero);
    if (hero == heroEquipmentData.end() || !hero->second) {
        Log::Warning("[DataManager] Cannot unequip: hero \"" + idHero + "\" has no record");
        return false;
    }
    // The slot comes from the item's Id, the same way EquipItem chose it, and it must hold this
    // very object; an equal item worn there is refused.
    const std::string slot(ToString(GetEquipmentType(item->Id)));
    auto worn = hero->second->Equipment.find(slot);
    if (worn == hero->second->Equipment.end() || worn->second != item) {
        Log::Warning("[DataManager] Cannot unequip: the " + slot + " slot of hero \"" + idHero +
                     "\" does not hold this item");
        return false;
    }
    worn->second = nullptr;  // the key stays, saved as null
    bagEquipmentData.push_back(item);
    SaveData();
    return true;
}

bool DataManager::LevelUpItem(const EquipmentItemRef& item) {
    if (!Owns(item)) {
        Log::Warning("[DataManager] Cannot level up an item that is not owned");
        return false;
    }
    if (const EquipmentInfData* grade = GetEquipmentInfo(item->Id)) {
        // Set from the table first, because both the level limit and the damage gain below depend
        // on the rarity. An item with no row keeps the rarity it has.
        item->Rarity = grade->Rarity;
    }
    const RankUpBonusInfoData* limits = GetRankUpBonusInfoData(item->Rarity);
    if (!limits) {
        Log::Warning("[DataManager] No rank-up row for rarity " +
                     std::string(ToString(item->Rarity)) + "; no level-up");
        return false;
    }
    // Level counts from 0, so a limit of 10 lets Level 8 rise to 9 and refuses Level 9. The sum is
    // made in 64 bits so that the largest level cannot wrap round and pass.
    if (static_cast<int64_t>(item->Level) + 1 >= limits->UpgradeLvMax) {
        return false;
    }
    // FindPriceInfo adds one more, so an item at Level 0 pays the price in the row for level 2.
    const std::optional<int32_t> row = FindPriceInfo(item->Level + 1);
    if (!row) {
        Log::Warning("[DataManager] No price for level " +
                     std::to_string(static_cast<int64_t>(item->Level) + 2) + "; no level-up");
        // A missing price refuses the purchase rather than making it free.
        return false;
    }
    const int32_t price = *row;
    if (COINS < price) {
        Log::Warning("Not enough coins to upgrade!");
        return false;
    }
    // Everything that can refuse is behind us. The payment and the stronger item are stored as one
    // write, so neither is kept without the other.
    Change change;
    AddCoins(-price);
    item->Level += 1;
    item->HP = ClampToInt32(static_cast<int64_t>(item->HP) + 1);
    // HP rises by 1 at each level, damage by 1, or by 2 from Legenrary1 upwards: 100 HP and 20
    // damage become 101 and 22 there.
    item->Damage = ClampToInt32(static_cast<int64_t>(item->Damage) +
                                (item->Rarity >= TypeRarity::Legenrary1 ? 2 : 1));
    SaveData();
    return true;
}

int32_t DataManager::GetTalentPrice(int32_t level) const {
    if (talentsInfoData) {
        for (const auto& row : talentsInfoData->Data) {
            if (row.Level == level) {
                return row.Gold;
            }
        }
    }
    // A level with no row gets the highest int32 as its price, so a balance below that cannot buy
    // it. Talents thus stop at the last row of the table.
    return std::numeric_limits<int32_t>::max();
}

bool DataManager::UpgradeTalent(const std::string& idHero, std::string_view talentType) {
    const auto kind = ParseTypeTalents(talentType);
    if (!kind) {
        Log::Warning("[DataManager] Unknown talent kind \"" + std::string(talentType) +
                     "\"; nothing bought");
        return false;
    }
    // A hero without a record gets an empty one here, even if the purchase is then refused.
    EquipmentHeroRef hero = GetOrAddHeroRecord(idHero);
    // A reference into the hero's record, so the assignment after the payment raises the stored
    // talent itself.
    int32_t& current = *kind == TypeTalents::HP       ? hero->Talents.LevelHP
                       : *kind == TypeTalents::Attack ? hero->Talents.LevelAttack
                                                      : hero->Talents.LevelDefense;
    // Tested before the + 1 below, which would overflow at this value.
    if (current == std::numeric_limits<int32_t>::max()) {
        return false;
    }
    const int32_t level = current + 1;
    // The price is that of the level being bought: at level 3 the row for level 4 is read.
    const int32_t price = GetTalentPrice(level);
    if (COINS < price) {
        Log::Warning("Not enough coins to upgrade talent: " + std::string(talentType));
        return false;
    }
    Change change;
    AddCoins(-price);
    current = level;
    SaveData();
    return true;
}

// Swaps bag items for one new item. All inputs are checked before the bag is touched, so a refusal
// leaves it as it was. How many inputs there are and whether their Ids agree is not checked here;
// MergeUI::CanMerge does that.
bool DataManager::MergeItems(const std::vector<EquipmentItemRef>& inputs,
                             const EquipmentItemRef& result) {
    // The result must be a new object: adding one that is already owned would put the same item in
    // two places.
    if (!result || Owns(result)) {
        Log::Warning("[DataManager] Cannot merge: the result is missing or already owned");
        return false;
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        // Searches the inputs before this one: in {A, B, A} the third finds A at the start and the
        // merge is refused. Let through, the second A would not be found by the erase loop, and
        // erasing the end position is not allowed.
        const bool repeated = std::find(inputs.begin(), inputs.begin() + static_cast<long>(i),
                                        inputs[i]) != inputs.begin() + static_cast<long>(i);
        if (!inputs[i] || repeated || !Contains(bagEquipmentData, inputs[i])) {
            Log::Warning("[DataManager] Cannot merge: every input must be a different bag item");
            return false;
        }
    }
    bagEquipmentData.push_back(result);
    for (const auto& input : inputs) {
        // Searched afresh for each input, because an erase shifts the items behind it.
        bagEquipmentData.erase(std::find(bagEquipmentData.begin(), bagEquipmentData.end(), input));
    }
    SaveData();
    return true;
}

void DataManager::CompleteLevel(int32_t nextChapterIndex,
                                const std::vector<EquipmentInfData>& rewards, int32_t gold) {
    // Chapter, rewards and gold are one write, so a crash cannot move the player on without the
    // reward or pay it without moving on.
    Change change;
    SaveLevel(nextChapterIndex);
    AddEquipmentIntoBag(rewards);
    AddCoins(gold);
}

void DataManager::AddEquipmentIntoBag(const std::vector<EquipmentInfData>& rewards) {
    for (const auto& grade : rewards) {
        // Each reward becomes an object of its own, so the same grade listed twice gives two
        // separate items.
        bagEquipmentData.push_back(std::make_shared<EquipmentItemData>(
            EquipmentItemData{grade.ID, 0, grade.HP, grade.Damage, grade.Rarity}));
    }
    SaveData();
}

// --- lookups -------------------------------------------------------------------------------

const TemplateSystems::HerosInfoData* DataManager::GetInfoDataHero(std::string_view idHero) const {
    if (herosInfoData) {
        for (const auto& row : herosInfoData->Data) {
            if (row.Id == idHero) {
                // The row stays the table's property; callers get null for an unknown hero or a
                // missing table.
                return &row;
            }
        }
    }
    return nullptr;
}

// Takes the first row with this exact Id. Null means no table or no such grade, and callers check
// for it before use.
const EquipmentInfData* DataManager::GetEquipmentInfo(std::string_view id) const {
    if (equipmentInfoData) {
        for (const auto& grade : equipmentInfoData->Data) {
            if (grade.ID == id) {
                return &grade;
            }
        }
    }
    return nullptr;
}

TypeEquipment DataManager::GetEquipmentType(std::string_view id) {
    const auto number = ItemId::Number(id);
    if (!number) {
        WarnBadId(id, "its slot is taken as SubWeapon");
        // A fixed slot for unreadable Ids means that EquipItem and UnequipItem agree on where such
        // an item goes.
        return TypeEquipment::SubWeapon;
    }
    return ItemId::SlotOf(*number);
}

std::string DataManager::GetImageID(std::string_view itemID) {
    return ItemId::ImageId(itemID);
}

// Returns a new, sorted list without the null entries; the list passed in is not changed.
std::vector<EquipmentItemRef> DataManager::SortBagEquipmentData(
    const std::vector<EquipmentItemRef>& equipmentItemData) {
    struct Keyed {
        EquipmentItemRef item;
        int32_t rarity;
        int step;
        int32_t level;
        int band;
    };
    // Unreadable Ids sort after every readable step and band.
    constexpr int kUnreadable = std::numeric_limits<int>::max();
    std::vector<Keyed> keyed;
    keyed.reserve(equipmentItemData.size());
    for (const auto& item : equipmentItemData) {
        if (!item) {
            continue;
        }
        const auto step = ItemId::RarityStep(item->Id);
        if (!step) {
            WarnBadId(item->Id, "it is listed after the readable ones");
        }
        // The sort keys are worked out once per item, so an Id is not parsed again at each
        // comparison and a bad one is not warned about repeatedly.
        keyed.push_back({item, static_cast<int32_t>(item->Rarity), step.value_or(kUnreadable),
                         item->Level, ItemId::TypeBand(item->Id).value_or(kUnreadable)});
    }
    // Highest rarity first, then lowest step, then highest level, then lowest type band: of two
    // items alike in rarity and step, level 5 comes before level 2. The sort is stable, so full
    // ties keep their incoming order and the list does not jump about when it is refilled.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.rarity != b.rarity) {
            return a.rarity > b.rarity;
        }
        if (a.step != b.step) {
            return a.step < b.step;
        }
        if (a.level != b.level) {
            return a.level > b.level;
        }
        return a.band < b.band;
    });
    std::vector<EquipmentItemRef> sorted;
    sorted.reserve(keyed.size());
    for (auto& k : keyed) {
        sorted.push_back(std::move(k.item));
    }
    return sorted;
}

// --- stat, bonus and price rules -----------------------------------------------------------

float DataManager::FamilyBonus(const EquipmentInfData& grade, TypeBonus type) const {
    // A grade also carries the bonuses of the lower grades of the same Name: if three grades give
    // 5, 10 and 15, the second one gives 5 + 10 = 15. Rarity decides which rows count, not their
    // order in the table.
    float s = 0.0f;
    if (equipmentInfoData) {
        for (const auto& g : equipmentInfoData->Data) {
            if (g.Name == grade.Name && g.Rarity <= grade.Rarity) {
                s += g.GetBonus(type);
            }
        }
    }
    return s;
}

float DataManager::GetHeroBonus(std::string_view idHero, TypeBonus type) const {
    const auto record = heroEquipmentData.find(idHero);
    if (record == heroEquipmentData.end() || !record->second) {
        return 0.0f;
    }
    float total = 0.0f;
    // Adds up the family bonus of each worn item. Empty slots and items with no row in the table
    // add nothing.
    for (const auto& [slot, item] : record->second->Equipment) {
        if (!item || item->Id.empty()) {
            continue;
        }
        if (const EquipmentInfData* grade = GetEquipmentInfo(item->Id)) {
            total += FamilyBonus(*grade, type);
        }
    }
    return total;
}

int32_t DataManager::GetHeroDefense(std::string_view idHero) const {
    const auto record = heroEquipmentData.find(idHero);
    if (record == heroEquipmentData.end() || !record->second) {
        return 0;
    }
    // Defence comes from the talents alone; worn items have no part in it.
    return GetTalentBonus(record->second->Talents.LevelDefense, "Defense");
}

// Works in two passes: base, talents and item values give a flat total, then each item's
// percentage of that total is added. With a base of 100, talents 20 and items 30 and 50 the flat
// total is 200; bonuses of 10% and 5% add 20 and 10, which makes 230.
int32_t DataManager::HeroTotal(std::string_view idHero, bool hitPoints) const {
    const TemplateSystems::HerosInfoData* row = GetInfoDataHero(idHero);
    const int32_t base = row ? (hitPoints ? row->HP : row->Damage) : 0;
    const auto record = heroEquipmentData.find(idHero);
    if (record == heroEquipmentData.end() || !record->second) {
        return base;
    }
    const EquipmentHeroData& r = *record->second;
    int64_t f = static_cast<int64_t>(base) +
                GetTalentBonus(hitPoints ? r.Talents.LevelHP : r.Talents.LevelAttack,
                               hitPoints ? "HP" : "Attack");
    for (const auto& [slot, item] : r.Equipment) {
        if (!item || item->Id.empty()) {
            Log::Warning("Equipment item is null or has an empty ID! Key: " + slot);
            continue;
        }
        f += hitPoints ? item->HP : item->Damage;
    }
    // Held to int32 before the percentages, which are all taken from this one figure.
    const int32_t preBonus = ClampToInt32(f);
    int64_t total = preBonus;
    // Each item adds a share of the same pre-percentage total: percentages do not compound.
    for (const auto& [slot, item] : r.Equipment) {
        if (!item || item->Id.empty()) {
            Log::Warning("Equipment item is null or has an empty ID! Key: " + slot);
            continue;
        }
        const EquipmentInfData* grade = GetEquipmentInfo(item->Id);
        // An item without a row still counted with its flat value in the first pass; it just
        // brings no percentage.
        if (!grade) {
            continue;
        }
        const float s =
            FamilyBonus(*grade, hitPoints ? TypeBonus::BonusMaxHP : TypeBonus::BonusDamage);
        const float share = (s / 100.0f) * static_cast<float>(preBonus);
        // Each share is rounded by itself: two items giving 50% of 25 add 12 + 12, not 25.
        // Rounding once at the end would change the displayed totals.
        total += RoundHalfEven(share);
    }
    return ClampToInt32(total);
}

int32_t DataManager::GetHeroHP(std::string_view idHero) const {
    return HeroTotal(idHero, true);
}

int32_t DataManager::GetHeroAttack(std::string_view idHero) const {
    return HeroTotal(idHero, false);
}

int32_t DataManager::GetTalentBonus(int32_t level, std::string_view type) const {
    if (!talentsInfoData) {
        return 0;
    }
    const auto kind = ParseTypeTalents(type);
    if (!kind) {
        return 0;
    }
    int64_t sum = 0;
    for (const auto& row : talentsInfoData->Data) {
        // Rows are increments, so all rows up to the level are added: with 5 HP in each of rows 1
        // to 3, level 2 gives 10. A level below the first row gives 0.
        if (row.Level <= level) {
            sum += *kind == TypeTalents::HP       ? row.HP
                   : *kind == TypeTalents::Attack ? row.Attack
                                                  : row.Defense;
        }
    }
    return ClampToInt32(sum);
}

std::vector<EquipmentInfData> DataManager::GetRelatedEquipmentInfDataList(
    const EquipmentInfData& selectedEquipment) const {
    std::vector<EquipmentInfData> family;
    if (equipmentInfoData) {
        for (const auto& g : equipmentInfoData->Data) {
            // Grades of one item share a Name. The selected grade is in the result too, and the
            // rows keep the order of the table.
            if (g.Name == selectedEquipment.Name) {
                family.push_back(g);
            }
        }
    }
    return family;
}

std::vector<EquipmentInfData> DataManager::GetActiveEquipmentInfData(
    const EquipmentInfData& selectedEquipment) const {
    return GetActiveAndLockedEquipmentInfData(selectedEquipment).first;
}

std::pair<std::vector<EquipmentInfData>, std::vector<EquipmentInfData>>
DataManager::GetActiveAndLockedEquipmentInfData(const EquipmentInfData& selectedEquipment) const {
    std::pair<std::vector<EquipmentInfData>, std::vector<EquipmentInfData>> split;
    // The loop runs over a list of copies, so moving rows out of it leaves the table whole. The
    // selected grade itself counts as active.
    for (auto& g : GetRelatedEquipmentInfDataList(selectedEquipment)) {
        (g.Rarity <= selectedEquipment.Rarity ? split.first : split.second).push_back(std::move(g));
    }
    return split;
}

// Gives a text pattern in which the caller puts the number for {0}: 15 in the first one reads
// "Damage +15%". A bonus type without a case gives empty text.
std::string DataManager::GetInfoBonusEqupment(TypeBonus typeBonus) {
    switch (typeBonus) {
        case TypeBonus::BonusDamage:
            return "Damage +{0}%";
        case TypeBonus::BonusAtkRate:
            return "Attack Speed +{0}%";
        case TypeBonus::BonusAtkRange:
            return "Attack Range +{0}%";
        case TypeBonus::BonusCritChance:
            return "Critical Chance +{0}%";
        case TypeBonus::BonusCritDamage:
            return "Critical Damage +{0}%";
        case TypeBonus::BonusResourceGenerate:
            return "Resource Gain Per Tap +{0}%";
        case TypeBonus::BonusBulletSpd:
            return "Projectile Speed +{0}%";
        case TypeBonus::BonusReduceDmgFromMob:
            return "Reduce Damage from Mob +{0}%";
        case TypeBonus::BonusReduceCooldown:
            return "Reduce Cooldown +{0}%";
        case TypeBonus::BonusGoldFromBattle:
            return "Gold Gain +{0}%";
        case TypeBonus::BonusMaxHP:
            return "Max HP +{0}%";
    }
    return {};
}

glm::vec4 DataManager::GetColor(TypeRarity type) const {
    // Without the colour table the result is fully transparent.
    return rarityTypeColorsData ? rarityTypeColorsData->GetColor(type) : glm::vec4{0.0f};
}

// The star count is the number at the end of the rarity's name; the rarities not listed have no
// stars.
int32_t DataManager::GetStar(TypeRarity type) {
    switch (type) {
        case TypeRarity::Epic1:
        case TypeRarity::Legenrary1:
        case TypeRarity::Immortal1:
            return 1;
        case TypeRarity::Epic2:
        case TypeRarity::Legenrary2:
        case TypeRarity::Immortal2:
            return 2;
        default:
            return 0;
    }
}

int32_t DataManager::GetPriceInfo(int32_t indexlevel) const {
    // A missing price reads as 0 here and looks the same as a free level, which is why LevelUpItem
    // asks FindPriceInfo instead.
    return FindPriceInfo(indexlevel).value_or(0);
}

std::optional<int32_t> DataManager::FindPriceInfo(int32_t indexlevel) const {
    if (upgradeCostInfoConfigData) {
        // indexlevel counts from 0 and the rows from 1, so index 0 reads the row for level 1. The
        // sum is made in 64 bits so that the largest index finds no row instead of overflowing.
        const int64_t level = static_cast<int64_t>(indexlevel) + 1;
        for (const auto& row : upgradeCostInfoConfigData->Data) {
            if (row.Level == level) {
                return row.Coin;
            }
        }
    }
    return std::nullopt;
}

const RankUpBonusInfoData* DataManager::GetRankUpBonusInfoData(TypeRarity type) const {
    if (rankUpBonusInfoConfigData) {
        for (const auto& row : rankUpBonusInfoConfigData->Data) {
            if (row.Rarity == type) {
                return &row;
            }
        }
    }
    // Callers must handle null: LevelUpItem then refuses, while MergeUI previews the item without
    // a rank-up bonus.
    return nullptr;
}

// The instance, the balance and the coin listeners are static and outlive any one DataManager.
// This puts them back to their starting state, so that nothing carries over and no old listener is
// called.
const Engine::ProcessReset DataManager::processReset_("TemplateSystems::DataManager",
                                                      Engine::ProcessReset::Stage::Users, [] {
                                                          instance_ = nullptr;
                                                          COINS = 0;
                                                          CoinsChanged().Clear();
                                                      });

}  // namespace TemplateSystems
