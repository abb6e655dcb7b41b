/*
 * Registers three text styles built in code and follows their copies through a whole life: spawned
 * by style name, animated over stepped frames, deactivated into the pool and handed out again.
 * Spawning goes through static calls, so the fixture must first set up tweens, the pool object and
 * the controller with its cases. The tests keep using a text after its return, since the pool
 * deactivates the object and keeps it. Expected values follow from the durations in the templates,
 * so changing one there shifts the checks below.
 */
#include "game/gameplay/extra_components/floating_text/FloatingTextController.h"

#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <cmath>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/GameRuntime.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextUpgradesBehaviour.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/floating_text/FloatingTextFollowBehaviour.h"
#include "game/gameplay/floating_text/FloatingTextHitBehaviour.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
namespace Ui = Engine::Ui;

// RunFor turns seconds into frames with this value, so it has to match the time one RunFrame
// advances.
constexpr float kFrame = 1.0f / 60.0f;

// Common root of the hit and follow styles. The upgrade style builds its own, as its label sits
// inside a container.
Ui::Label& WorldCanvasWithLabel(SceneObject& root) {
    root.AddComponent<Ui::Rectangle>().SetSize({200, 80});
    root.AddComponent<Ui::Canvas>().SetMode(Ui::CanvasMode::World);
    return Ui::Create<Ui::Label>("Text", root.GetTransform());
}

// One life lasts 0.2 delay + 0.3 settling + 0.3 before disabling = 0.8 s. The name can be changed
// so that two templates registered under one style can be told apart.
Engine::ObjectTemplate HitTemplate(std::string name = "Damage Text") {
    return Engine::ObjectTemplate(std::move(name), [](SceneObject& root) {
        Ui::Label& label = WorldCanvasWithLabel(root);
        auto& hit = root.AddComponent<FloatingTextHitBehaviour>();
        hit.floatingText = &label;
        hit.delay = 0.2f;
        hit.time = 0.3f;
        hit.scaleTime = 0.3f;
        hit.disableDelay = 0.3f;
        hit.scale = 1.5f;
        hit.defaultScale = glm::vec3(0.01f);
    });
}

// Lives for `time`, 1 s. The drift is linear, so half of the offset of 2 is covered at 0.5 s,
// while growing to full size ends at 0.2 s.
Engine::ObjectTemplate FollowTemplate() {
    return Engine::ObjectTemplate("Follow Text", [](SceneObject& root) {
        Ui::Label& label = WorldCanvasWithLabel(root);
        auto& follow = root.AddComponent<FloatingTextFollowBehaviour>();
        follow.floatingText = &label;
        follow.offset = {0, 2, 0};
        follow.time = 1.0f;
        follow.easing = DGTween::Ease::Type::Linear;
        follow.scaleTime = 0.2f;
        follow.defaultScale = glm::vec3(0.02f);
    });
}

Engine::ObjectTemplate UpgradesTemplate() {
    return Engine::ObjectTemplate("Upgrade Text", [](SceneObject& root) {
        root.AddComponent<Ui::Rectangle>().SetSize({300, 100});
        root.AddComponent<Ui::Canvas>().SetMode(Ui::CanvasMode::World);
        // Movement, scale and fade act on this container, which leaves the root free to be pinned
        // to a target at the same time.
        Ui::Rectangle& container = Ui::CreateElement("Container", root.GetTransform());
        auto& group = container.Object().AddComponent<Ui::CanvasGroup>();
        auto& icon = Ui::Create<Ui::Image>("Icon", container.GetTransform());
        auto& label = Ui::Create<Ui::Label>("Text", container.GetTransform());
        auto& upgrades = root.AddComponent<FloatingTextUpgradesBehaviour>();
        upgrades.containerTransform = &container.Object();
        upgrades.containerCanvasGroup = &group;
        upgrades.iconImage = &icon;
        upgrades.floatingText = &label;
        upgrades.offset = {0, 60, 0};
        upgrades.time = 1.0f;
        upgrades.easing = DGTween::Ease::Type::Linear;
        upgrades.scaleTime = 0.2f;
        upgrades.fadeTime = 0.5f;
        upgrades.fadeEasing = DGTween::Ease::Type::Linear;
    });
}

