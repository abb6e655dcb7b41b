#pragma once
#include <string>
#include <vector>

#include "engine/ui/Align.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Visual.h"

namespace Engine::Ui {

// Text drawn inside its element's rectangle. Sizes are in canvas units. With rich text on, the
// markup of ParseRichText styles the runs; with best fit on, the backend picks the largest size
// between the two limits at which the text fits. Labels do not catch touches by default, so a
// label on a button leaves the press to the button.
class Label : public Visual {
  public:
    Label() : Visual(false) {}
    VisualKind Kind() const override { return VisualKind::Label; }

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Align Alignment() const { return alignment_; }
    void SetAlignment(Align alignment) { alignment_ = alignment; }
    bool Wraps() const { return wraps_; }
    void SetWraps(bool wraps) { wraps_ = wraps; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }

    bool BestFit() const { return bestFit_; }
    float MinFontSize() const { return minFontSize_; }
    float MaxFontSize() const { return maxFontSize_; }
    void SetBestFit(bool on, float minSize = 10.0f, float maxSize = 200.0f);

    bool RichText() const { return richText_; }
    void SetRichText(bool on);

    // The styled runs of the text (one plain run when rich text is off).
    const std::vector<TextRun>& Runs() const;
    // The text without markup.
    std::string PlainText() const;

  private:
    std::string text_;
    float fontSize_ = 40.0f;
    Align alignment_ = Align::Center;
    bool wraps_ = true;
    bool bold_ = false;
    bool bestFit_ = false;
    float minFontSize_ = 10.0f;
    float maxFontSize_ = 200.0f;
    bool richText_ = true;
    mutable std::vector<TextRun> runs_;
    mutable bool runsValid_ = false;
};

}  // namespace Engine::Ui
