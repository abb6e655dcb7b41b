#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Visual.h"
#include "game/gameplay/data/ComboData.h"

namespace Korvex {

// The combo meter: the streak of quick taps, the multiplier its tier gives ("x{0}"), a fill
// that shows the way to the next tier, and the tier's colour on the meter's images.
class UIComboSlider : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Slider> comboSlider;
    // Mirrors comboSlider.
    Engine::Ref<Engine::Ui::Slider> comboSlider_2;
    Engine::Ref<Engine::Ui::Label> txtCombo;
    // Tinted with the tier's colour: images, or the multiplier's text itself.
    std::vector<Engine::Ref<Engine::Ui::Visual>> images;
    // Listed by rising clicksRequired.
    std::vector<ComboData> comboDatas;
    float currentStreak = 0;
    float currentMultiplier = 1;
    int currentComboLevel = 0;

    float GetCurrentMultiplier() const { return currentMultiplier; }
    float GetCurrentStreak() const { return currentStreak; }
    // Stores the tiers and takes the colour of the first.
    void SetComboDatas(std::vector<ComboData> datas);
    // The streak (capped at the last tier's requirement), its tier, the fill and the text.
    // Without a slider, a text or tiers it does nothing and the multiplier stays as it was.
    void UpdateCombo(float streak);
    // No streak, ×1.
    void ResetCombo();

  protected:
    // A missing slider or text is taken from the first one among the meter's children.
    void OnCreate() override;

  private:
    void UpdateLevel();
    void UpdateSliderAndText();
    void Recolour(int level);
    void SetFill(float fill);
};

}  // namespace Korvex