struct FloatingTextFixture : ProcessTest {
    FloatingTextFixture() {
        // A fixed seed gives the random placement and tilt the same draws on every run.
        Engine::Random::Seed(11);
        DGTween::Tween::Init(300, 30, 10, false);
        world.CreateObject("[POOLS]").AddComponent<PoolManager>();
        controller = &world.CreateObject("[TEXTS]").AddComponent<FloatingTextController>();
        controller->floatingTextCases = {{"Hit", HitTemplate(), nullptr},
                                         {"Follow", FollowTemplate(), nullptr},
                                         {"Upgrade", UpgradesTemplate(), nullptr}};
        // Registers the cases, so the list has to be filled before this call; entries added later
        // need another one.
        controller->Inititalise();
    }

    void RunFor(float seconds) {
        // Rounding matters, as a quotient just under a whole number would lose a frame when
        // truncated. 0.7 s gives 42 frames.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            loop.RunFrame();
        }
    }

    Lanehold::GameRuntime run{Lanehold::GameRunSettings::Bare()};
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    FloatingTextController* controller = nullptr;
};

TEST_F(FloatingTextFixture, HitTextPopsUpTiltedNearTheHitThenSettlesAndGoesBack) {
    const glm::vec3 at(0, 1, 10);
    auto* text =
        FloatingTextController::SpawnFloatingText("Hit", "123", at, glm::quat(1, 0, 0, 0), 0.6f);
    ASSERT_NE(text, nullptr);
    auto* hit = dynamic_cast<FloatingTextHitBehaviour*>(text);
    ASSERT_NE(hit, nullptr);
    SceneObject& object = text->Object();
    Engine::Transform& t = object.GetTransform();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(hit->floatingText->Text(), "123");
    // It pops up at 0.01 * 1.5 * 0.6 = 0.009. The factor 0.6 from the spawn call affects only this
    // start, as the settled scale below is 0.01 again.
    EXPECT_NEAR(t.LocalScale().x, 0.01f * 1.5f * 0.6f, 1e-6);
    const glm::vec3 euler = t.LocalEulerAngles();
    EXPECT_NEAR(euler.x, 70, 1e-2);
    // The tilt may go to either side, so only its size is checked.
    EXPECT_NEAR(std::abs(euler.z), 18, 1e-2);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(std::abs(t.Position()[axis] - at[axis]), 0.5f + 1e-5f);
    }

    RunFor(0.7f);  // delay 0.2 + settle 0.3 done, disable delay 0.3 running
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_NEAR(t.LocalEulerAngles().z, 0, 1e-2);
    EXPECT_NEAR(t.LocalScale().x, 0.01f, 1e-6);
    // This brings the total to 0.9 s, past the end of the life at 0.8 s.
    RunFor(0.2f);
    EXPECT_FALSE(object.ActiveSelf()) << "back in the pool";

    // The overload taking a hash must reach the same style as the one taking its name.
    auto* again = FloatingTextController::SpawnFloatingText(FloatingTextController::GetHash("Hit"),
                                                            "7", at, glm::quat(1, 0, 0, 0), 1.0f);
    EXPECT_EQ(again, text) << "the returned copy is reused";
}

