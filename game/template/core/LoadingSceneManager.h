#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

// The loading screen of the loading scene: loads the game scene in the background behind a
// progress bar that never fills faster than a fixed pace, lets it activate, and fades itself
// out over it. It lives on for the whole process; there is only ever one.
class LoadingSceneManager : public Engine::Component {
  public:
    static constexpr float kMinimumLoadingTime = 2.0f;  // seconds
    // The load progress at which the scene waits for its activation.
    static constexpr float kReadyProgress = 0.9f;
    static constexpr float kFadeSeconds = 1.0f;

    std::string targetScene;
    Engine::Ref<Engine::Ui::Image> backgroundImage;
    std::vector<Engine::Ref<Engine::Ui::Image>> iconImages;
    Engine::Ref<Engine::Ui::Label> textLoading;
    // The bar and its caption, hidden at once when the scene activates.
    Engine::Ref<Engine::SceneObject> loadingObject;
    Engine::Ref<Engine::Ui::Canvas> canvasScaler;
    Engine::Ref<Engine::Ui::Slider> progressBar;

    // The one loading screen.
    static inline LoadingSceneManager* instance = nullptr;

    // Loads `targetScene` unless a load runs already.
    void LoadScene();
    // Loads `sceneName` behind the bar and fades the screen out once it is active. An empty or
    // unknown name is logged and nothing is loaded.
    Engine::Routine LoadSceneAsync(std::string sceneName);
    bool IsLoading() const { return loading_; }

  protected:
    // A second loading screen (the loading scene entered again) removes itself and hands its
    // scene to the one there is, which shows itself again and loads it.
    void OnCreate() override;
    void OnFirstActive() override;
    // The load's routine ends with the object: a later LoadScene may start again.
    void OnDisabled() override { loading_ = false; }
    void OnDestroyed() override;

  private:
    bool Refuses(const std::string& sceneName) const;
    float Bar() const;
    void SetBar(float value);
    // The parts a load shows, back after an earlier load faded them.
    void Reveal();
    std::vector<Engine::Ui::Visual*> FadedParts() const;
    void FadeOut();

    bool loading_ = false;
};
