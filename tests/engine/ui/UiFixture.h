#pragma once
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameRuntime.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"

// A world with the UI installed in its loop and one screen canvas. The display keeps its
// default 540 x 960, so one pixel is two canvas units and the canvas centre is pixel (270, 480).
// Every frame system of a run is in the loop (the game's tween runner too, for the game's own
// controls built on this); no content is loaded.
struct UiFixture : ProcessTest {
    static Lanehold::GameRunSettings Settings() { return Lanehold::GameRunSettings::Bare(); }

    Lanehold::GameRuntime run{Settings()};
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Canvas");

    // A canvas point (canvas units around its centre) on the default display.
    static glm::vec2 Pixel(glm::vec2 canvasPoint) {
        return glm::vec2(270.0f + canvasPoint.x * 0.5f, 480.0f - canvasPoint.y * 0.5f);
    }

    // A centred image of `size` at `position` (canvas units from the parent's centre).
    template <class P>
    Engine::Ui::Image& Panel(const char* name, P& parent, glm::vec2 position, glm::vec2 size) {
        auto& image = Engine::Ui::Create<Engine::Ui::Image>(name, parent);
        image.Rect()->Place(glm::vec2(0.5f), position, size);
        return image;
    }
    template <class P>
    Engine::Ui::Button& MakeButton(const char* name, P& parent, glm::vec2 position,
                                   glm::vec2 size = glm::vec2(200.0f, 100.0f)) {
        auto& image = Panel(name, parent, position, size);
        return image.Object().template AddComponent<Engine::Ui::Button>();
    }
};
