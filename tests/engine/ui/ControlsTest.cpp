/*
 * Drives buttons, toggles, sliders and input fields through simulated touches and checks what they
 * report back. The fixtures build one control on the canvas from UiFixture and hook listeners that
 * count or record its events, so a test acts and then compares the record. Positions are canvas
 * units with the origin at the centre, and Pixel turns them into display pixels. PressAt,
 * PressDown and ReleaseAt act at once, while whatever goes through Input waits in a queue until
 * System::Process or a frame handles it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace Engine::Ui;

struct UiButton : UiFixture {
    Button& button = MakeButton("Play", canvas, glm::vec2(0.0f, 300.0f));
    int clicks = 0;
    UiButton() {
        button.Clicked().Add([this] { ++clicks; });
    }
};

TEST_F(UiButton, TapOnTheButtonClicksIt) {
    // The button spans x -100..100 and y 250..350 in canvas units.
    System::PressAt(Pixel({95, 345}));
    EXPECT_EQ(clicks, 1);
    System::PressAt(Pixel({0, 200}));
    System::PressAt(Pixel({105, 300}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, ReleaseElsewhereIsNoClick) {
    System::PressDown(Pixel({0, 300}));
    EXPECT_TRUE(button.IsPressed());
    // A click needs press and release on the same button. Letting go 600 units lower ends the held
    // state without raising Clicked.
    System::ReleaseAt(Pixel({0, -300}));
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
    // Pressing outside and releasing on it is no click either.
    System::PressDown(Pixel({0, -300}));
    System::ReleaseAt(Pixel({0, 300}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButton, SmallWobbleStillClicks) {
    System::PressDown(Pixel({0, 300}));
    System::MoveTo(Pixel({6, 300}));
    System::ReleaseAt(Pixel({6, 300}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, PressedTintWhileHeldAndDisabledTintWhenOff) {
    Image* image = button.TargetImage();
    ASSERT_NE(image, nullptr);
    System::PressDown(Pixel({0, 300}));
    EXPECT_EQ(image->StateTint(), button.PressedTint());
    System::ReleaseAt(Pixel({0, 300}));
    // White is the neutral tint, since tints multiply the colour. The comparison is exact and no
    // frame runs in between, so the tint has to switch at once.
    EXPECT_EQ(image->StateTint(), glm::vec4(1.0f));
    button.SetInteractable(false);
    EXPECT_EQ(image->StateTint(), button.DisabledTint());
}

TEST_F(UiFixture, NotInteractableButtonTakesThePressButDoesNotClick) {
    Button& below = MakeButton("Below", canvas, glm::vec2(0.0f));
    Button& top = MakeButton("Top", canvas, glm::vec2(0.0f));
    int belowClicks = 0;
    int topClicks = 0;
    below.Clicked().Add([&] { ++belowClicks; });
    top.Clicked().Add([&] { ++topClicks; });
    top.SetInteractable(false);
    // The later sibling lies on top, so top gets the press although it is off, and below must not
    // receive it instead. Click, a press and Invoke are tried in turn because each is a separate
    // way to reach the listener.
    EXPECT_FALSE(System::Click(top));
    System::PressAt(Pixel({0, 0}));
    top.Invoke();
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(topClicks, 0);
}

TEST_F(UiButton, GroupNotInteractableSilencesButtonsUnderIt) {
    CanvasGroup& group = canvas.Object().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FALSE(System::Click(button));
    group.SetInteractable(true);
    EXPECT_TRUE(System::Click(button));
}

TEST_F(UiButton, QueuedEventsAreDispatchedInThePointerStepOfTheFrame) {
    Input::PushPress(0, Pixel({0, 300}));
    Input::PushRelease(0, Pixel({0, 300}));
    EXPECT_EQ(clicks, 0);
    loop.RunFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, ClickThatDestroysTheButtonIsSafe) {
    // This listener runs while the button's own Clicked event is being raised. The object goes
    // when the frame ends, after which the button reference dangles and the test uses coordinates
    // and the counter alone.
    button.Clicked().Add([this] { world.Destroy(button.Object()); });
    System::PressAt(Pixel({0, 300}));
    EXPECT_EQ(clicks, 1);
    loop.RunFrame();
    System::PressAt(Pixel({0, 300}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, TwoFingersEachClickTheirOwnButton) {
    Button& other = MakeButton("Other", canvas, glm::vec2(0.0f, -300.0f));
    int otherClicks = 0;
    other.Clicked().Add([&] { ++otherClicks; });
    System::PressDown(Pixel({0, 300}), 1);
    System::PressDown(Pixel({0, -300}), 2);
    // The fingers press in the order 1, 2 and lift in the order 2, 1, so a press has to be
    // remembered per pointer id; one shared slot would lose finger 1's button.
    System::ReleaseAt(Pixel({0, -300}), 2);
    System::ReleaseAt(Pixel({0, 300}), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(UiFixture, ToggleFlipsOnTapAndShowsItsMark) {
    auto& toggle =
        Panel("Sound", canvas, glm::vec2(0.0f), glm::vec2(100.0f)).Object().AddComponent<Toggle>();
    Rectangle& mark = CreateElement("Tick", toggle);
    toggle.SetMark(&mark.Object());
    EXPECT_FALSE(mark.Object().ActiveSelf());
    std::vector<bool> seen;
    toggle.ValueChanged().Add([&](bool on) { seen.push_back(on); });
    System::PressAt(Pixel({0, 0}));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Object().ActiveSelf());
    System::PressAt(Pixel({0, 0}));
    toggle.SetIsOn(false);  // no change, no event
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

struct UiSlider : UiFixture {
    Image& back = Panel("Bar", canvas, glm::vec2(0.0f), glm::vec2(400.0f, 40.0f));
    Slider& slider = back.Object().AddComponent<Slider>();
    Image& fill = Create<Image>("Fill", back);
    std::vector<float> seen;
    UiSlider() {
        // Stretch comes first because it sets the anchors to the whole bar; called later it would
        // overwrite the right anchor, which the slider moves to show its value.
        fill.Rect()->Stretch();
        slider.SetFillRect(fill.Rect());
        slider.ValueChanged().Add([this](float v) { seen.push_back(v); });
    }
};

TEST_F(UiSlider, ValueIsClampedAndTheFillFollows) {
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill.Rect()->MaxAnchor().x, 0.25f);
    // The anchor changes with the value, but the bounds are read after a layout pass. A quarter of
    // 400 is 100 units, hence -200..-100.
    System::UpdateLayout();
    const Bounds b = fill.Rect()->CanvasBounds();
    EXPECT_FLOAT_EQ(b.min.x, -200.0f);
    EXPECT_FLOAT_EQ(b.max.x, -100.0f);
    slider.SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    slider.SetValue(1.0f);  // unchanged: no event
    slider.SetValueWithoutNotify(0.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(fill.Rect()->MaxAnchor().x, 0.0f);
    EXPECT_EQ(slider.FillImage(), &fill);
}

TEST_F(UiSlider, RangeAndWholeNumbers) {
    slider.SetRange(10.0f, 0.0f);  // put in order
    EXPECT_EQ(slider.Min(), 0.0f);
    EXPECT_EQ(slider.Max(), 10.0f);
    slider.SetWholeNumbers(true);
    // 3.6 rounds to the nearest whole number, 4, and (4 - 0) / (10 - 0) gives the normalized 0.4.
    slider.SetValue(3.6f);
    EXPECT_EQ(slider.Value(), 4.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.4f);
}

TEST_F(UiSlider, MeterIgnoresTouchesUntilMadeInteractable) {
    // A new slider is not interactable and serves as a meter. Once it takes touches, x 100 maps to
    // (100 + 200) / 400 = 0.75, and the drag ends at (-100 + 200) / 400 = 0.25.
    System::PressAt(Pixel({100, 0}));
    EXPECT_EQ(slider.Value(), 0.0f);
    slider.SetInteractable(true);
    System::PressAt(Pixel({100, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    System::Drag(Pixel({100, 0}), Pixel({-100, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

struct UiInputField : UiFixture {
    Image& box = Panel("Amplitude", canvas, glm::vec2(0.0f), glm::vec2(300.0f, 80.0f));
    InputField& field = box.Object().AddComponent<InputField>();
    Label& shown = Create<Label>("Text", box);
    Label& hint = Create<Label>("Placeholder", box);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    UiInputField() {
        field.SetTextLabel(&shown);
        field.SetPlaceholder(&hint);
        field.ValueChanged().Add([this](std::string t) { changes.push_back(t); });
        field.EditEnded().Add([this](std::string t) { ends.push_back(t); });
    }
};

TEST_F(UiInputField, TapFocusesTypingEditsEnterEnds) {
    EXPECT_TRUE(hint.Enabled());
    System::PressAt(Pixel({0, 0}));
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(System::WantsTextInput());
    Input::PushText("4");
    Input::PushText("2");
    Input::PushKey(TextKey::Backspace);
    Input::PushText("5");
    Input::PushKey(TextKey::Enter);
    // Handles the queue in the order of pushing. Text and keys share that order, otherwise the
    // backspace could not remove the 2 before the 5 arrives.
    System::Process();
    EXPECT_EQ(field.Text(), "45");
    EXPECT_EQ(shown.Text(), "45");
    EXPECT_FALSE(hint.Enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"4", "42", "4", "45"}));
    EXPECT_EQ(ends, std::vector<std::string>{"45"});
    EXPECT_FALSE(System::WantsTextInput());
    Input::PushText("9");  // nobody is editing
    System::Process();
    EXPECT_EQ(field.Text(), "45");
}

TEST_F(UiInputField, PressElsewhereEndsTheEdit) {
    field.Focus();
    System::PressAt(Pixel({0, 600}));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(UiInputField, IntegerContentAndLimit) {
    field.SetContent(InputContent::Integer);
    field.SetCharacterLimit(4);
    struct Case {
        const char* typed;
        const char* kept;
    };
    // A minus counts only as the first character, and dots and letters are dropped. Dropped
    // characters do not use up the limit of 4: 1.5e3 keeps all three digits, whereas cutting it to
    // 1.5e first would leave 15.
    const Case cases[] = {
        {"-12", "-12"}, {"12-3", "123"}, {"1.5e3", "153"}, {"123456", "1234"}, {"abc", ""},
    };
    for (const Case& c : cases) {
        field.SetText(c.typed);
        EXPECT_EQ(field.Text(), c.kept) << c.typed;
    }
    field.SetContent(InputContent::Standard);
    field.SetText("héllo!");  // limit counts characters, not bytes
    EXPECT_EQ(field.Text(), "héll");
    // The three calls leave hél, hé and h. The last one has to remove both UTF-8 bytes of é
    // together.
    field.Backspace();
    field.Backspace();
    field.Backspace();
    EXPECT_EQ(field.Text(), "h");
}

}  // namespace
