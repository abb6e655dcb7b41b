#pragma once
#include <gtest/gtest.h>
#include "tests/game/TutorialSteps.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/ContentReport.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/gameplay/data/GameContent.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"

// The game scene of a returning player resting on the menu, as a run builds it, with the
// generated pictures. Pictures of a moment can be kept: with LANEHOLD_PICTURES set to a folder,
// Keep("name") writes name.png there.
struct MenuFixture : ::testing::Test {
    MenuFixture() : run(Settings()) {
        EXPECT_TRUE(run.Content().Ok()) << run.Content().ToString();
        Seconds(0.7);
    }
    static Lanehold::GameRunSettings Settings() {
        Lanehold::GameRunSettings settings;
        settings.start = Lanehold::GameRunSettings::Start::GameScene;
        settings.beforeScene = [] {
            Engine::Prefs::SetInt("First", 1);
            Lanehold::Testing::StoreTutorialDone();
        };
        return settings;
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            loop.RunFrame();
        }
    }
    TemplateSystems::DataManager& Store() { return *TemplateSystems::DataManager::Instance(); }
    template <class T>
    T& Find(const char* object) {
        Engine::SceneObject* o = world.FindObject(object);
        EXPECT_NE(o, nullptr) << object;
        T* t = o ? o->GetComponent<T>() : nullptr;
        if (!t) {
            ADD_FAILURE() << object << " has no such component";
            std::abort();
        }
        return *t;
    }
    // Whether a press at the button's centre lands on it (not on what covers it) and the button
    // takes it. Judged by where the press lands: handlers here often replace the button's own
    // handlers, which would hide a handler of the test's.
    bool Reaches(const Engine::Ui::Button* button) {
        if (!button) {
            ADD_FAILURE() << "no button";
            return false;
        }
        Engine::Ui::System::UpdateLayout();
        const auto* rect = button->Object().GetComponent<Engine::Ui::Rectangle>();
        const Engine::Ui::Visual* hit =
            Engine::Ui::System::HitTest(Engine::Ui::System::ScreenCenter(*rect));
        for (const Engine::SceneObject* o = hit ? &hit->Object() : nullptr; o; o = o->Parent()) {
            if (o == &button->Object()) {
                return button->IsInteractable() && button->IsActiveAndEnabled();
            }
            if (o->GetComponent<Engine::Ui::Button>()) {
                return false;  // another control is in the way
            }
        }
        return false;
    }
    // Taps a button as a player would, and only when the press reaches it.
    bool Tap(Engine::Ui::Button* button) {
        if (!Reaches(button)) {
            return false;
        }
        Engine::Ui::System::PressAt(Engine::Ui::System::ScreenCenter(
            *button->Object().GetComponent<Engine::Ui::Rectangle>()));
        loop.RunFrame();
        return true;
    }
    bool TapTab(int index) {
        return Tap(&Find<Engine::Ui::Button>(("Tab " + std::to_string(index)).c_str()));
    }
    void Keep(const std::string& name) {
        const char* dir = std::getenv("LANEHOLD_PICTURES");
        if (!dir) {
            return;
        }
        std::string error;
        auto renderer = Engine::OffscreenRenderer::Create(540, 960, "", error);
        ASSERT_NE(renderer, nullptr) << error;
        renderer->Render(world);
        ASSERT_TRUE(renderer->SavePng(std::string(dir) + "/" + name + ".png", error)) << error;
    }

    Lanehold::GameRuntime run;
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
};
