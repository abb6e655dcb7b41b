#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/template/menu/UIStarCtr.h"

// One cell of a learned-skill strip: the skill's icon and, when the cell has a star row, one
// star for every time its card was taken in this level.
class ListViewItem : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Image> iconImage;
    // May be absent: then only the icon shows.
    Engine::Ref<UIStarCtr> uIStarCtr;
    std::string id;
    int countStar = 0;

    // The icon of a skill, by its id, under the skill icons' folder.
    static std::string IconId(const std::string& skillId) { return "skill/" + skillId; }

    void Init(const std::string& id, int countStar);
};
