#pragma once
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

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
struct UiFixture : ProcessTest {
    UiFixture() { Lanehold::InstallFrameSystems(loop, physics); }
    ~UiFixture() override { Engine::Ui::System::Reset(); }

    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    Engine::PhysicsWorld physics{world};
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
