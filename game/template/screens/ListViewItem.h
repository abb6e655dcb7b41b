#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class UIStarCtr;

// One cell of a learned-skill list: the skill's icon and the number of times its card was
// picked, as stars.
class ListViewItem : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Image> iconImage;
    // May be absent.
    Engine::Ref<UIStarCtr> uIStarCtr;
    std::string id;
    int countStar = 0;

    void Init(const std::string& id, int countStar);
};
