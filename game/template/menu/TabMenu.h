#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/tween/TweenHandle.h"
#include "game/template/menu/TabButton.h"

// The main menu's tab bar: five pages side by side on one sliding strip. The middle tab is home
// (the chapter map), tab 1 the equipment, tab 3 the talents; the outer two are not open yet.
class TabMenu : public Engine::Component {
  public:
    static constexpr int kTabCount = 5;
    static constexpr int kHomeTab = 2;

    std::array<Engine::Ref<Engine::Ui::Rectangle>, kTabCount> tabContents;
    std::vector<TabButton> tabs;
    // The strip that holds the pages and slides.
    Engine::Ref<Engine::Ui::Rectangle> content;
    float moveDuration = 0.6f;
    // Where the strip stands to centre each page (set when first active).
    std::array<glm::vec3, kTabCount> tabPositions{};

    // Puts the strip on the home page at once and selects it.
    void InitTab();
    // Tabs 0 and 4 only tell "Coming soon"; any other slides its page in over moveDuration.
    void SelectTab(int32_t selectedIndex);
    void SelectTab(const TabButton& selectedTab);

    int32_t SelectedIndex() const { return selectedIndex_; }
    // The slide under way, if any.
    const Engine::Ui::TweenHandle& Slide() const { return slide_; }

  protected:
    void OnFirstActive() override;
    void OnDestroyed() override;

  private:
    Engine::Ui::TweenHandle slide_;
    int32_t selectedIndex_ = kHomeTab;
};
