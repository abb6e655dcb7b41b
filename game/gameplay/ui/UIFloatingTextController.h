#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/gameplay/common/ManualSingletonMono.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex {

// Rising texts on the user interface (the experience a tap earns): a fixed set of copies made
// at creation; a request when every copy is showing is dropped.
class UIFloatingTextController : public ManualSingletonMono<UIFloatingTextController> {
  public:
    static constexpr float kRise = 50.0f;
    static constexpr float kShowTime = 1.0f;

    // An object with a text label (on its root or below it).
    Engine::ObjectTemplate floatingTextTemplate;
    int poolSize = 10;

    // Shows `text` rising from `target` + (0, 50, 0), under `parent` (the world position kept).
    void ShowText(std::string_view text, glm::vec3 target, Engine::Transform* parent);

    // Copies waiting to be shown.
    int AvailableCount() const { return static_cast<int>(queued); }

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    struct Slot {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::Ui::Label> label;
        std::shared_ptr<DGTween::TweenCase> move;
        std::shared_ptr<DGTween::TweenCase> fade;
    };
    void Enqueue(int slot);
    int Dequeue();
    void Finish(int slot);

    // The copies, made once; textPool holds the indices of the free ones, first in first out.
    std::vector<Slot> slots;
    std::vector<int> textPool;
    size_t head = 0;
    size_t queued = 0;
};

}  // namespace Korvex
