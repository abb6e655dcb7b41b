#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

// One cup of the chapter strip: a number in a completed, current or locked look.
class CupUI : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Label> levelText;
    Engine::Ref<Engine::SceneObject> completedSkin, currentOutline, lockedSkin;

    void SetLevel(int32_t levelNumber);
    void SetCompletedSkin();
    void SetCurrentSkin();
    void SetLockedSkin();

  private:
    void Show(bool completed, bool current, bool locked);
};
