/*
 * Splits the text into styled runs on demand and caches them until the text or the rich text
 * switch really changes.
 */
#include "engine/ui/Label.h"

namespace Engine::Ui {

void Label::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        runsValid_ = false;
    }
}

void Label::SetRichText(bool on) {
    if (on != richText_) {
        richText_ = on;
        runsValid_ = false;
    }
}

void Label::SetBestFit(bool on, float minSize, float maxSize) {
    bestFit_ = on;
    minFontSize_ = minSize;
    maxFontSize_ = maxSize < minSize ? minSize : maxSize;
}

// The returned reference is to the cache, which a later call refills after a change. Empty plain
// text gives no runs at all.
const std::vector<TextRun>& Label::Runs() const {
    if (!runsValid_) {
        runs_.clear();
        if (richText_) {
            ParseRichText(text_, runs_);
        } else if (!text_.empty()) {
            TextRun run;
            run.text = text_;
            runs_.push_back(std::move(run));
        }
        runsValid_ = true;
    }
    return runs_;
}

std::string Label::PlainText() const {
    return richText_ ? StripRichText(text_) : text_;
}

}  // namespace Engine::Ui
