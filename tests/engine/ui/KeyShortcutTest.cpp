#include "engine/ui/KeyShortcut.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using namespace Engine::Ui;

// Two screens with an Escape button each at the same place, the second lying over the first,
// and a button bound to Space beside them.
struct UiKeys : UiFixture {
    UiKeys() {
        KeyShortcut::Reset();
        KeyShortcut::InstallInto(loop);
        under.Stretch();
        over.Stretch();
        back.Clicked().Add([this] { ++backs; });
        close.Clicked().Add([this] { ++closes; });
        tap.Clicked().Add([this] { ++taps; });
        back.Object().AddComponent<KeyShortcut>(ShortcutKey::Escape);
        close.Object().AddComponent<KeyShortcut>(ShortcutKey::Escape);
        tap.Object().AddComponent<KeyShortcut>(ShortcutKey::Space);
    }
    ~UiKeys() override { KeyShortcut::Reset(); }
    void Show(CanvasGroup& group, bool shown) {
        group.SetAlpha(shown ? 1.0f : 0.0f);
        group.SetInteractable(shown);
        group.SetBlocksTouches(shown);
    }

    Rectangle& under = CreateElement("Game", canvas);
    CanvasGroup& game = under.Object().AddComponent<CanvasGroup>();
    Button& back = MakeButton("Pause", under, {0.0f, 0.0f});
    Rectangle& over = CreateElement("Settings", canvas);
    CanvasGroup& settings = over.Object().AddComponent<CanvasGroup>();
    Image& shade = Panel("Shade", over, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Button& close = MakeButton("Close", over, {0.0f, 0.0f});
    Button& tap = MakeButton("Tap", canvas, {0.0f, -600.0f});
    int backs = 0, closes = 0, taps = 0;
};

TEST_F(UiKeys, AKeyPressesTheButtonATapWouldReachOnTheShownScreen) {
    Show(settings, true);
    EXPECT_TRUE(KeyShortcut::Press(ShortcutKey::Escape));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(backs, 0);  // covered by the settings screen

    Show(settings, false);
    EXPECT_TRUE(KeyShortcut::Press(ShortcutKey::Escape));
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(closes, 1);  // on a hidden screen

    EXPECT_TRUE(KeyShortcut::Press(ShortcutKey::Space));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(KeyShortcut::Press(ShortcutKey::Digit1));
}

TEST_F(UiKeys, NoButtonIsPressedWhenNoneCanBeReached) {
    Show(settings, true);
    close.SetInteractable(false);
    // Settings covers the game, and its own button does not take taps now.
    EXPECT_FALSE(KeyShortcut::Press(ShortcutKey::Escape));
    EXPECT_EQ(backs + closes, 0);
    // Nor does anything else the press lands on instead: a shortcut never clicks elsewhere.
    shade.Object().SetActive(false);
    close.Object().SetActive(false);
    Show(game, false);
    EXPECT_FALSE(KeyShortcut::Press(ShortcutKey::Escape));
    EXPECT_EQ(backs + closes, 0);
}

TEST_F(UiKeys, QueuedKeysArePressedInTheFramesPointerStepOnceEach) {
    Show(settings, false);
    KeyShortcut::Queue(ShortcutKey::Escape);
    KeyShortcut::Queue(ShortcutKey::Space);
    EXPECT_EQ(backs + taps, 0);  // not before the frame's pointer step
    loop.RunFrame();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(taps, 1);
    loop.RunFrame();
    EXPECT_EQ(backs, 1);
}

TEST_F(UiKeys, ADestroyedShortcutPressesNothing) {
    Show(settings, false);
    world.Destroy(*back.Object().GetComponent<KeyShortcut>());
    world.FlushDestroys();
    EXPECT_FALSE(KeyShortcut::Press(ShortcutKey::Escape));
    EXPECT_EQ(backs, 0);
}

}  // namespace
