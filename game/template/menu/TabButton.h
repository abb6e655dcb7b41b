#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

// One tab of the menu's tab bar: its button, its selected and unselected looks and its page.
struct TabButton {
    Engine::Ref<Engine::Ui::Button> button;
    Engine::Ref<Engine::SceneObject> selected;
    Engine::Ref<Engine::SceneObject> unselected;
    Engine::Ref<Engine::SceneObject> tabContent;
};
