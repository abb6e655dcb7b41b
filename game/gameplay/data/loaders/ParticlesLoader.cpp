/*
 * Fills content.particlesDatabase from particles.json: the ring effect and a list of named
 * effects, each made of particle systems and optional trails. ReadParticles hands every entry down
 * to ReadParticle, which uses ReadSystem and ReadTrail, with ReadRange and ReadGradient for the
 * values that can be written in several forms. Faults are attached to the JSON value they concern
 * and reading continues. At the end the names found are compared with the list of effects the game
 * plays, and each missing one is a fault of its own.
 */
#include "game/gameplay/data/loaders/ParticlesLoader.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/io/AssetLoader.h"
#include "engine/io/Json.h"

namespace Korvex {

namespace {

using Engine::Gradient;
using Settings = Engine::ParticleSystem::Settings;
using Presence = ContentObject::Presence;

// Matched exactly against particleName, case and spaces included, so renaming an effect means
// changing it here and in particles.json together.
constexpr std::string_view kPlayedEffects[] = {
    "Shotgun Hit",    "Shotgun Wall Hit", "Minigun Hit",   "Minigun Wall Hit",
    "Lava Hit",       "Ice Hit",          "Lava Wall Hit", "Tesla Hit",
    "Tesla Wall Hit", "Upgrade",          "Gun Upgrade",
};

// [min, max] with min <= max, both within the rule.
template <class Rule>
bool ReadRange(ContentObject& object, std::string_view name, glm::vec2& out, Rule&& isValid,
               std::string_view requirement) {
    // Returns false both for an absent member and for a faulted one, and writes out only when the
    // whole range is good, so a caller that ignores the result keeps its earlier value.
    auto member = object.Member(name);
    if (!member) {
        return false;
    }
    const auto& json = member->Json();
    // A plain number stands for a range without spread: 2 becomes {2, 2}.
    if (json.is_number()) {
        float v = 0;
        if (!ReadValue(*member, v)) {
            return false;
        }
        if (!isValid(v)) {
            member->Fault(std::string(requirement) + ", found " + Engine::Json::Describe(json));
            return false;
        }
        out = {v, v};
        return true;
    }
    if (!json.is_array() || json.size() != 2) {
        member->Fault("expected [min, max] or a number, found " + Engine::Json::Describe(json));
        return false;
    }
    glm::vec2 range;
    // A bad min ends the reading, so max is not looked at in that case.
    if (!ReadValue(member->Child(0, json[0]), range.x) ||
        !ReadValue(member->Child(1, json[1]), range.y)) {
        return false;
    }
    // Both ends must meet the rule before their order is compared. Equal ends are allowed.
    if (!isValid(range.x) || !isValid(range.y)) {
        member->Fault(std::string(requirement) + ", found " + json.dump());
        return false;
    }
    if (range.x > range.y) {
        member->Fault("min exceeds max: " + json.dump());
        return false;
    }
    out = range;
    return true;
}

// Tells a single colour from a gradient list: [1, 0, 0] is a colour, while ["#FF0000", "#0000FF"]
// is a list. An empty array also counts as a colour, because all_of holds for no elements, so the
// colour reader judges it.
bool IsColourValue(const Engine::Json::Value& json) {
    if (json.is_string()) {
        return true;
    }
    return json.is_array() &&
           std::all_of(json.begin(), json.end(), [](const auto& v) { return v.is_number(); });
}

// "#RRGGBB[AA]" (solid), a list of colours spread evenly along 0..1, or
// {"colorKeys": [{"time", "color"}], "alphaKeys": [{"time", "alpha"}]}.
bool ReadGradient(const ContentValue& value, Gradient& out) {
    // The single colour has to be tried first, since it can be an array as well and would
    // otherwise be taken for a list of colours. In all three forms out is assigned only on
    // success.
    const auto& json = value.Json();
    if (IsColourValue(json)) {
        glm::vec4 colour;
        if (!ReadValue(value, colour)) {
            return false;
        }
        out = Gradient::Solid(colour);
        return true;
    }
    if (json.is_array()) {
        // Besides being no gradient, a single entry would make the spacing below divide zero by
        // zero.
        if (json.size() < 2) {
            value.Fault("a gradient list needs at least two colours");
            return false;
        }
        std::vector<Gradient::ColorKey> colours;
        std::vector<Gradient::AlphaKey> alphas;
        const auto elements = value.Elements();
        for (size_t i = 0; i < elements.size(); ++i) {
            glm::vec4 colour;
            if (!ReadValue(elements[i], colour)) {
                return false;
            }
            // The first colour lands on 0 and the last on 1; three colours get 0, 0.5 and 1.
            const float t = static_cast<float>(i) / static_cast<float>(elements.size() - 1);
            // Each colour is split into a colour key and an alpha key at the same time, as
            // Gradient takes the two separately.
            colours.push_back({t, glm::vec3(colour)});
            alphas.push_back({t, colour.a});
        }
        out = Gradient(std::move(colours), std::move(alphas));
        return true;
    }
    ContentObject object(value);
    if (!object.Valid()) {
        return false;
    }
    // Either list may be left out, in which case Gradient receives an empty one for it.
    std::vector<Gradient::ColorKey> colours;
    std::vector<Gradient::AlphaKey> alphas;
    bool ok = true;
    // Notes the failure in ok instead of stopping, so the rest of the key and the keys after it
    // are still read and their faults reported.
    auto readTime = [&ok](ContentObject& key, float& time) {
        if (!key.ReadChecked(
                "time", time, [](float t) { return t >= 0.0f && t <= 1.0f; }, "must lie in 0..1",
                Presence::Required)) {
            ok = false;
        }
    };
    if (auto list = object.Member("colorKeys")) {
        for (const ContentValue& element : list->Elements()) {
            ContentObject key(element);
            Gradient::ColorKey k;
            readTime(key, k.time);
            glm::vec4 colour{1.0f};
            // The read stands left of && so that it runs even when ok is already false; the other
            // way round, faults after the first would go unreported. The alpha key below does the
            // same.
            ok = key.ReadRequired("color", colour) && ok;
            // An alpha given in a colorKeys colour is dropped here; in this form opacity comes
            // from alphaKeys alone.
            k.color = glm::vec3(colour);
            key.End();
            colours.push_back(k);
        }
    }
    if (auto list = object.Member("alphaKeys")) {
        for (const ContentValue& element : list->Elements()) {
            ContentObject key(element);
            Gradient::AlphaKey k;
            readTime(key, k.time);
            ok = key.ReadChecked(
                     "alpha", k.alpha, [](float a) { return a >= 0.0f && a <= 1.0f; },
                     "must lie in 0..1", Presence::Required) &&
                 ok;
            key.End();
            alphas.push_back(k);
        }
    }
    object.End();
    if (ok) {
        out = Gradient(std::move(colours), std::move(alphas));
    }
    return ok;
}

// The result can be ignored because ReadGradient leaves out as it was when the member is faulty.
void ReadGradientMember(ContentObject& object, std::string_view name, Gradient& out) {
    if (auto member = object.Member(name)) {
        ReadGradient(*member, out);
    }
}

bool NotNegative(float v) {
    return v >= 0.0f;
}

void ReadSystem(const ContentValue& value, Settings& s) {
    ContentObject object(value);
    // The duration has to be read before the bursts, whose times are measured against it.
    object.ReadChecked(
        "duration", s.duration, [](float v) { return v > 0.0f; }, "must be positive");
    object.Read("looping", s.looping);
    object.Read("playOnEnable", s.playOnEnable);
    ReadRange(
        object, "lifetime", s.lifetime, [](float v) { return v > 0.0f; }, "must be positive");
    ReadRange(object, "speed", s.speed, NotNegative, "must not be negative");
    ReadRange(object, "size", s.size, NotNegative, "must not be negative");
    object.Read("startColor", s.startColor);
    ReadGradientMember(object, "colorOverLife", s.colorOverLife);
    object.ReadChecked("endSize", s.endSize, NotNegative, "must not be negative");
    object.Read("gravity", s.gravity);
    object.ReadChecked("drag", s.drag, NotNegative, "must not be negative");
    object.ReadChecked("rate", s.rate, NotNegative, "must not be negative");
    object.ReadChecked(
        "spreadAngle", s.spreadAngle, [](float v) { return v >= 0.0f && v <= 180.0f; },
        "must lie in 0..180 degrees");
    object.ReadChecked("radius", s.radius, NotNegative, "must not be negative");
    // A system keeps room for all of them from its first particle on.
    object.ReadCheckedUpTo(
        "maxParticles", s.maxParticles, [](int v) { return v > 0; }, "must be positive", 10000,
        "must be at most 10000");
    object.Read("worldSpace", s.worldSpace);
    // The address is resolved at load time, so a picture that cannot be found is a content fault
    // and not a surprise when the effect first plays.
    object.ReadChecked(
        "sprite", s.sprite,
        [](const std::string& address) {
            return Engine::AssetLoader::Resolve(address).has_value();
        },
        "must be a picture inside the asset folder (\"fx/disc.png\")");
    if (auto bursts = object.Member("bursts")) {
        for (const ContentValue& element : bursts->Elements()) {
            ContentObject burst(element);
            Engine::ParticleSystem::Burst b;
            burst.ReadChecked("time", b.time, NotNegative, "must not be negative",
                              Presence::Required);
            burst.ReadChecked(
                "count", b.count, [](int v) { return v > 0; }, "must be positive",
                Presence::Required);
            burst.End();
            // A burst exactly at the end is kept: with a duration of 2 s, one at 2 passes and one
            // at 2.5 is faulted and left out.
            if (b.time > s.duration) {
                element.Fault("the burst lies after the end of the cycle (" +
                              std::to_string(s.duration) + " s) and would never fire");
                continue;
            }
            s.bursts.push_back(b);
        }
    }
    object.End();
    // Dropped bursts do not count, so a one-shot system with rate 0 whose only burst came too late
    // gets this fault as well. The comparison with 0 is exact because the rate is taken as read,
    // not computed.
    if (object.Valid() && !s.looping && s.rate == 0.0f && s.bursts.empty()) {
        value.Fault("a one-shot system without rate or bursts emits nothing");
    }
}

// The two widths are checked one by one and not against each other, so a trail may narrow or widen
// along its length.
void ReadTrail(const ContentValue& value, ParticleTrailData& trail) {
    ContentObject object(value);
    object.ReadChecked(
        "time", trail.time, [](float v) { return v > 0.0f; }, "must be positive");
    object.ReadChecked("startWidth", trail.startWidth, NotNegative, "must not be negative");
    object.ReadChecked("endWidth", trail.endWidth, NotNegative, "must not be negative");
    object.ReadChecked("minDistance", trail.minDistance, NotNegative, "must not be negative");
    ReadGradientMember(object, "colors", trail.colors);
    object.End();
}

// Systems and trails are stored even when some of their members were faulted; the faults already
// reported tell that the entry is bad.
void ReadParticle(const ContentValue& value, ParticleData& particle) {
    ContentObject object(value);
    object.ReadChecked(
        "particleName", particle.particleName, [](const std::string& n) { return !n.empty(); },
        "must not be empty", Presence::Required);
    // Needed before the trails, which are only accepted together with it.
    object.Read("specialBehaviour", particle.specialBehaviour);
    if (auto systems = object.Required("systems")) {
        for (const ContentValue& element : systems->Elements()) {
            Settings s;
            ReadSystem(element, s);
            particle.systems.push_back(std::move(s));
        }
        // Tests the JSON, so a value that is no array is not also reported as an empty effect.
        if (systems->Json().is_array() && systems->Json().empty()) {
            systems->Fault("an effect needs at least one particle system");
        }
    }
    if (auto trails = object.Member("trails")) {
        for (const ContentValue& element : trails->Elements()) {
            ParticleTrailData trail;
            ReadTrail(element, trail);
            particle.trails.push_back(std::move(trail));
        }
        if (!particle.trails.empty() && !particle.specialBehaviour) {
            trails->Fault(
                "trails need \"specialBehaviour\": true, or they are never wiped and "
                "a reused effect draws a streak from where it last was");
        }
    }
    object.End();
}

void ReadRing(const ContentValue& value, RingEffectData& ring) {
    ContentObject object(value);
    object.Read("isActive", ring.isActive);
    ReadGradientMember(object, "defaultGradient", ring.defaultGradient);
    object.ReadChecked("innerRadius", ring.innerRadius, NotNegative, "must not be negative");
    object.ReadChecked(
        "outerRadius", ring.outerRadius, [](float v) { return v > 0.0f; }, "must be positive");
    object.End();
    // Compares what both radii hold after reading, so giving only one of them is checked against
    // the other's default. Equal radii, such as 2 and 2, are refused because the ring would have
    // no width.
    if (ring.innerRadius >= ring.outerRadius) {
        value.Fault("innerRadius must be below outerRadius");
    }
}

void ReadParticles(const ContentValue& root, GameContent& content) {
    ParticlesDatabase& database = content.particlesDatabase;
    ContentObject file(root);
    auto list = file.Required("particles");
    // Read before the list is examined, so the ring effect is taken over even if the particles are
    // missing or malformed.
    if (auto ring = file.Member("ringEffect")) {
        ReadRing(*ring, database.ringEffect);
    }
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    std::map<std::string, std::string> seen;  // name -> path of its first entry
    for (const ContentValue& element : list->Elements()) {
        ParticleData particle;
        ReadParticle(element, particle);
        // A nameless entry cannot be told apart from others or played by name, so it is neither
        // stored nor entered in seen.
        if (particle.particleName.empty()) {
            continue;
        }
        // emplace leaves an existing entry alone, so it->second is still the path of the first
        // effect with that name, which is the one kept.
        const auto [it, added] = seen.emplace(particle.particleName, element.Path());
        if (!added) {
            // The controller would refuse the second registration.
            element.Fault("particle \"" + particle.particleName + "\" is already described by " +
                          it->second);
            continue;
        }
        // Moving is fine at this point, as seen holds its own copy of the name.
        database.particles.push_back(std::move(particle));
    }
    // An effect that is described but faulty is in seen too, so it is not reported a second time
    // as missing.
    for (std::string_view name : kPlayedEffects) {
        if (!seen.contains(std::string(name))) {
            list->Fault("no effect named \"" + std::string(name) + "\": the game plays it");
        }
    }
}

}  // namespace

// The span refers to a constant array of string literals, so it stays valid for the whole run and
// callers need not copy it.
std::span<const std::string_view> ParticlesTheGamePlays() {
    return kPlayedEffects;
}

void LoadParticlesContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("particles.json",
                  [&](const ContentValue& root) { ReadParticles(root, content); });
}

}  // namespace Korvex
