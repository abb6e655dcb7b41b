/*
 * Checks tweens on UI components, both through the extension calls and through auto-tween
 * components placed on an object. The extension cases start a tween directly and read the
 * component back after stepped frames. The auto-tween cases set their fields between BeginBuild
 * and EndBuild, and the tweens then play without a further call. Both kinds end up as cases in the
 * per-frame phase, so Frame drives them alike.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/extra_components/tween/DoAnchoredPositionTween.h"
#include "game/gameplay/extra_components/tween/DoColorTween.h"
#include "game/gameplay/extra_components/tween/DoFadeTween.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"
#include "tests/game/gameplay/extra_components/tween/TweenFixture.h"

namespace Korvex::DGTween {
namespace {

class UiTweenTest : public Testing::TweenFixture {
  protected:
    Engine::World world;
    // Created through world, which must therefore be declared before it.
    Engine::SceneObject& bar = world.CreateObject("bar");
};

TEST_F(UiTweenTest, HealthBarFadesAndItsMaskTrailsTheFill) {
    auto& group = bar.AddComponent<Engine::Ui::CanvasGroup>();
    auto& mask = bar.AddComponent<Engine::Ui::Image>();
    group.SetAlpha(0);
    mask.SetFillAmount(1);
    TweenExtensions::DOFade(group, 1, 0.5f);
    TweenExtensions::DOFillAmount(mask, 0.5f, 0.3f)->SetEasing(Ease::Type::QuintIn);
    Frame(0.15);
    // The two tweens run at their own pace: 0.15 s is 0.3 of the fade but half of the fill, which
    // eases down from 1 to 0.5. The easing set after the start still counts, as no pass has run in
    // between.
    EXPECT_NEAR(group.Alpha(), 0.3f, 1e-5f);
    EXPECT_NEAR(mask.FillAmount(), 1 - 0.5f * Ease::Interpolate(0.5f, Ease::Type::QuintIn), 1e-5f);
    Frame(0.15);
    Frame(0.2);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(mask.FillAmount(), 0.5f);
}

TEST_F(UiTweenTest, ColourAndImageAlphaTweenTheVisual) {
    auto& image = bar.AddComponent<Engine::Ui::Image>();
    image.SetColor(glm::vec4(1, 0, 0, 1));
    TweenExtensions::DOColor(image, glm::vec4(0, 0, 1, 0.5f), 1);
    Frame(0.25);
    EXPECT_NEAR(image.Color().r, 0.75f, 1e-5f);
    EXPECT_NEAR(image.Color().b, 0.25f, 1e-5f);
    // Alpha moves with the colour: a quarter of the way from 1 to 0.5 is 0.875.
    EXPECT_NEAR(image.Color().a, 0.875f, 1e-5f);

    auto& other = world.CreateObject("icon").AddComponent<Engine::Ui::Image>();
    TweenExtensions::DOFade(other, 0, 0.5f);
    Frame(0.25);
    EXPECT_NEAR(other.Alpha(), 0.5f, 1e-5f);
    // Fading an image changes its alpha alone and leaves the colour channels as they were.
    EXPECT_EQ(other.Color().r, 1.0f);
}

TEST_F(UiTweenTest, AnchoredPositionMovesTheRectangle) {
    auto& rect = bar.AddComponent<Engine::Ui::Rectangle>();
    rect.SetAnchoredPosition(glm::vec2(0, 0));
    TweenExtensions::DOAnchoredPosition(rect, glm::vec2(100, 250), 0.5f);
    Frame(0.25);
    EXPECT_NEAR(rect.AnchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 125.0f, 1e-3f);
}

TEST_F(UiTweenTest, AutoFadeAndColourAndMoveComponentsPlayWhenEnabled) {
    world.BeginBuild();
    Engine::SceneObject& panel = world.CreateObject("panel");
    auto& group = panel.AddComponent<Engine::Ui::CanvasGroup>();
    auto& image = panel.AddComponent<Engine::Ui::Image>();
    auto& rect = panel.AddComponent<Engine::Ui::Rectangle>();
    auto& fade = panel.AddComponent<DoFadeTween>();
    fade.duration = 0.5f;
    fade.target = 0;
    fade.type = TweenTargetType::From;
    auto& tint = panel.AddComponent<DoColorTween>();
    tint.duration = 0.5f;
    tint.target = glm::vec4(0, 1, 0, 1);
    auto& slide = panel.AddComponent<DoAnchoredPositionTween>();
    slide.duration = 0.5f;
    slide.target = glm::vec2(0, 250);
    slide.type = TweenTargetType::From;
    // The fields must be set before this point, since the tweens start here with the values they
    // find.
    world.EndBuild();

    // No frame has run yet: a From tween jumps to its target at once and plays back to the value
    // it found, here from 0 to 1. The slide likewise starts at 250 and returns to 0, while the
    // tint, whose type is left at its default, runs from the current colour to green.
    EXPECT_EQ(group.Alpha(), 0.0f);
    Frame(0.25);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(image.Color().r, 0.5f, 1e-5f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 125.0f, 1e-3f);
    Frame(0.25);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(image.Color(), glm::vec4(0, 1, 0, 1));
    EXPECT_NEAR(rect.AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(UiTweenTest, AnAutoTweenWithoutItsComponentDoesNothing) {
    world.BeginBuild();
    Engine::SceneObject& bare = world.CreateObject("bare");
    auto& fade = bare.AddComponent<DoFadeTween>();
    fade.target = 0;
    world.EndBuild();
    Frame(0.25);
    // There is neither a group nor an image to fade on this object, so no case is created and
    // tweenCase stays null. Code that uses it has to allow for that.
    EXPECT_EQ(fade.tweenCase, nullptr);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

}  // namespace
}  // namespace Korvex::DGTween
