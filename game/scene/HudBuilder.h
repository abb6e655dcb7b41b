#pragma once
#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"

namespace Engine::Ui {
class CanvasGroup;
}
namespace UISystems {
class UIManager;
}
class UIGameCtr;

namespace Lanehold {

// The play screen's information around the lane: a top band with the gold and kills on the
// left, the level timer, the level caption and the bar of the level's time in the centre and the
// pause button on the right; the boss warning over the band; the learned-skill strip in the
// bottom-left corner. The lane between stays clear: zombies appear below the band.
class HudBuilder {
  public:
    // The band's lower edge, in canvas units from the top; the experience bar sits under it.
    static constexpr float kBandBottom = 230.0f;
    static constexpr glm::vec2 kPauseSize{140.0f, 140.0f};
    // The strip's cells, four to a row.
    static constexpr glm::vec2 kSkillCellSize{90.0f, 122.0f};
    static constexpr int kSkillColumns = 4;

    // One learned skill: its icon in a circle over its stars.
    static const Engine::ObjectTemplate& SkillCell();

    // Built inside the screens' build: the references are set before the creation hooks run.
    static UIGameCtr& Build(Engine::Ui::CanvasGroup& gameScreen, UISystems::UIManager& manager);
};

}  // namespace Lanehold
