#pragma once
#include <string>
#include <vector>

#include "game/gameplay/common/MonoSingleton.h"
#include "game/gameplay/ui/guide/UIGuide.h"

// Guide panels grouped by type: one shows at a time, its next button goes round the panels of
// its type and its close button ends the guide.
class UIGuideManager : public Korvex::MonoSingleton<UIGuideManager> {
  public:
    std::vector<UIGuide> uIGuides;
    GuideType currentGuideType = GuideType::Element;
    // Among the panels of the current type.
    int currentGuideIndex = 0;
    bool isGuideActive = false;

    // Shows the first panel of `type`, unless a guide is on show.
    void Show(GuideType type);
    // Hides the current panel of its type and shows the next one, round to the first.
    void Next(GuideType type);
    void Close(GuideType type);
    void SetGuideText(GuideType type, int index, const std::string& text);

  protected:
    void OnCreate() override;
    void OnFirstActive() override;

  private:
    // The panels of `type`, in order.
    std::vector<UIGuide*> OfType(GuideType type);
    void HideAll();
};
