#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"

// The element guide: a paged text panel (the game configuration's guide pages), opened as a
// tutorial step the first time an enemy with an element is hit.
class UIElementGuide : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Label> description;
    Engine::Ref<Engine::Ui::Rectangle> buttonNext;
    Engine::Ref<Engine::Ui::Rectangle> buttonClose;
    int indexStep = 0;

    void OnNext();
    void OnClose();

    // The pages shown: the game configuration's unless a test sets its own.
    const std::vector<std::string>& Pages() const;
    void SetPages(std::vector<std::string> pages);

  protected:
    void OnEnabled() override;

  private:
    void ShowPage();
    void ShowClose();
    bool HasNextPage() const;

    std::vector<std::string> pages_;
    bool ownPages_ = false;
};
