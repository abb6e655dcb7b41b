#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace UISystems {

// One collectable's cell in the unlock grid: frame, picture and selection outline.
class ShopButton : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Image> containerImage;
    Engine::Ref<Engine::Ui::Image> itemImage;
    Engine::Ref<Engine::Ui::Image> contour;
    // The cell's own button when not set.
    Engine::Ref<Engine::Ui::Button> thisButton;

    void Lock();
    void Unlock();
    void Configure(const std::string& sprite);
    // Outline alpha 1 when selected, 0.15 otherwise.
    void SetSelected(bool selected);
    void SetContainerSprite(const std::string& sprite);

  protected:
    void OnCreate() override;
};

}  // namespace UISystems
