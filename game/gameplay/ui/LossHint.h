#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

// One hint on the loss screen, drawn from the run just lost: what would most likely have won
// it. In order: no hero was summoned; no hero stood that beats the element most of the
// chapter's zombies have; the main hero's items were never levelled; else talents and the shop.
class LossHint : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Label> hintText;

    // The hint for the run as it stands (the heroes still at the base, the chapter played).
    static std::string ForThisRun();

  protected:
    void OnFirstActive() override;
    void OnDestroyed() override;

  private:
    void Show();
    bool subscribed_ = false;
};
