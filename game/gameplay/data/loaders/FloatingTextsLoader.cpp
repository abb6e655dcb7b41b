/*
 * Loads the floating text styles and the settings of the UI gain text. Small readers handle one
 * kind of value each and leave the caller's default in place when the member is absent or bad.
 * ReadStyle combines them and picks the members to read by the style's kind, and ReadFloatingTexts
 * collects the styles under unique names. A last pass makes sure that each hit type finds a style
 * of its own name.
 */
#include "game/gameplay/data/loaders/FloatingTextsLoader.h"

#include <map>
#include <string>

#include "engine/io/Json.h"
#include "game/gameplay/common/HitType.h"
#include "game/gameplay/data/ContentCurve.h"

namespace Korvex {

namespace {

using DGTween::Ease;
using Presence = ContentObject::Presence;

// The easing names as the enumeration spells them, in its order.
constexpr std::string_view kEaseNames[] = {
    "Linear",       "QuadIn",  "QuadOut",  "QuadOutIn",  "CubicIn",   "CubicOut",
    "CubicInOut",   "QuartIn", "QuartOut", "QuartInOut", "QuintIn",   "QuintOut",
    "QuintInOut",   "SineIn",  "SineOut",  "SineInOut",  "CircIn",    "CircOut",
    "CircInOut",    "ExpoIn",  "ExpoOut",  "ExpoInOut",  "ElasticIn", "ElasticOut",
    "ElastinInOut", "BackIn",  "BackOut",  "BackInOut",  "BounceIn",  "BounceOut",
    "BounceInOut",
};
// Stops the build when an easing is added without a name. It compares only the counts, so a wrong
// order would pass unnoticed.
static_assert(std::size(kEaseNames) == Ease::TypeCount);

bool NotNegative(float v) {
    return v >= 0.0f;
}
bool Positive(float v) {
    return v > 0.0f;
}

// Matches the text exactly, including case, and takes the index as the enum value: "QuadOut" is at
// index 2 and becomes the easing with value 2. An absent member leaves `out` alone.
void ReadEase(ContentObject& object, std::string_view name, Ease::Type& out) {
    auto member = object.Member(name);
    if (!member) {
        return;
    }
    std::string text;
    if (!ReadValue(*member, text)) {
        return;
    }
    for (size_t i = 0; i < std::size(kEaseNames); ++i) {
        if (kEaseNames[i] == text) {
            out = static_cast<Ease::Type>(i);
            return;
        }
    }
    member->Fault("unknown easing \"" + text + "\"");
}

// [x, y] with both positive.
void ReadSize(ContentObject& object, std::string_view name, glm::vec2& out) {
    auto member = object.Member(name);
    if (!member) {
        return;
    }
    const auto& json = member->Json();
    glm::vec2 size;
    // The order of the tests matters: the array and its length are checked before json[0] and
    // json[1] are touched. [40] stops at the length, and [40, "a"] stops at the second ReadValue.
    if (!json.is_array() || json.size() != 2 || !ReadValue(member->Child(0, json[0]), size.x) ||
        !ReadValue(member->Child(1, json[1]), size.y)) {
        member->Fault("expected [width, height], found " + Engine::Json::Describe(json));
        return;
    }
    if (size.x <= 0 || size.y <= 0) {
        member->Fault("both sides must be positive, found " + json.dump());
        return;
    }
    // Written only once both sides have passed, so a bad pair never leaves `out` half changed.
    out = size;
}

void ReadScale(ContentObject& object, std::string_view name, glm::vec3& out) {
    auto member = object.Member(name);
    if (!member) {
        return;
    }
    glm::vec3 scale;
    // A single number stands for a uniform scale: 1.5 becomes (1.5, 1.5, 1.5). Anything else must
    // read as a vector.
    if (member->Json().is_number()) {
        float v = 0;
        if (!ReadValue(*member, v)) {
            return;
        }
        scale = glm::vec3(v);
    } else if (!ReadValue(*member, scale)) {
        return;
    }
    // Tested after both forms have met, so a plain 0 is refused just like [1, 0, 1].
    if (scale.x <= 0 || scale.y <= 0 || scale.z <= 0) {
        member->Fault("every axis must be positive, found " + member->Json().dump());
        return;
    }
    out = scale;
}

void ReadCurve(ContentObject& object, std::string_view name, Engine::Curve& out) {
    // An absent curve keeps the default one.
    if (auto member = object.Member(name)) {
        ReadValue(*member, out);
    }
}

// Shared by the styles and the UI text, so a label takes the same members in both places.
void ReadLabel(const ContentValue& value, FloatingTextLabelData& label) {
    ContentObject object(value);
    ReadSize(object, "size", label.size);
    object.ReadChecked("fontSize", label.fontSize, Positive, "must be positive");
    object.Read("color", label.color);
    object.Read("bold", label.bold);
    object.End();
}

void ReadStyle(const ContentValue& value, FloatingTextStyleData& style) {
    ContentObject object(value);
    object.ReadChecked(
        "name", style.name, [](const std::string& n) { return !n.empty(); }, "must not be empty",
        Presence::Required);
    // Must be read before the switch below, which depends on it. If it cannot be read, the switch
    // goes by the kind the style was constructed with.
    object.ReadRequired("kind", style.kind);
    if (auto label = object.Member("label")) {
        ReadLabel(*label, style.label);
    }
    object.ReadChecked("time", style.time, Positive, "must be positive");
    ReadEase(object, "easing", style.easing);
    // Zero is allowed here, unlike for "time", which must be above it.
    object.ReadChecked("scaleTime", style.scaleTime, NotNegative, "must not be negative");
    // Reads only the members that belong to the kind. A "fadeTime" in a Hit style is never asked
    // for, so End reports it.
    switch (style.kind) {
        case FloatingTextKind::Hit:
            ReadEase(object, "scaleEasing", style.scaleEasing);
            ReadScale(object, "defaultScale", style.defaultScale);
            object.ReadChecked("delay", style.delay, NotNegative, "must not be negative");
            object.ReadChecked("disableDelay", style.disableDelay, NotNegative,
                               "must not be negative");
            object.ReadChecked("scale", style.scale, Positive, "must be positive");
            break;
        case FloatingTextKind::Follow:
            ReadEase(object, "scaleEasing", style.scaleEasing);
            ReadScale(object, "defaultScale", style.defaultScale);
            object.Read("offset", style.offset);
            break;
        case FloatingTextKind::Upgrades:
            // "offset" is read for Follow and Upgrades but not for Hit.
            object.Read("offset", style.offset);
            ReadCurve(object, "scaleAnimationCurve", style.scaleAnimationCurve);
            object.ReadChecked("fadeTime", style.fadeTime, NotNegative, "must not be negative");
            ReadEase(object, "fadeEasing", style.fadeEasing);
            ReadSize(object, "iconSize", style.iconSize);
            object.ReadChecked("worldScale", style.worldScale, Positive, "must be positive");
            break;
    }
    // Members of another kind's behaviour are reported as unknown here.
    object.End();
}

void ReadFloatingTexts(const ContentValue& root, GameContent& content) {
    FloatingTextsDatabase& database = content.floatingTextsDatabase;
    ContentObject file(root);
    auto list = file.Required("floatingTextCases");
    // Handled before the list is checked, so the UI settings are loaded and their faults reported
    // even when the list is missing or is not an array.
    if (auto ui = file.Member("uiFloatingText")) {
        ContentObject object(*ui);
        // Goes straight into the database, with no temporary copy as the styles have.
        object.ReadChecked(
            "poolSize", database.uiFloatingText.poolSize, [](int v) { return v > 0; },
            "must be positive: with no copies no gain is ever shown");
        if (auto label = object.Member("label")) {
            ReadLabel(*label, database.uiFloatingText.label);
        }
        object.End();
    }
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    std::map<std::string, std::string> seen;  // name -> path of its first entry
    for (const ContentValue& element : list->Elements()) {
        FloatingTextStyleData style;
        ReadStyle(element, style);
        // A style is looked up by its name, so one without a name is of no use and is dropped.
        // ReadStyle has already checked the name.
        if (style.name.empty()) {
            continue;
        }
        const auto [it, added] = seen.emplace(style.name, element.Path());
        if (!added) {
            // The fault sits on the whole entry; the first style with the name stays in use.
            element.Fault("style \"" + style.name + "\" is already described by " + it->second);
            continue;
        }
        // The name was copied into `seen` before this move, so the check below can still find it.
        database.floatingTextCases.push_back(std::move(style));
    }
    // The damage numbers are shown in the style named after the hit type.
    for (int32_t i = 0; i < HitTypeCount; ++i) {
        const std::string name(ToString(static_cast<HitType>(i)));
        // The comparison is exact, so a style whose name differs only in case does not count.
        // Styles with names beyond the hit types are allowed.
        if (!seen.contains(name)) {
            list->Fault("no style named \"" + name + "\": damage numbers of that hit use it");
        }
    }
}

}  // namespace

void LoadFloatingTextsContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("floating_texts.json",
                  [&](const ContentValue& root) { ReadFloatingTexts(root, content); });
}

}  // namespace Korvex
