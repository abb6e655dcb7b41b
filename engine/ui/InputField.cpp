/*
 * Routes each text change, whether set, typed or caused by a new limit or content kind, through
 * Store, which filters it, refreshes both labels and then raises ValueChanged if the result
 * differs. Which field is focused is not kept here: System holds it, so focusing one field
 * replaces another.
 */
#include "engine/ui/InputField.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/System.h"

namespace Engine::Ui {

namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

// Integer content turns "a-12b3" into "-123", while "1-2" becomes "12" because a minus is kept
// only at the start.
std::string InputField::Filter(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (content_ == InputContent::Integer) {
            const bool digit = c >= '0' && c <= '9';
            const bool sign = c == '-' && out.empty();
            if (!digit && !sign) {
                continue;
            }
        } else if (c == '\n' || c == '\r' || c == '\t') {
            continue;  // one line
        }
        if (!IsContinuation(c)) {
            // Tested at the start of a character, so the trailing bytes of the last one allowed
            // still get in: with limit 2, "aéb" gives "aé".
            if (limit_ > 0 && characters == limit_) {
                break;
            }
            ++characters;
        }
        out += c;
    }
    return out;
}

void InputField::Store(std::string text, bool notify) {
    std::string filtered = Filter(text);
    const bool changed = filtered != text_;
    text_ = std::move(filtered);
    // Done before the event, so a handler finds the labels already showing the new text.
    RefreshLabels();
    if (changed && notify) {
        valueChanged_.Invoke(text_);
    }
}

void InputField::SetText(std::string text) {
    Store(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Store(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    // Filters the current text again; ValueChanged is raised only if that shortens it.
    Store(text_, true);
}

void InputField::SetContent(InputContent content) {
    content_ = content;
    Store(text_, true);
}

void InputField::SetTextLabel(Label* label) {
    textLabel_ = label;
    RefreshLabels();
}

void InputField::SetPlaceholder(Label* label) {
    placeholder_ = label;
    RefreshLabels();
}

void InputField::RefreshLabels() {
    if (Label* label = textLabel_.Get()) {
        label->SetRichText(false);
        label->SetText(text_);
    }
    if (Label* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
}

bool InputField::IsFocused() const {
    return System::FocusedField() == this;
}

void InputField::Focus() {
    if (IsInteractable()) {
        System::SetFocusedField(this);
    }
}

void InputField::EndEdit() {
    if (IsFocused()) {
        System::SetFocusedField(nullptr);
    }
}

void InputField::Insert(std::string_view utf8) {
    Store(text_ + std::string(utf8), true);
}

void InputField::Backspace() {
    if (text_.empty()) {
        return;
    }
    std::string t = text_;
    size_t end = t.size() - 1;
    // Steps back to the character's first byte, so a multi-byte character goes whole.
    while (end > 0 && IsContinuation(t[end])) {
        --end;
    }
    t.erase(end);
    Store(std::move(t), true);
}

void InputField::OnPointerClicked(const PointerInfo&) {
    Focus();
}

void InputField::OnDisabled() {
    EndEdit();
}

}  // namespace Engine::Ui
