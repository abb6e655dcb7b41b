#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/gameplay/ui/guide/GuideType.h"

// One panel of a guide, with its own next and close buttons.
struct UIGuide {
    GuideType guideType = GuideType::Element;
    Engine::Ref<Engine::SceneObject> guidePanel;
    Engine::Ref<Engine::Ui::Button> nextButton;
    Engine::Ref<Engine::Ui::Button> closeButton;
    Engine::Ref<Engine::Ui::Label> guideText;
};