TEST_F(FloatingTextFixture, ATextReturnedEarlyIsNotCutShortByItsPreviousLife) {
    auto* first = FloatingTextController::SpawnFloatingText("Hit", "1", {0, 0, 0},
                                                            glm::quat(1, 0, 0, 0), 1.0f);
    ASSERT_NE(first, nullptr);
    RunFor(0.3f);
    // Returns the text 0.3 s into its life, with the steps of that life still pending.
    FloatingTextController::Unload();
    EXPECT_FALSE(first->Object().ActiveSelf());
    auto* second = FloatingTextController::SpawnFloatingText("Hit", "2", {0, 0, 0},
                                                             glm::quat(1, 0, 0, 0), 1.0f);
    ASSERT_EQ(second, first);
    // A leftover step from the first life would fire 0.5 s into the second one and hide the text
    // before this point.
    RunFor(0.7f);  // the first life would have ended at 0.8 s
    EXPECT_TRUE(second->Object().ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(second->Object().ActiveSelf());
}

TEST_F(FloatingTextFixture, FollowTextGrowsInAndDriftsByItsOffset) {
    auto* text = FloatingTextController::SpawnFloatingText("Follow", "+5", {1, 0, 3},
                                                           glm::quat(1, 0, 0, 0), 1.0f);
    ASSERT_NE(text, nullptr);
    Engine::Transform& t = text->Object().GetTransform();
    EXPECT_EQ(t.LocalScale(), glm::vec3(0));
    RunFor(0.5f);
    EXPECT_NEAR(t.LocalScale().x, 0.02f, 1e-6);
    // The tolerance leaves room for one frame of drift, 2 / 60 = 0.033.
    EXPECT_NEAR(t.Position().y, 1.0f, 0.05f);
    // 30 + 33 frames make 1.05 s, just past the life of 1 s. The position can still be read and
    // shows the full offset.
    RunFor(0.55f);
    EXPECT_FALSE(text->Object().ActiveSelf());
    EXPECT_NEAR(t.Position().y, 2.0f, 1e-4);
    EXPECT_NEAR(t.Position().x, 1.0f, 1e-4);
}

TEST_F(FloatingTextFixture, UpgradeTextFadesRisesAndCanBePinnedToATarget) {
    SceneObject& hero = world.CreateObject("hero");
    hero.GetTransform().SetPosition({2, 0, 1});
    auto* text =
        dynamic_cast<FloatingTextUpgradesBehaviour*>(FloatingTextController::SpawnFloatingText(
            "Upgrade", "Level 2", {0, 0, 0}, glm::quat(1, 0, 0, 0), 1.0f));
    ASSERT_NE(text, nullptr);
    // Pinning replaces the spawn position: the root is held at the target's position plus this
    // offset.
    text->FixToTarget(hero.GetTransform(), {0, 3, 0});
    text->SetIconAndColor("icons/100101.png", glm::vec4(1, 0.8f, 0, 1));
    EXPECT_EQ(text->iconImage->Sprite(), "icons/100101.png");
    EXPECT_EQ(text->floatingText->Color(), glm::vec4(1, 0.8f, 0, 1));
    EXPECT_EQ(text->containerCanvasGroup->Alpha(), 1.0f);

    RunFor(0.25f);
    hero.GetTransform().SetPosition({4, 0, 1});
    // This is frame 16, or 0.267 s. The fade over 0.5 s has reached 1 - 0.533 = 0.467, within the
    // tolerance around 0.5, and growing has ended at 0.2 s.
    loop.RunFrame();
    EXPECT_EQ(text->GetTransform().Position(), glm::vec3(4, 3, 1)) << "follows after the frame";
    EXPECT_NEAR(text->containerCanvasGroup->Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(text->containerTransform->GetTransform().LocalScale(), glm::vec3(1));
    RunFor(0.8f);
    EXPECT_FALSE(text->Object().ActiveSelf());
    EXPECT_EQ(text->containerCanvasGroup->Alpha(), 0.0f);
    // The container has risen by its own offset of 60 in local units, independently of the pinned
    // root.
    EXPECT_NEAR(text->containerTransform->GetTransform().LocalPosition().y, 60, 1e-3);

    auto* again = FloatingTextController::SpawnFloatingText("Upgrade", "Level 3", {0, 0, 0},
                                                            glm::quat(1, 0, 0, 0), 1.0f);
    ASSERT_EQ(again, text);
    // The reused copy went back pinned and with alpha 0, so both must be reset when it is spawned
    // again.
    EXPECT_FALSE(text->fixToTarget) << "a new activation is not pinned";
    EXPECT_EQ(text->containerCanvasGroup->Alpha(), 1.0f);
}

TEST_F(FloatingTextFixture, UnregisteredStylesYieldNoneAndDuplicateNamesAreReported) {
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Crit", "9", {0, 0, 0},
                                                        glm::quat(1, 0, 0, 0), 1.0f),
              nullptr);
    // The capture has to exist before the second registration, which is when the duplicate is
    // logged.
    Engine::LogCapture capture;
    controller->floatingTextCases.push_back({"Hit", HitTemplate("Other"), nullptr});
    controller->Inititalise();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Hit"));
    auto* text = FloatingTextController::SpawnFloatingText("Hit", "1", {0, 0, 0},
                                                           glm::quat(1, 0, 0, 0), 1.0f);
    ASSERT_NE(text, nullptr);
    // rfind with position 0 tests for a prefix, so the name may carry a suffix after "(Clone)". A
    // copy of the second template would start with "Other".
    EXPECT_EQ(text->Object().Name().rfind("Damage Text(Clone)", 0), 0u) << "the first one wins";
}

}  // namespace
}  // namespace Korvex
