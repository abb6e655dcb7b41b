/*
 * Reads the stage tables of the weapons from weapons.json into content.upgradesDatabase. For each
 * element of the list, ReadTable picks the class by its "kind", reads the weapon type and lets
 * ReadStage fill one stage after another. ReadWeapons then keeps the first table of each weapon
 * type and finally faults the types left without one. A table whose kind or type cannot be read is
 * dropped, so its weapon type counts as missing unless another table covers it.
 */
#include "game/gameplay/data/loaders/WeaponsLoader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/gameplay/data/ContentRanges.h"
#include "game/gameplay/extra_components/upgrades/LavaLauncherUpgrade.h"
#include "game/gameplay/extra_components/upgrades/MinigunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/ShotgunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/TeslaGunUpgrade.h"

namespace Korvex {

using Upgrades::BaseWeaponUpgrade;
using Upgrades::BaseWeaponUpgradeStage;

namespace {

// An upper limit for the second value of "bulletsPerShot", which bounds how many bullets one shot
// can create in a single frame.
constexpr int kMostBulletsPerShot = 100;

// The table kinds a weapon behaviour can ask for, by the name content gives them.
struct TableKind {
    const char* name;
    // Creates an empty table of this kind; ReadTable fills in the type and the stages afterwards.
    std::shared_ptr<BaseWeaponUpgrade> (*make)();
};

// Returns the base pointer for each T, so that all instances have the same signature and fit the
// function pointer in TableKind.
template <class T>
std::shared_ptr<BaseWeaponUpgrade> Make() {
    return std::make_shared<T>();
}

// A new kind of table needs a row here to be accepted from content. KindNames lists the rows in
// this order in the fault text.
constexpr TableKind kTableKinds[] = {
    {"LavaLauncherUpgrade", Make<LavaLauncherUpgrade>},
    {"MinigunUpgrade", Make<MinigunUpgrade>},
    {"ShotgunUpgrade", Make<ShotgunUpgrade>},
    {"TeslaGunUpgrade", Make<TeslaGunUpgrade>},
};

bool NotEmpty(const std::string& text) {
    return !text.empty();
}

void ReadStage(const ContentValue& value, BaseWeaponUpgradeStage& stage) {
    using Presence = ContentObject::Presence;
    ContentObject object(value);
    object.ReadChecked("weaponTemplate", stage.weaponTemplate, NotEmpty, "must not be empty",
                       Presence::Required);
    object.ReadChecked("bulletTemplate", stage.bulletTemplate, NotEmpty, "must not be empty",
                       Presence::Required);
    object.ReadChecked(
        "damage", stage.damage, [](const DuoInt& v) { return v.firstValue >= 0; },
        "must not be negative", Presence::Required);
    object.ReadChecked(
        "rangeRadius", stage.rangeRadius, [](float v) { return v > 0.0f; }, "must be positive",
        Presence::Required);
    object.ReadChecked(
        "fireRate", stage.fireRate, [](float v) { return v > 0.0f; },
        "must be positive: a weapon with no rate fires once and never again", Presence::Required);
    object.ReadChecked(
        "spread", stage.spread, [](float v) { return v >= 0.0f; }, "must not be negative");
    // Read into a copy, so that a pair over the limit never reaches the stage. With a first value
    // of 2, a second value of 100 is stored, while 101 is reported and the stage keeps what it
    // had.
    DuoInt bullets = stage.bulletsPerShot;
    if (object.ReadChecked(
            "bulletsPerShot", bullets, [](const DuoInt& v) { return v.firstValue >= 1; },
            "must give at least one bullet", Presence::Required)) {
        // Every bullet of a volley is made in the frame it is fired.
        if (bullets.secondValue > kMostBulletsPerShot) {
            object.Member("bulletsPerShot")
                ->Fault("must give at most " + std::to_string(kMostBulletsPerShot) +
                        " bullets, found " + std::to_string(bullets.secondValue));
        } else {
            stage.bulletsPerShot = bullets;
        }
    }
    object.ReadChecked(
        "bulletSpeed", stage.bulletSpeed, [](const DuoFloat& v) { return v.firstValue >= 0.0f; },
        "must not be negative", Presence::Required);
    object.End();
}

std::string KindNames() {
    std::string names;
    for (const TableKind& kind : kTableKinds) {
        // The separator goes before each name but the first, so the text neither begins nor ends
        // with a comma.
        names += names.empty() ? "" : ", ";
        names += kind.name;
    }
    return names;
}

// Returns null when the kind or the weapon type is unusable, but only after the stages have been
// read, so that their faults are recorded in the same run. Stages with faults stay in the table.
std::shared_ptr<BaseWeaponUpgrade> ReadTable(const ContentValue& value) {
    ContentObject object(value);
    if (!object.Valid()) {
        return nullptr;
    }
    std::shared_ptr<BaseWeaponUpgrade> table;
    if (auto kind = object.Required("kind")) {
        std::string name;
        if (ReadValue(*kind, name)) {
            for (const TableKind& known : kTableKinds) {
                if (name == known.name) {
                    table = known.make();
                }
            }
            if (!table) {
                kind->Fault("unknown table kind \"" + name + "\" (expected one of " + KindNames() +
                            ")");
            }
        }
    }
    WeaponType type = WeaponType::Crossbow;
    // Crossbow above only gives the variable a defined value; without this flag a table with an
    // unreadable type would pass as a Crossbow table.
    const bool typed = object.ReadRequired("upgradeType", type);
    std::vector<BaseWeaponUpgradeStage> stages;
    if (auto list = object.Required("upgrades")) {
        for (const ContentValue& element : list->Elements()) {
            BaseWeaponUpgradeStage stage;
            ReadStage(element, stage);
            stages.push_back(std::move(stage));
        }
        // Tested on the JSON, so a value that is not an array is not reported as an empty list.
        if (list->Json().is_array() && list->Json().empty()) {
            list->Fault("a stage table needs at least one stage");
        }
    }
    object.End();
    if (!table || !typed) {
        return nullptr;
    }
    table->upgradeType = type;
    table->upgrades = std::move(stages);
    return table;
}

void ReadWeapons(const ContentValue& root, GameContent& content) {
    ContentObject file(root);
    auto list = file.Required("upgrades");
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    std::map<WeaponType, std::string> seen;  // weapon type -> path of its first table
    for (const ContentValue& element : list->Elements()) {
        auto table = ReadTable(element);
        if (!table) {
            continue;
        }
        // emplace leaves an existing entry alone, so for a repeated type it->second is still the
        // path of the first table, which the fault names.
        const auto [it, added] = seen.emplace(table->upgradeType, element.Path());
        if (!added) {
            // The registry would keep the first table and ignore this one.
            element.Child("upgradeType", element.Json().at("upgradeType"))
                .Fault("a table for " + std::string(ToString(table->upgradeType)) +
                       " is already given by " + it->second);
            continue;
        }
        content.upgradesDatabase.upgrades.push_back(std::move(table));
    }
    if (list->Json().is_array()) {
        // Walks the enum by number, which relies on the weapon types running from 0 to
        // WeaponTypeCount - 1 without gaps.
        for (int32_t i = 0; i < WeaponTypeCount; ++i) {
            const auto type = static_cast<WeaponType>(i);
            if (!seen.contains(type)) {
                list->Fault("no stage table for weapon type " + std::string(ToString(type)));
            }
        }
    }
}

}  // namespace

void LoadWeaponsContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("weapons.json", [&](const ContentValue& root) { ReadWeapons(root, content); });
}

}  // namespace Korvex
