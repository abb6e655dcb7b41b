#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/io/Prefs.h"

// Tells the player, through the rising notice (TextNotiEffect), what the store cannot do: that
// progress is not being saved and why (once, when it starts failing), that saving works again
// (once, when it does), and that a damaged save was set aside with nothing to stand in for it.
// It looks at the store's status every frame; notices that come together are shown in turn.
class SaveNotice : public Engine::Component {
  public:
    // The notice for a store whose commits fail for `fault`.
    static std::string FailingText(Engine::Prefs::SaveFault fault);
    static std::string WorksAgainText();
    // The notice for a damaged store set aside with nothing to stand in for it.
    static std::string LostText();

    // Seconds a notice is left before the next one replaces it (its own rise takes 2.2 s).
    static constexpr float kNoticeSeconds = 2.5f;

  protected:
    void OnFirstActive() override;
    void OnFrame() override;

  private:
    void Queue(std::string text);

    bool failingShown_ = false;
    std::deque<std::string> waiting_;
    float sinceShown_ = 0.0f;  // set at the start so that the first waits for the loading fade
};
