#include "game/template/SaveNotice.h"

#include "engine/core/Clock.h"
#include "game/template/TextNotiEffect.h"
#include "game/template/core/LoadingSceneManager.h"

using Engine::Prefs;

std::string SaveNotice::FailingText(Prefs::SaveFault fault) {
    const std::string lead = "Progress cannot be saved";
    switch (fault) {
        case Prefs::SaveFault::DiskFull:
            return lead + ": the disk is full";
        case Prefs::SaveFault::ReadOnly:
            return lead + ": the save folder is read-only";
        case Prefs::SaveFault::NoPermission:
            return lead + ": the save folder may not be written";
        case Prefs::SaveFault::NotAFile:
            return lead + ": something that is not a save stands in its place";
        case Prefs::SaveFault::None:
        case Prefs::SaveFault::Other:
            break;
    }
    return lead;
}

std::string SaveNotice::WorksAgainText() {
    return "Progress is saved again";
}

std::string SaveNotice::LostText() {
    // The file's own name is too long for the notice; the log gives it.
    return "Your old progress could not be read; the damaged file was kept in the save folder";
}

void SaveNotice::Queue(std::string text) {
    waiting_.push_back(std::move(text));
}

void SaveNotice::OnFirstActive() {
    // The game's screens come up under the fading loading screen: the first notice waits until
    // it is clear.
    sinceShown_ = kNoticeSeconds - (LoadingSceneManager::kFadeSeconds + 0.2f);
    // What opening the store found is told at the start.
    if (!Prefs::LostStoreKeptAs().empty()) {
        Queue(LostText());
    }
}

void SaveNotice::OnFrame() {
    const Prefs::SaveStatus& saving = Prefs::Saving();
    const bool failing = saving.fault != Prefs::SaveFault::None;
    if (failing && !failingShown_) {
        Queue(FailingText(saving.fault));
    } else if (!failing && failingShown_) {
        Queue(WorksAgainText());
    }
    failingShown_ = failing;

    sinceShown_ += Engine::Clock::UnscaledDeltaTime();
    if (waiting_.empty() || sinceShown_ < kNoticeSeconds) {
        return;
    }
    if (TextNotiEffect* notice = TextNotiEffect::Instance()) {
        notice->ShowNoti(waiting_.front());
        waiting_.pop_front();
        sinceShown_ = 0.0f;
    }
}
