#include "game/template/core/LoadingSceneManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/World.h"
#include "engine/io/SceneLoader.h"
#include "engine/routine/Waits.h"
#include "engine/ui/tween/Tweens.h"

namespace {

// The real progress fills the bar's first half. A quick load then fills on to 0.95 with the
// time since the start, reaching it kSettleSeconds before the minimum loading time, and stands
// there until the scene activates: the bar is paced on time, not on frames, so a launch whose
// first frames are slow is not made longer by them.
constexpr float kRealProgressShare = 0.5f;
constexpr float kPacedEnd = 0.95f;
constexpr double kSettleSeconds = 0.3;

}  // namespace

void LoadingSceneManager::OnCreate() {
    if (instance && instance != this) {
        Engine::Log::Warning("[Loading] A second loading screen (\"" + Object().Name() +
                             "\") is removed; the first one loads \"" + targetScene + "\"");
        Object().GetWorld().Destroy(Object());
        if (!instance->loading_) {
            instance->targetScene = targetScene;
            instance->LoadScene();
        }
        return;
    }
    instance = this;
}

void LoadingSceneManager::OnDestroyed() {
    if (instance == this) {
        instance = nullptr;
    }
}

void LoadingSceneManager::OnFirstActive() {
    if (instance != this) {
        return;
    }
    Object().GetWorld().KeepAcrossLoads(Object());
    LoadScene();
}

void LoadingSceneManager::LoadScene() {
    if (loading_) {
        Engine::Log::Warning("[Loading] A load is running already; \"" + targetScene +
                             "\" is not loaded a second time");
        return;
    }
    StartRoutine(LoadSceneAsync(targetScene));
}

bool LoadingSceneManager::Refuses(const std::string& sceneName) const {
    if (sceneName.empty()) {
        Engine::Log::Error("Target scene name is empty or null!");
        return true;
    }
    if (!Engine::SceneLoader::Has(sceneName)) {
        Engine::Log::Error("Target scene \"" + sceneName + "\" is not a scene of the game!");
        return true;
    }
    return false;
}

float LoadingSceneManager::Bar() const {
    return progressBar ? progressBar->Value() : 0.0f;
}

void LoadingSceneManager::SetBar(float value) {
    if (progressBar) {
        progressBar->SetValue(value);
    }
}

Engine::Routine LoadingSceneManager::LoadSceneAsync(std::string sceneName) {
    if (Refuses(sceneName)) {
        co_return;
    }
    loading_ = true;
    Reveal();
    const double start = Engine::Clock::TimeExact();
    co_await Engine::NextFrame();

    std::shared_ptr<Engine::SceneLoadOperation> load = Engine::SceneLoader::LoadAsync(sceneName);
    load->allowSceneActivation = false;
    if (!progressBar) {
        co_await Engine::WaitSeconds(0.3);
    } else {
        progressBar->Object().SetActive(true);
        while (load->progress < kReadyProgress) {
            SetBar(std::clamp(load->progress / kReadyProgress, 0.0f, 1.0f) * kRealProgressShare);
            co_await Engine::NextFrame();
        }
        const double paced = kMinimumLoadingTime - kSettleSeconds;
        if (Engine::Clock::TimeExact() - start >= kMinimumLoadingTime) {
            // A slow load has been watched long enough: straight to full.
            co_await Engine::WaitSeconds(kSettleSeconds);
        } else {
            for (double t = Engine::Clock::TimeExact() - start; progressBar && t < paced;
                 t = Engine::Clock::TimeExact() - start) {
                SetBar(std::max(Bar(), kPacedEnd * static_cast<float>(t / paced)));
                co_await Engine::NextFrame();
            }
            SetBar(kPacedEnd);
            const double left = kMinimumLoadingTime - (Engine::Clock::TimeExact() - start);
            co_await Engine::WaitSeconds(std::max(left, 0.0));
        }
    }

    SetBar(1.0f);
    load->allowSceneActivation = true;
    if (loadingObject) {
        loadingObject->SetActive(false);
    }
    FadeOut();
    loading_ = false;
}

std::vector<Engine::Ui::Visual*> LoadingSceneManager::FadedParts() const {
    std::vector<Engine::Ui::Visual*> parts;
    if (backgroundImage) {
        parts.push_back(backgroundImage.Get());
    }
    if (textLoading) {
        parts.push_back(textLoading.Get());
    }
    for (const auto& icon : iconImages) {
        if (icon) {
            parts.push_back(icon.Get());
        }
    }
    return parts;
}

void LoadingSceneManager::Reveal() {
    for (Engine::Ui::Visual* part : FadedParts()) {
        Engine::Ui::Tweens::Kill(*part);
        part->SetAlpha(1.0f);
        part->Object().SetActive(true);
    }
    // While it loads, the screen covers the scene going away and takes its touches.
    if (backgroundImage) {
        backgroundImage->SetCatchesTouches(true);
    }
    if (loadingObject) {
        loadingObject->SetActive(true);
    }
    SetBar(0.0f);
}

void LoadingSceneManager::FadeOut() {
    for (Engine::Ui::Visual* part : FadedParts()) {
        // Faded out, a part is only in the way: it takes no touches from now on, and goes
        // once it is clear, so the screen under it can be played.
        part->SetCatchesTouches(false);
        Engine::Ref<Engine::Ui::Visual> ref(part);
        Engine::Ui::Tweens::Fade(*part, 0.0f, kFadeSeconds).OnDone([ref] {
            if (ref) {
                ref->Object().SetActive(false);
            }
        });
    }
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("LoadingSceneManager", Engine::ProcessReset::Stage::Users,
                                  [] { LoadingSceneManager::instance = nullptr; });

}  // namespace
