#include "game/template/SaveNotice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/io/HostilePlaces.h"
#include "engine/io/Prefs.h"
#include "engine/io/TempDirectory.h"
#include "game/template/TextNotiEffect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Prefs;

// The rising notice as the screens have it, with the save notice beside it.
struct SaveNoticeTest : UiFixture {
    Engine::Testing::TempDirectory dir;
    Engine::Ui::Label& label = Engine::Ui::Create<Engine::Ui::Label>("Notice", canvas);

    SaveNoticeTest() {
        label.Object().AddComponent<TextNotiEffect>().textNoti = &label;
        canvas.Object().AddComponent<SaveNotice>();
    }
    // The notices that came up during `frames` frames, in order.
    std::vector<std::string> Shown(int frames) {
        std::vector<std::string> texts;
        bool wasUp = label.Object().ActiveSelf();
        std::string last = label.Text();
        for (int i = 0; i < frames; ++i) {
            loop.RunFrame();
            const bool up = label.Object().ActiveSelf();
            if (up && (!wasUp || label.Text() != last)) {
                texts.push_back(label.Text());
            }
            wasUp = up;
            last = label.Text();
        }
        return texts;
    }
};

TEST_F(SaveNoticeTest, AFailingSaveIsToldOnceAndSoIsItsRecovery) {
    ASSERT_TRUE(Prefs::Open(dir / "prefs.json"));
    EXPECT_TRUE(Shown(10).empty());
    {
        const Engine::Testing::FileSizeLimit full(8);
        Prefs::SetInt("COINS", 1);
        // The first waits for the loading screen to clear.
        EXPECT_TRUE(Shown(60).empty());
        EXPECT_EQ(Shown(20),
                  std::vector<std::string>{"Progress cannot be saved: the disk is full"});
        Prefs::SetInt("COINS", 2);  // still failing: nothing new is said
        EXPECT_TRUE(Shown(300).empty());
    }
    Prefs::SetInt("COINS", 3);
    EXPECT_EQ(Shown(160), std::vector<std::string>{"Progress is saved again"});
    Prefs::SetInt("COINS", 4);
    EXPECT_TRUE(Shown(300).empty());
}

TEST_F(SaveNoticeTest, ALostStoreIsToldAtTheStartAndABadFileAfterIt) {
    // The store's file is damaged beyond repair and its folder cannot take a new one.
    std::ofstream(dir / "prefs.json") << "garbage";
    ASSERT_TRUE(Prefs::Open(dir / "prefs.json"));
    ASSERT_FALSE(Prefs::LostStoreKeptAs().empty());
    const Engine::Testing::FileSizeLimit full(8);
    Prefs::SetInt("COINS", 1);
    // Both are told, one after the other, each for its whole rise.
    EXPECT_EQ(
        Shown(240),
        (std::vector<std::string>{
            "Your old progress could not be read; the damaged file was kept in the save folder",
            "Progress cannot be saved: the disk is full"}));
}

TEST_F(SaveNoticeTest, EachFaultIsToldInAPlayersWords) {
    using Fault = Prefs::SaveFault;
    EXPECT_EQ(SaveNotice::FailingText(Fault::ReadOnly),
              "Progress cannot be saved: the save folder is read-only");
    EXPECT_EQ(SaveNotice::FailingText(Fault::NoPermission),
              "Progress cannot be saved: the save folder may not be written");
    EXPECT_EQ(SaveNotice::FailingText(Fault::NotAFile),
              "Progress cannot be saved: something that is not a save stands in its place");
    EXPECT_EQ(SaveNotice::FailingText(Fault::Other), "Progress cannot be saved");
}

}  // namespace
