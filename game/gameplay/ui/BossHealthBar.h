#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Korvex {

namespace Combat {
class BaseEnemyBehavior;
}

// The boss's presence on the play screen: while a boss lives, a bar of its health with its
// name under the top band. Its entrance (Watch, when the boss warning shows) dims the lane in red
// for a moment and drops the bar in; its death bursts where it fell, with a boom, and the bar
// goes. Only one boss is shown: the first of the boss round still alive.
class BossHealthBar : public Engine::Component {
  public:
    static constexpr float kEntranceSeconds = 1.6f;
    static constexpr const char* kDeathParticle = "Boss Death";

    Engine::Ref<Engine::Ui::CanvasGroup> group;
    Engine::Ref<Engine::Ui::Slider> bar;
    Engine::Ref<Engine::Ui::Label> nameText;
    // A full-screen red veil over the lane, faded in and out at the entrance.
    Engine::Ref<Engine::Ui::Image> entranceTint;

    // A boss has just come in: find it and show it.
    void Watch();
    // The boss shown, none when no boss lives.
    Combat::BaseEnemyBehavior* Boss() const;
    bool Showing() const;
    float TintAlpha() const;

    // The name over the bar of an enemy object ("Boss_Chapter_1(Clone)"): its look's
    // displayName, else "Boss".
    static std::string DisplayNameOf(const std::string& objectName);

  protected:
    void OnFrame() override;
    void OnDisabled() override;

  private:
    // The first boss of the registry still alive, its name on the bar; false when there is none.
    bool FindBoss();
    void Show(bool show);
    void Burst(Combat::BaseEnemyBehavior& boss);

    Engine::Ref<Combat::BaseEnemyBehavior> boss_;
    float entranceLeft_ = 0;
};

}  // namespace Korvex
