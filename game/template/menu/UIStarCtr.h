#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// The star row of an item cell (and of any card that shows a count of stars): up to five stars,
// or one evolved star past five.
class UIStarCtr : public Engine::Component {
  public:
    std::vector<Engine::Ref<Engine::Ui::Image>> starImages;
    // May be absent.
    Engine::Ref<Engine::Ui::Image> evoStarImage;
    Engine::Ref<Engine::SceneObject> groupStar;

    // Stars i < countStar shown; above five the evolved star alone. isShowUpgrade is unused.
    void DisplayStars(int32_t countStar, bool isShowUpgrade);
};
