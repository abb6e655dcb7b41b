/*
 * Turns a tap streak into a tier, a multiplier and a fill. UpdateCombo caps the streak, then
 * UpdateLevel picks the tier, and UpdateSliderAndText draws from the values just stored, so that
 * order matters. The tiers must be set first and rise by clicksRequired, because both searches and
 * the cap at the last entry rely on it.
 */
#include "game/gameplay/ui/UIComboSlider.h"

#include <algorithm>

#include "engine/core/Concat.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/common/TextFormat.h"

namespace Korvex {

void UIComboSlider::OnCreate() {
    if (!comboSlider) {
        comboSlider = Object().GetComponentInChildren<Engine::Ui::Slider>(true);
    }
    if (!txtCombo) {
        txtCombo = Object().GetComponentInChildren<Engine::Ui::Label>(true);
    }
}

void UIComboSlider::SetComboDatas(std::vector<ComboData> datas) {
    comboDatas = std::move(datas);
    Recolour(0);
}

void UIComboSlider::UpdateCombo(float streak) {
    if (!comboSlider || !txtCombo || comboDatas.empty()) {
        return;
    }
    const int previous = currentComboLevel;
    currentStreak = std::min(streak, static_cast<float>(comboDatas.back().clicksRequired));
    UpdateLevel();
    UpdateSliderAndText();
    // The colour depends on the tier alone, so the images are touched only when the tier changes.
    if (currentComboLevel != previous) {
        Recolour(currentComboLevel);
    }
}

void UIComboSlider::UpdateLevel() {
    currentComboLevel = 0;
    currentMultiplier = 1;
    // Searches from the highest tier down, so the first one reached is the best. With tiers at 0,
    // 10 and 30, a streak of 15 gives index 1. Below the first requirement the level stays 0 and
    // the multiplier 1.
    for (size_t i = comboDatas.size(); i-- > 0;) {
        if (static_cast<float>(comboDatas[i].clicksRequired) <= currentStreak) {
            currentComboLevel = static_cast<int>(i);
            currentMultiplier = comboDatas[i].multiplier;
            return;
        }
    }
}

void UIComboSlider::UpdateSliderAndText() {
    txtCombo->SetText(Engine::Concat("x", TextFormat::General(currentMultiplier)));
    // A streak at the last requirement skips the search and keeps the bar full.
    float fill = 1;
    if (currentStreak < static_cast<float>(comboDatas.back().clicksRequired)) {
        for (size_t i = 0; i < comboDatas.size(); ++i) {
            const auto required = static_cast<float>(comboDatas[i].clicksRequired);
            if (required <= currentStreak) {
                continue;
            }
            const float from = i == 0 ? 0.0f : static_cast<float>(comboDatas[i - 1].clicksRequired);
            // The fill is the share of the way between two tiers: with 10 and 30, a streak of 15
            // gives 5 / 20 = 0.25. The check avoids dividing by an empty span.
            fill = required > from ? (currentStreak - from) / (required - from) : 1.0f;
            break;
        }
    }
    SetFill(fill);
}

void UIComboSlider::SetFill(float fill) {
    if (comboSlider) {
        comboSlider->SetValue(fill);
    }
    if (comboSlider_2) {
        comboSlider_2->SetValue(fill);
    }
}

void UIComboSlider::Recolour(int level) {
    if (images.empty() || comboDatas.empty()) {
        return;
    }
    const glm::vec4 color = level >= 0 && static_cast<size_t>(level) < comboDatas.size()
                                ? comboDatas[static_cast<size_t>(level)].Color
                                : glm::vec4(1.0f);
    for (const auto& image : images) {
        if (image) {
            image->SetColor(color);
        }
    }
    if (comboSlider) {
        if (Engine::Ui::Image* fill = comboSlider->FillImage()) {
            fill->SetColor(color);
        }
    }
}

void UIComboSlider::ResetCombo() {
    currentComboLevel = 0;
    currentStreak = 0;
    currentMultiplier = 1;
    if (comboSlider) {
        SetFill(0);
    }
    if (txtCombo) {
        txtCombo->SetText("x1");
    }
    Recolour(0);
}

}  // namespace Korvex
