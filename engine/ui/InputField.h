#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::Ui {

class Label;

enum class InputContent : int32_t {
    Standard = 0,
    // Digits with an optional leading minus sign.
    Integer = 1,
};

// A one-line text entry. A tap focuses it; typed text (from the backend's keyboard, through
// Input) goes to the focused field; Enter, Escape or a press elsewhere ends the edit. Its text
// label shows the text and its placeholder label shows while the text is empty.
class InputField : public PointerHandler {
  public:
    const std::string& Text() const { return text_; }
    // Filtered by the content kind and cut at the character limit; raises ValueChanged when
    // the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0: no limit. Counted in characters (UTF-8 sequences).
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    InputContent Content() const { return content_; }
    void SetContent(InputContent content);

    Label* TextLabel() const { return textLabel_.Get(); }
    void SetTextLabel(Label* label);
    Label* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Label* label);

    Event<std::string>& ValueChanged() { return valueChanged_; }
    Event<std::string>& EditEnded() { return editEnded_; }

    bool IsFocused() const;
    void Focus();
    // Ends the edit of the focused field (raises EditEnded).
    void EndEdit();
    // Typing into the field (the focused field gets the keyboard's text through PointerDispatch).
    void Insert(std::string_view utf8);
    void Backspace();

    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

  protected:
    uint32_t Interests() const override { return PointerInterest::Click; }
    void OnPointerClicked(const PointerInfo& info) override;
    void OnDisabled() override;

  private:
    friend class PointerDispatch;  // ends the edit when focus moves
    std::string Filter(std::string_view text) const;
    void Store(std::string text, bool notify);
    void RefreshLabels();

    Event<std::string> valueChanged_;
    Event<std::string> editEnded_;
    Ref<Label> textLabel_;
    Ref<Label> placeholder_;
    std::string text_;
    int limit_ = 0;
    InputContent content_ = InputContent::Standard;
    bool interactable_ = true;
};

}  // namespace Engine::Ui
