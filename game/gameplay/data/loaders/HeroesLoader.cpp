/*
 * Loads the hero models, weapons, projectiles and characters, then checks the weapon upgrade
 * stages against them. The three look lists share one reader that enforces unique names, and the
 * characters come after them because they refer to models by name. The last step goes through
 * weapons.json a second time, only to report stages that name an absent template or pair a weapon
 * with a table or projectile it cannot use. It runs only if both files loaded, so the weapons have
 * to be loaded before the heroes.
 */
#include "game/gameplay/data/loaders/HeroesLoader.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/LayerTable.h"
#include "game/gameplay/data/ContentRanges.h"

namespace Korvex {

namespace {

using Combat::HeroLook;
using Combat::HeroLooksDatabase;
using Combat::ProjectileKind;
using Combat::ProjectileLook;
using Combat::WeaponLook;
using Presence = ContentObject::Presence;

bool NotEmpty(const std::string& text) {
    return !text.empty();
}
bool Positive(float v) {
    return v > 0.0f;
}
bool NotNegative(float v) {
    return v >= 0.0f;
}
// The range for hero models: 5 passes and 0 does not.
bool Size(float v) {
    return v > 0.0f && v <= 5.0f;
}

// Reads the array `name` of `file` entry by entry with `read`, which returns whether the entry
// is usable; names must be unique within the list.
template <class T, class Read>
void ReadNamedList(ContentObject& file, std::string_view name, std::vector<T>& out, Read&& read) {
    auto list = file.Required(name);
    if (!list || !list->ExpectArray()) {
        return;
    }
    // Each list needs at least one entry, and an empty array passes ExpectArray, so it is reported
    // here.
    if (list->Json().empty()) {
        list->Fault("there must be at least one entry");
    }
    std::map<std::string, std::string, std::less<>> seen;  // name -> path of its entry
    for (const ContentValue& element : list->Elements()) {
        ContentObject object(element);
        // An element that is not a usable object has no members to read, so it is skipped before a
        // row of further faults can follow.
        if (!object.Valid()) {
            continue;
        }
        T entry;
        const bool named = object.ReadChecked("name", entry.name, NotEmpty, "must not be empty",
                                              Presence::Required);
        // Runs even when the name failed, so that the faults in the rest of the entry show up in
        // the same load.
        const bool usable = read(object, entry);
        // Has to come after `read`, which asks for the members that belong to this kind of entry;
        // before it, they would still count as unknown.
        object.End();
        if (!named || !usable) {
            continue;
        }
        // The first entry with a name wins. `seen` is local to the call, so a weapon and a
        // projectile may share a name.
        const auto [it, added] = seen.emplace(entry.name, element.Path());
        if (!added) {
            object.Member("name")->Fault("the name \"" + entry.name + "\" is already used by " +
                                         it->second);
            continue;
        }
        out.push_back(std::move(entry));
    }
}

// Only a missing or bad shape makes the model unusable. A fault in a colour or the size is
// reported, but the model is kept.
bool ReadModel(ContentObject& object, HeroLook& look) {
    const bool shaped = object.ReadRequired("shape", look.shape);
    object.Read("bodyColor", look.bodyColor);
    object.Read("trimColor", look.trimColor);
    object.Read("skinColor", look.skinColor);
    object.ReadChecked("size", look.size, Size, "must lie in 0..5 with 0 left out");
    return shaped;
}

// Reads one weapon and returns true only if both its behaviour and its model were read. The other
// members are optional and do not affect the result.
bool ReadWeapon(ContentObject& object, WeaponLook& look) {
    const bool kind = object.ReadRequired("behaviour", look.behaviour);
    const bool model = object.ReadRequired("model", look.model);
    object.Read("color", look.color);
    object.Read("accentColor", look.accentColor);
    if (auto layers = object.Member("targetLayers")) {
        std::vector<std::string> names;
        if (ReadValue(*layers, names)) {
            // Starts as false for an empty list, so an empty list never replaces the default
            // layers.
            bool known = !names.empty();
            for (size_t i = 0; i < names.size(); ++i) {
                // A negative layer number means that the name is unknown. The loop goes on after a
                // bad name so that each one is reported, with the path of its own array element.
                if (Engine::LayerTable::NameToLayer(names[i]) < 0) {
                    layers->Child(i, layers->Json()[i])
                        .Fault("\"" + names[i] + "\" is not a physics layer");
                    known = false;
                }
            }
            if (names.empty()) {
                layers->Fault("a line of fire needs at least one layer it can hit");
            }
            if (known) {
                // All or nothing: with one unknown name among three, the weapon keeps its default
                // layers and not the two good ones.
                look.targetLayers = std::move(names);
            }
        }
    }
    object.ReadChecked("bulletDisableTime", look.bulletDisableTime, Positive,
                       "must be positive: a shot that lives no time never flies");
    object.ReadChecked(
        "bulletStreamAngles", look.bulletStreamAngles,
        [](const std::vector<float>& angles) {
            for (float a : angles) {
                // Written as a negated comparison so that NaN is refused as well: every comparison
                // with NaN is false, and the negation turns that into a failure. Angles of exactly
                // 180 or -180 pass, and so does an empty list.
                if (!(std::abs(a) <= 180.0f)) {
                    return false;
                }
            }
            return true;
        },
        "must be angles within -180..180 degrees");
    object.ReadChecked("explosionRadius", look.explosionRadius, Positive, "must be positive");
    object.ReadChecked(
        "bulletHeight", look.bulletHeight,
        [](const DuoFloat& v) { return v.firstValue >= 0.0f && v.secondValue >= 0.0f; },
        "must not be negative");
    object.Read("muzzleOffset", look.muzzleOffset);
    object.Read("upgradeParticleOffset", look.upgradeParticleOffset);
    object.ReadChecked("upgradeParticleSize", look.upgradeParticleSize, Positive,
                       "must be positive");
    // Both flags were gathered first and are joined only here, so a bad behaviour does not keep
    // the model from being read.
    return kind && model;
}

// Works like ReadWeapon: behaviour and model decide whether the projectile is usable, and the rest
// falls back to defaults.
bool ReadProjectile(ContentObject& object, ProjectileLook& look) {
    const bool kind = object.ReadRequired("behaviour", look.behaviour);
    const bool model = object.ReadRequired("model", look.model);
    object.Read("color", look.color);
    object.ReadChecked(
        "radius", look.radius, [](float v) { return v > 0.0f && v <= 2.0f; },
        "must lie in 0..2 with 0 left out");
    object.ReadChecked("trailTime", look.trailTime, NotNegative, "must not be negative");
    object.ReadChecked("trailWidth", look.trailWidth, NotNegative, "must not be negative");
    // `kind` is part of the test because after a failed read look.behaviour holds only its
    // default, and the fault would blame a behaviour the file never gave. An explicit false is
    // fine for any projectile.
    if (object.Read("isIce", look.isIce) && look.isIce && kind &&
        look.behaviour != ProjectileKind::LavaBulletBehavior) {
        object.Member("isIce")->Fault("only a LavaBulletBehavior has an ice variant");
    }
    return kind && model;
}

// Reads the characters, which must be unique both by type and by id and must cover every hero
// type. It needs the models to be loaded already, since modelTemplate is looked up among them.
void ReadCharacters(ContentObject& file, GameContent& content) {
    auto list = file.Required("characters");
    if (!list || !list->ExpectArray()) {
        return;
    }
    const HeroLooksDatabase& looks = content.heroLooksDatabase;
    std::map<HeroeType, std::string> types;               // type -> path of its record
    std::map<std::string, std::string, std::less<>> ids;  // id -> path of its record
    for (const ContentValue& element : list->Elements()) {
        ContentObject record(element);
        if (!record.Valid()) {
            continue;
        }
        Character character;
        bool usable = record.ReadChecked("id", character.id, NotEmpty, "must not be empty",
                                         Presence::Required);
        // `&=` always evaluates its right side, so every member is read and reported on even after
        // an earlier one failed. With && the first fault would hide the others.
        usable &= record.ReadRequired("type", character.type);
        usable &= record.ReadChecked(
            "modelTemplate", character.modelTemplate,
            [&](const std::string& name) { return looks.FindModel(name) != nullptr; },
            "must name one of the models of heroes.json", Presence::Required);
        usable &= record.ReadRequired("weaponType", character.weaponType);
        usable &= record.ReadRequired("elementType", character.elementType);
        record.End();
        if (!usable) {
            continue;
        }
        // The type is claimed before the id is checked. A record dropped below for a repeated id
        // therefore still counts as its type's record, and the closing pass does not report that
        // type as missing.
        const auto [type, newType] = types.emplace(character.type, element.Path());
        if (!newType) {
            record.Member("type")->Fault(std::string(ToString(character.type)) +
                                         " already has its record at " + type->second);
            continue;
        }
        // Reached only by records with a new type, so a record that repeats both type and id gets
        // one fault, for the type.
        const auto [id, newId] = ids.emplace(character.id, element.Path());
        if (!newId) {
            record.Member("id")->Fault("the id \"" + character.id + "\" is already used by " +
                                       id->second);
            continue;
        }
        content.charactersDatabase.characters.push_back(std::move(character));
    }
    if (list->Json().is_array()) {
        // Relies on the hero types running from 0 to HeroeTypeCount - 1 without gaps.
        for (int32_t i = 0; i < HeroeTypeCount; ++i) {
            const auto type = static_cast<HeroeType>(i);
            if (!types.contains(type)) {
                list->Fault("no record for hero type " + std::string(ToString(type)));
            }
        }
    }
}

// The four lists are members of one object, so a single End closes it after the last of them has
// been asked for.
void ReadHeroes(const ContentValue& root, GameContent& content) {
    ContentObject file(root);
    HeroLooksDatabase& looks = content.heroLooksDatabase;
    // Must stay ahead of ReadCharacters; otherwise no modelTemplate would find its model.
    ReadNamedList(file, "models", looks.models, ReadModel);
    ReadNamedList(file, "weapons", looks.weapons, ReadWeapon);
    ReadNamedList(file, "projectiles", looks.projectiles, ReadProjectile);
    ReadCharacters(file, content);
    file.End();
}

// The member `name` of an object value, if it is there.
std::optional<ContentValue> MemberOf(const ContentValue& value, std::string_view name) {
    // The object test comes first, so an array or a number gives an empty result instead of a
    // failed lookup.
    const auto& json = value.Json();
    if (!json.is_object() || !json.contains(name)) {
        return std::nullopt;
    }
    return value.Child(name, json.at(std::string(name)));
}

std::string TextOf(const std::optional<ContentValue>& value) {
    // A missing member and one that is not a string both come out as empty text, which CheckStage
    // takes as nothing to check.
    return value && value->Json().is_string() ? value->Json().get<std::string>() : std::string();
}

// One stage of weapons.json against the templates of heroes.json. Values of the wrong shape
// were already reported by the weapons loader.
void CheckStage(const ContentValue& stage, const ContentValue& kind,
                const HeroLooksDatabase& looks) {
    const auto weaponMember = MemberOf(stage, "weaponTemplate");
    const auto bulletMember = MemberOf(stage, "bulletTemplate");
    const std::string weaponName = TextOf(weaponMember);
    const std::string bulletName = TextOf(bulletMember);
    const WeaponLook* weapon = looks.FindWeapon(weaponName);
    // A name that is not empty can only have come from a member that exists, so weaponMember can
    // be dereferenced here. The same holds for bulletMember below.
    if (!weapon && !weaponName.empty()) {
        weaponMember->Fault("no weapon \"" + weaponName + "\" in heroes.json");
    }
    const ProjectileLook* bullet = looks.FindProjectile(bulletName);
    if (!bullet && !bulletName.empty()) {
        bulletMember->Fault("no projectile \"" + bulletName + "\" in heroes.json");
    }
    // The remaining checks compare against the weapon's behaviour, so they stop without one. The
    // projectile's name has been checked by now either way.
    if (!weapon) {
        return;
    }
    const std::string tableKind = TextOf(kind);
    const std::string_view needed = Combat::RequiredTableKind(weapon->behaviour);
    // The weapon's behaviour decides which kind of table it reads. An empty kind is passed over,
    // as it gives nothing to compare.
    if (!tableKind.empty() && tableKind != needed) {
        weaponMember->Fault("the weapon \"" + weaponName + "\" is a " +
                            std::string(Combat::ToString(weapon->behaviour)) + ", which reads a " +
                            std::string(needed) + " table, not a " + tableKind);
    }
    // Both templates may exist and still not fit together, so the pair is checked once both are
    // found. The fault goes to the projectile's member.
    if (bullet && !Combat::FiresProjectile(weapon->behaviour, bullet->behaviour)) {
        bulletMember->Fault("a " + std::string(Combat::ToString(weapon->behaviour)) +
                            " cannot fire the " + std::string(Combat::ToString(bullet->behaviour)) +
                            " \"" + bulletName + "\"");
    }
}

// Walks the upgrade tables and their stages. Wherever the shape is not as expected it skips
// without a fault of its own, so the same mistake is not reported twice.
void CheckWeaponStages(const ContentValue& root, const HeroLooksDatabase& looks) {
    const auto tables = MemberOf(root, "upgrades");
    if (!tables || !tables->Json().is_array()) {
        return;
    }
    for (const ContentValue& table : tables->Elements()) {
        const auto kind = MemberOf(table, "kind");
        const auto stages = MemberOf(table, "upgrades");
        if (!kind || !stages || !stages->Json().is_array()) {
            continue;
        }
        for (const ContentValue& stage : stages->Elements()) {
            // The kind is stated once for each table and is handed to all of its stages.
            CheckStage(stage, *kind, looks);
        }
    }
}

}  // namespace

void LoadHeroesContent(ContentLoad& load, GameContent& content) {
    const bool heroes =
        load.ReadFile("heroes.json", [&](const ContentValue& root) { ReadHeroes(root, content); });
    // This has to wait until ReadHeroes has filled the looks, or every template name would be
    // reported as unknown. If weapons.json has not been loaded at this point, the cross-check is
    // left out without a message.
    if (heroes && load.Loaded("weapons.json")) {
        load.ReadFile("weapons.json", [&](const ContentValue& root) {
            // Only reads the looks and reports faults; nothing from this second pass is stored in
            // the content.
            CheckWeaponStages(root, content.heroLooksDatabase);
        });
    }
}

}  // namespace Korvex
