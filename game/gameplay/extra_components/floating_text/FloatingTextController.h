#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextBaseBehaviour.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextCase.h"

namespace Korvex {

// Spawns pooled world-space texts (damage numbers, rewards) by style name, or by the name's
// hash computed once by the caller.
class FloatingTextController : public Engine::Component {
  public:
    // Authored styles; names are unique.
    std::vector<FloatingTextCase> floatingTextCases;
    // Name hash to index in floatingTextCases.
    std::unordered_map<int, size_t> floatingTextLink;

    // Becomes the live controller and makes one pool per style.
    void Inititalise();

    // A text of the style at `position` / `rotation`, activated with `text` and `scale`; none
    // when the style is not registered.
    static FloatingTextBaseBehaviour* SpawnFloatingText(std::string_view name,
                                                        std::string_view text, glm::vec3 position,
                                                        glm::quat rotation, float scale);
    static FloatingTextBaseBehaviour* SpawnFloatingText(int hash, std::string_view text,
                                                        glm::vec3 position, glm::quat rotation,
                                                        float scale);
    // Returns every text of every style to its pool.
    static void Unload();
    static int GetHash(std::string_view name);
    static FloatingTextController* Instance() { return floatingTextController; }

  protected:
    void OnDestroyed() override;

  private:
    static inline FloatingTextController* floatingTextController = nullptr;
    // The class-wide state above as a fresh process has it (see Engine::ProcessReset).
    static const Engine::ProcessReset processReset_;
};

}  // namespace Korvex
