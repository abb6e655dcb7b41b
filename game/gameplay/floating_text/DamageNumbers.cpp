/*
 * Keeps the damage numbers that float over hit enemies and turns them into world-space label items
 * for drawing. Show either adds a hit to the enemy's newest number or starts a new one; OnFrame
 * ages the numbers and drops the expired; AppendWorldTexts computes the pose of each from its age.
 * Live numbers fill the first live_ records, oldest first, and the records behind them are spares.
 * A hash table, slots_, maps each enemy to the index of its newest number, so it must be rebuilt
 * whenever records move.
 */
#include "game/gameplay/floating_text/DamageNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/Transform.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/extra_components/tween/Ease.h"

namespace Korvex {

namespace {
// Tilted toward the camera that looks down on the lane, rolled to one side while it pops.
constexpr float kTilt = 70.0f;
constexpr float kRoll = 18.0f;
constexpr float kSpread = 0.5f;
// One step of a stack, as a share of the text box's settled height.
constexpr float kStackStep = 0.6f;
// A starting size, not a limit: Show adds a record when all are in use.
constexpr size_t kRecords = 512;

// Share of the duration that has passed, from 0 to 1: 0.1 of 0.4 gives 0.25, and a negative
// elapsed time gives 0. Without a positive duration it jumps from 0 to 1 at elapsed 0, which
// avoids the division.
float Progress(float elapsed, float duration) {
    if (!(duration > 0.0f)) {
        return elapsed >= 0.0f ? 1.0f : 0.0f;
    }
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}
}  // namespace

void DamageNumbers::OnCreate() {
    if (!instance) {
        instance = this;
    }
    // Records for a full lane's numbers, each with its run, made before the fight.
    numbers_.resize(kRecords);
    for (Number& n : numbers_) {
        n.runs.emplace_back();
    }
    Reindex();
}

void DamageNumbers::OnDestroyed() {
    if (instance == this) {
        instance = nullptr;
    }
}

void DamageNumbers::AddStyle(const FloatingTextStyleData& style) {
    Style s;
    s.data = style;
    // Held by pointer so that its address survives growth of styles_; draw items refer to it.
    s.look = std::make_unique<Engine::Ui::Label>();
    s.look->SetFontSize(style.label.fontSize);
    s.look->SetColor(style.label.color);
    s.look->SetBold(style.label.bold);
    s.look->SetAlignment(Engine::Ui::Align::Center);
    s.look->SetWraps(false);
    s.look->SetRichText(false);
    styles_.push_back(std::move(s));
}

int DamageNumbers::StyleOf(std::string_view name) const {
    for (size_t i = 0; i < styles_.size(); ++i) {
        if (styles_[i].data.name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Negative parts count as zero. scaleTime is not included, so a shrink that lasts longer than this
// sum is cut off when the number expires.
float DamageNumbers::Life(const Number& n) const {
    const FloatingTextStyleData& s = styles_[static_cast<size_t>(n.style)].data;
    return std::max(0.0f, s.delay) + std::max(0.0f, s.time) + std::max(0.0f, s.disableDelay);
}

void DamageNumbers::SetText(Number& n) const {
    char buffer[24];
    const auto end =
        std::to_chars(buffer, buffer + sizeof(buffer), Engine::SaturatingCast<long long>(n.value))
            .ptr;
    if (n.runs.empty()) {
        n.runs.emplace_back();
    }
    n.runs.front().text.assign(buffer, end);
}

// Finds the target's slot by linear probing, or the free slot where it belongs, which the caller
// must claim. The mask works only for a power-of-two size, and the loop ends only if the table has
// a free slot.
DamageNumbers::Slot& DamageNumbers::SlotOf(const Engine::Component* target) {
    const size_t mask = slots_.size() - 1;
    size_t i = std::hash<const void*>{}(target)&mask;
    while (slots_[i].target && slots_[i].target != target) {
        i = (i + 1) & mask;
    }
    return slots_[i];
}

void DamageNumbers::Reindex() {
    // Twice the records at least, so that a probe soon meets a free slot.
    size_t size = 16;
    // For 512 records the bound is 1026, so the size doubles from 16 up to 2048.
    while (size < 2 * (numbers_.size() + 1)) {
        size *= 2;
    }
    if (slots_.size() < size) {
        slots_.resize(size);
    }
    std::fill(slots_.begin(), slots_.end(), Slot{});
    slotsUsed_ = 0;
    // Goes from oldest to newest, so the last write for a target leaves its newest index.
    for (size_t i = 0; i < live_; ++i) {
        Slot& slot = SlotOf(numbers_[i].target);
        if (!slot.target) {
            slot.target = numbers_[i].target;
            ++slotsUsed_;
        }
        slot.newest = static_cast<uint32_t>(i);
        ++slot.count;
    }
}

bool DamageNumbers::Show(int style, float damage, glm::vec3 position,
                         const Engine::Component& target, float scale) {
    if (style < 0 || static_cast<size_t>(style) >= styles_.size()) {
        return false;
    }
    // Must precede SlotOf, since a rebuild may reallocate slots_ and leave the reference dangling.
    // It also keeps the table at most half full.
    if (slots_.empty() || 2 * (slotsUsed_ + 1) > slots_.size()) {
        Reindex();
    }
    const uint32_t life = target.Life()->CurrentLife();
    Slot& slot = SlotOf(&target);
    if (slot.target) {
        Number& newest = numbers_[slot.newest];
        // Age is not reset by a merge, so a number absorbs hits only for MERGE_TIME after it
        // appeared; a merged hit keeps the old position and draws nothing at random.
        if (newest.targetLife == life && newest.style == style && newest.age < MERGE_TIME) {
            newest.value += damage;
            SetText(newest);
            return true;
        }
    }
    const FloatingTextStyleData& s = styles_[static_cast<size_t>(style)].data;
    // The draws of the hit text, in its order: the roll, then the spread.
    const float roll = Engine::Random::Value() >= 0.5f ? kRoll : -kRoll;
    glm::vec3 at = Utils::GetRandomPositionAround(position, kSpread);
    // A full stack wraps to 0, and the next number starts again at the hit's own height.
    const int below = slot.target && numbers_[slot.newest].targetLife == life
                          ? static_cast<int>(slot.count % MAX_STACK)
                          : 0;
    if (below > 0) {
        // At least a step above the enemy's newest number, whatever the spread drew.
        const float step = kStackStep * s.label.size.y * s.defaultScale.y;
        // With a settled height of 1 and the newest number at y = 2, the floor is 2.6; a spread
        // that drew 2.9 stays.
        at.y = std::max(at.y, numbers_[slot.newest].position.y + step);
    }

    if (live_ == numbers_.size()) {
        numbers_.emplace_back();
    }
    Number& n = numbers_[live_];
    n.target = &target;
    n.targetLife = life;
    n.style = style;
    n.value = damage;
    n.age = 0.0f;
    n.popScale = s.scale * scale;
    n.roll = roll;
    n.position = at;
    SetText(n);
    if (!slot.target) {
        slot.target = &target;
        slot.count = 0;
        ++slotsUsed_;
    } else if (numbers_[slot.newest].targetLife != life) {
        slot.count = 0;  // a number of the enemy's previous life
    }
    slot.newest = static_cast<uint32_t>(live_);
    ++slot.count;
    ++live_;
    return true;
}

void DamageNumbers::OnFrame() {
    const float dt = Engine::Clock::DeltaTime();
    // Kept in the order they came: the oldest are drawn first, under the newer.
    size_t kept = 0;
    for (size_t i = 0; i < live_; ++i) {
        Number& n = numbers_[i];
        n.age += dt;
        if (n.age >= Life(n)) {
            continue;
        }
        if (kept != i) {
            // Swapping instead of copying keeps the expired record's text storage for reuse as a
            // spare.
            std::swap(numbers_[kept], n);
        }
        ++kept;
    }
    if (kept != live_) {
        live_ = kept;
        // Indices have shifted, so the slots no longer point at the right records.
        Reindex();
    }
}

// The view points into the record's own text, so use it before the next Show or OnFrame.
std::string_view DamageNumbers::TextOf(size_t index) const {
    return index < live_ && !numbers_[index].runs.empty() ? numbers_[index].runs.front().text
                                                          : std::string_view();
}

glm::vec3 DamageNumbers::PositionOf(size_t index) const {
    return index < live_ ? numbers_[index].position : glm::vec3(0.0f);
}

void DamageNumbers::AppendWorldTexts(std::vector<Engine::Ui::DrawItem>& out) const {
    if (!IsActiveAndEnabled()) {
        return;
    }
    for (size_t i = 0; i < live_; ++i) {
        const Number& n = numbers_[i];
        const Style& style = styles_[static_cast<size_t>(n.style)];
        const FloatingTextStyleData& s = style.data;
        // After `delay` it turns upright over `time` and shrinks to its settled size over
        // `scaleTime`, each along its ease.
        const float settling = n.age - s.delay;
        const float turn = DGTween::Ease::Interpolate(Progress(settling, s.time), s.easing);
        const float shrink =
            DGTween::Ease::Interpolate(Progress(settling, s.scaleTime), s.scaleEasing);
        const glm::vec3 size = s.defaultScale * glm::mix(n.popScale, 1.0f, shrink);
        const glm::quat rotation =
            Engine::Transform::Euler({kTilt, 0.0f, glm::mix(n.roll, 0.0f, turn)});
        // Applied to a corner from right to left: scale, then rotate, then move, so the text turns
        // about its own centre.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), n.position);
        m *= glm::mat4_cast(rotation);
        m = glm::scale(m, size);

        Engine::Ui::DrawItem item;
        item.kind = Engine::Ui::VisualKind::Label;
        item.visual = style.look.get();
        item.label = style.look.get();
        item.worldSpace = true;
        const glm::vec2 half = s.label.size * 0.5f;
        item.canvasBounds = Engine::Ui::Bounds{-half, half};
        const glm::vec2 corners[4] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
        for (int k = 0; k < 4; ++k) {
            item.worldCorners[k] = glm::vec3(m * glm::vec4(corners[k], 0.0f, 1.0f));
        }
        item.color = s.label.color;
        item.groupAlpha = 1.0f;
        // Rotation keeps lengths, so this column's length is the vertical scale alone.
        item.pixelsPerUnit = glm::length(glm::vec3(m[1]));
        // Points into numbers_, so the item must be used before a record is changed, moved or
        // added.
        item.runs = &n.runs;
        out.push_back(item);
    }
}

const Engine::ProcessReset DamageNumbers::processReset_("Korvex::DamageNumbers",
                                                        Engine::ProcessReset::Stage::Users,
                                                        [] { instance = nullptr; });

}  // namespace Korvex
