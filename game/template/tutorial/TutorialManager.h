#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/template/tutorial/TutorialStep.h"

// The first-time tutorial: shows a step when the game asks for it (once, until it is closed),
// holds touches back while the step's hole closes in, pauses the level while a step is open
// and stores each closed step as done.
class TutorialManager : public Engine::Component {
  public:
    // Indexed by tutorial id; ids without a step are left empty.
    std::vector<Engine::Ref<TutorialStep>> _listTutorial;
    // A full-screen image that takes every touch while it is enabled.
    Engine::Ref<Engine::Ui::Image> _lockObj;

    static inline Engine::Ref<TutorialManager> instance;

    // The stored completion of step `id` (1 once done).
    static int GetTutorial(int id);
    static void SaveTutorial(int id);

    // Shows step `id` unless it is done, already open or missing.
    void SetTutorial(int id);
    // Closes step `id`: stores it as done, hides every step and resumes the level when the step
    // was on show over play. A done step is left alone.
    void HideAllTutorials(int id);

    // The step on show now, if any.
    TutorialStep* ShownStep() const;
    bool IsLocked() const;

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    TutorialStep* StepOf(int id) const;
    void SubscribeOnce(TutorialStep& step);
    void HideSteps();
    void Lock(bool locked);
    void Unlock() { Lock(false); }
    void ShowScreen(bool shown);

    Engine::Ref<TutorialStep> shown_;
    std::vector<Engine::Ref<TutorialStep>> subscribed_;
};
