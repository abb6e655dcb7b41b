#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

// The notice over a hero that a later chapter unlocks.
class LockNotiUI : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Label> _textNoti;

    void Show(const std::string& noti);
    void Hide();
    // "Unlock at chapter N" while the stored chapter is below the hero's unlock chapter, hidden
    // otherwise (also for a hero without a row, with a warning).
    void ShowForHero(const std::string& heroId);
};
