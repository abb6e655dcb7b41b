#include "game/template/core/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Saturating.h"
#include "engine/media/SpriteLoader.h"
#include "engine/routine/Waits.h"
#include "engine/ui/System.h"
#include "game/gameplay/ui/UiBurst.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/ProgressUIManager.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/TYPELEVEL.h"
#include "game/template/core/Utils.h"
#include "game/template/progression/DataManager.h"
#include "game/template/screens/MenuGame.h"
#include "game/template/screens/UIMenuPause.h"
#include "game/template/screens/UIRewardHero.h"

namespace UISystems {

namespace {

using GroupRef = Engine::Ref<Engine::Ui::CanvasGroup>;

void Erase(std::vector<GroupRef>& list, const GroupRef& group) {
    std::erase_if(list, [&](const GroupRef& g) { return g == group; });
}

bool Holds(const std::vector<GroupRef>& list, const GroupRef& group) {
    return std::any_of(list.begin(), list.end(), [&](const GroupRef& g) { return g == group; });
}

// The interface sounds of the screen changes.
void PlaySound(std::string_view name) {
    if (Audio_Manager* audio = Audio_Manager::instance) {
        audio->play(name);
    }
}

}  // namespace

// --- creation and start-up -----------------------------------------------------------------------

void UIManager::OnCreate() {
    if (!instance) {
        instance = this;
    }
    live_ = []() -> UIManagerRequests* { return UIManager::Instance(); };
    // The screens' own controllers are taken from their canvas groups.
    if (MENUGAME) {
        MenuGameCtr = MENUGAME->Object().GetComponent<MenuGame>();
    }
    if (MENUPAUSE) {
        UIPauseCtr = MENUPAUSE->Object().GetComponent<UIMenuPause>();
    }
    if (REWARDITEM) {
        uIRewardHero = REWARDITEM->Object().GetComponent<UIRewardHero>();
    }
    if (GAME) {
        UIGameplayCtr = GAME->Object().GetComponent<UIGameCtr>();
    }
    if (LEVELCOMPLETE) {
        UILevelWin = LEVELCOMPLETE->Object().GetComponent<UILevelComplete>();
    }
    if (GAMEOVER) {
        UILevelLose = GAMEOVER->Object().GetComponent<UILevelComplete>();
    }
    coinsSubscription_ =
        TemplateSystems::DataManager::CoinsChanged().Add(Life(), [this] { UpdateCoins(); });
    UpdateCoins();
}

void UIManager::OnDestroyed() {
    TemplateSystems::DataManager::CoinsChanged().Remove(coinsSubscription_);
    RemoveDelegates();
}

void UIManager::OnStart() {
    canvases = {MENU,     MENUGAME, MENUPAUSE, GAME,    LEVELCOMPLETE,
                GAMEOVER, SETTINGS, NOTIBOX,   LOADING, REWARDITEM};
    ConfigureDelegates();
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    if (PlayerPrefsManager::GetLevel(TYPELEVEL::First) != 0 && isShowStart) {
        SetMenu();
        return;
    }
    // The very first launch goes straight into the stored chapter (and its tutorial).
    Engine::Log::Error("First");
    PlayerPrefsManager::SaveLevel(TYPELEVEL::First, 1);
    SetGame();
    onLoadGame.Invoke();
}

void UIManager::ConfigureDelegates() {
    // Every start-up configures them; a controller is never subscribed twice.
    RemoveDelegates();
    setMenuDelegate.Add(this, &UIManager::SetMenu);
    setGameDelegate.Add(this, &UIManager::SetGame);
    setLevelCompleteDelegate.Add(this, &UIManager::SetLevelComplete);
    setGameoverDelegate.Add(this, &UIManager::SetGameover);
    setSettingsDelegate.Add(this, &UIManager::SetSettings);
    updateProgressBarDelegate.Add(this, &UIManager::UpdateProgressBar);
}

void UIManager::RemoveDelegates() {
    setMenuDelegate.Remove(this, &UIManager::SetMenu);
    setGameDelegate.Remove(this, &UIManager::SetGame);
    setLevelCompleteDelegate.Remove(this, &UIManager::SetLevelComplete);
    setGameoverDelegate.Remove(this, &UIManager::SetGameover);
    setSettingsDelegate.Remove(this, &UIManager::SetSettings);
    updateProgressBarDelegate.Remove(this, &UIManager::UpdateProgressBar);
}

// --- screens -------------------------------------------------------------------------------------

void UIManager::ShowOnly(const GroupRef& group) {
    Utils::HideAllCGs(canvases, group.Get());
}

void UIManager::SetMenu() {
    onPauseGameSet.Invoke();
    Engine::Log::Info("SetMenu");
    canvasesShow.clear();
    gameState = GameState::MENU;
    ShowOnly(MENU);
    onMenuSet.Invoke();
}

void UIManager::SetMenuGame() {
    onPauseGameSet.Invoke();
    gameState = GameState::MENUGAME;
    ShowOnly(MENUGAME);
    onMenuGameSet.Invoke();
    // Only a level-up offers the cards: it gets its moment over them.
    Celebrate(nullptr, "sfx_ui_level_up");
}

void UIManager::SetMenuPause() {
    onPauseGameSet.Invoke();
    gameState = GameState::MENUPAUSE;
    ShowOnly(MENUPAUSE);
    onMenuPauseSet.Invoke();
    PlaySound("Click");
}

void UIManager::SetGame() {
    UpdateCoins();
    onResumeGame.Invoke();
    SwitchToGame();
    // Neither waits for a loading screen to end.
    onGameSet.Invoke();
    if (progressBar) {
        progressBar->SetValue(0);
    }
    if (levelText) {
        levelText->SetText("Level " + std::to_string(LevelShown()));
    }
}

int UIManager::LevelShown() {
    // The chapter the level flow plays, counted from 1; the older level key only when there is
    // no progression store.
    if (const TemplateSystems::DataManager* store = TemplateSystems::DataManager::Instance()) {
        return Engine::SaturatingAdd(store->GetLevel(), 1);
    }
    return Engine::SaturatingAdd(PlayerPrefsManager::GetLevel(), 1);
}

void UIManager::SwitchToGame() {
    const bool leavingAnEndScreen =
        gameState == GameState::LEVELCOMPLETE || gameState == GameState::GAMEOVER;
    if (timerLoading > 0 && leavingAnEndScreen) {
        SetLoading(timerLoading, [this] {
            gameState = GameState::GAME;
            ShowOnly(GAME);
        });
        return;
    }
    gameState = GameState::GAME;
    ShowOnly(GAME);
}

void UIManager::SetLevelComplete(int starsCount) {
    onPauseGameSet.Invoke();
    gameState = GameState::LEVELCOMPLETE;
    for (const auto& effect : effectCompletes) {
        if (effect) {
            effect->Play();
        }
    }
    ShowOnly(LEVELCOMPLETE);
    onLevelCompleteSet.Invoke(starsCount);
    PlaySound("Level_Complete");
    Celebrate(nullptr, "");
}

void UIManager::Celebrate(const Engine::Ui::Rectangle* at, std::string_view sound) {
    if (!sound.empty()) {
        PlaySound(sound);
    }
    Korvex::UiBurst* burst = celebration.Get();
    if (!burst) {
        return;
    }
    glm::vec2 from(0.0f, 300.0f);
    if (at) {
        Engine::Ui::System::UpdateLayout();
        const auto* layer = burst->Object().GetComponent<Engine::Ui::Rectangle>();
        from = at->CanvasBounds().Center() - layer->CanvasBounds().Center();
    }
    burst->Play(from);
}

void UIManager::CelebrateHere(const Engine::Ui::Rectangle* at, std::string_view sound) {
    if (UIManager* screens = instance.Get()) {
        screens->Celebrate(at, sound);
    } else if (!sound.empty()) {
        PlaySound(sound);
    }
}

void UIManager::SetGameover() {
    onPauseGameSet.Invoke();
    gameState = GameState::GAMEOVER;
    ShowOnly(GAMEOVER);
    onGameoverSet.Invoke();
    PlaySound("Game_Over");
}

void UIManager::SetRewardHero(const std::string& id) {
    gameState = GameState::REWARDITEM;
    ShowOnly(REWARDITEM);
    if (uIRewardHero) {
        uIRewardHero->ShowRewardHeroById(id);
    }
}

void UIManager::SetSettings() {
    // Opened from the pause screen, the settings go back to it: the player asked to be paused.
    settingsOverPause_ = gameState == GameState::MENUPAUSE ||
                         (gameState == GameState::SETTINGS && settingsOverPause_);
    gameState = GameState::SETTINGS;
    ShowOnly(SETTINGS);
    PlaySound("Click");
    onSettingsSet.Invoke();
}

void UIManager::SetSettingsOnMenu() {
    settingsOverPause_ = false;
    gameState = GameState::SETTINGS;
    Utils::EnableCG(MENU.Get(), true);
    Utils::EnableCG(SETTINGS.Get(), true);
    canvasesShow.push_back(MENU);
    canvasesShow.push_back(SETTINGS);
    PlaySound("Click");
    onSettingsSet.Invoke();
}

void UIManager::CloseSettings() {
    if (!canvasesShow.empty()) {
        Erase(canvasesShow, SETTINGS);
        if (Holds(canvasesShow, MENU)) {
            Erase(canvasesShow, MENU);
            SetMenu();
            return;
        }
    }
    // Not back into play under a player who had paused: to the pause screen, still paused.
    if (std::exchange(settingsOverPause_, false)) {
        SetMenuPause();
        return;
    }
    SetGame();
}

void UIManager::SetNotiBox() {
    gameState = GameState::NOTIBOX;
    Utils::EnableCG(NOTIBOX.Get(), true);
    canvasesShow.push_back(NOTIBOX);
    onNotiBoxSet.Invoke();
}

void UIManager::SetShop() {
    gameState = GameState::SHOP;
    if (shopManager) {
        shopManager->SetActive(true);
    }
    ShowOnly(nullptr);
}

void UIManager::CloseShop() {
    if (shopManager) {
        shopManager->SetActive(false);
    }
    SetMenu();
}

void UIManager::SetLoading(float timer, Action action) {
    gameState = GameState::LOADING;
    ShowOnly(LOADING);
    StartRoutine(WaitAction(timer, std::move(action)));
}

void UIManager::NextLevelButtonCallback() {
    PlaySound("Click");
    SetGame();
    // As for a retry, the level starts now.
    gameState = GameState::GAME;
    onNextLevelButtonPressed.Invoke();
}

void UIManager::RetryButtonCallback() {
    PlaySound("Click");
    SetGame();
    // Also while a loading screen still shows: the level starts now.
    gameState = GameState::GAME;
    onRetryButtonPressed.Invoke();
}

void UIManager::CloseMenu() {
    // A card taken or a resume pressed as the level ends (an enemy shot in flight ends it while
    // paused) must not bring back a play screen with no level in it: the end screen stays.
    if (gameState == GameState::GAMEOVER || gameState == GameState::LEVELCOMPLETE) {
        return;
    }
    SetGame();
    onResumeGame.Invoke();
}

void UIManager::SetTutorial(int id) {
    Engine::Log::Info("set tutorial id: " + std::to_string(id));
    onTotorial.Invoke(id);
}

void UIManager::CloseTutorial(int id) {
    onCloseTotorial.Invoke(id);
}

void UIManager::SetTutorialElement() {
    // Once asked, the step is showing (and ends as done), was done already, or is not taken in
    // this run: asking again on the next hit would change nothing but the log.
    if (elementTutorialAsked_) {
        return;
    }
    elementTutorialAsked_ = true;
    SetTutorial(9);
}

void UIManager::CloseTutorialElement() {
    CloseTutorial(9);
}

void UIManager::UpdateProgressBar(float value) {
    if (progressBar) {
        progressBar->SetValue(value);
    }
}

void UIManager::InitProgressBarNot(int count) {
    if (progressNot) {
        progressNot->SetupProgress(count);
    }
}

void UIManager::UpdateProgressBarNot(int index) {
    if (progressNot) {
        progressNot->UpdateProgress(index);
    }
}

// --- what the gameplay asks the screens to show ------------------------------------------------

void UIManager::ShowPauseSummary(const std::vector<std::string>& idHeros,
                                 const std::vector<std::string>& idSkills) {
    if (UIMenuPause* pause = UIPauseCtr.Get()) {
        pause->ShowUI(idHeros, idSkills);
    }
}

std::string UIManager::SurvivalTime() const {
    return UILevelComplete::HudSurvivalTime();
}

void UIManager::ShowLevelWin(const std::string& area, int seconds, const std::string& clearTime,
                             int gold,
                             const std::vector<TemplateSystems::EquipmentInfData>& rewards) {
    if (UILevelComplete* win = UILevelWin.Get()) {
        win->SetInfo(area, seconds, clearTime);
        win->SetupReward(gold, &rewards);
    }
}

void UIManager::ShowLevelLose(const std::string& area, int seconds, int gold) {
    if (UILevelComplete* lose = UILevelLose.Get()) {
        lose->SetInfo(area, seconds);
        lose->SetupReward(gold, nullptr);
    }
}

// --- coins and waits -----------------------------------------------------------------------------

void UIManager::UpdateCoins() {
    const std::string text = Korvex::GroupedText(TemplateSystems::DataManager::COINS);
    for (const auto& label : coinsTexts) {
        if (label) {
            label->SetText(text);
        }
    }
}

void UIManager::AddCoins(int amount) {
    // The store changes the balance, tells every controller's labels and stores it.
    TemplateSystems::DataManager::AddCoins(amount);
}

void UIManager::CallWaitAction(float timer, Action action) {
    if (!instance) {
        Engine::Log::Warning("[UIManager] No screen controller to wait on");
        return;
    }
    instance->StartRoutine(WaitAction(timer, std::move(action)));
}

Engine::Routine UIManager::WaitAction(float timer, Action action) {
    co_await Engine::WaitSeconds(timer);
    if (action) {
        action();
    }
}

// --- icons ---------------------------------------------------------------------------------------

Engine::Task<> UIManager::LoadIcon(const std::string& id, Engine::Ref<Engine::Ui::Image> image) {
    return LoadSpriteInto("icons/" + id + ".png", image.Get());
}

Engine::Task<> UIManager::LoadIconEquipments(const std::string& id,
                                             Engine::Ref<Engine::Ui::Image> image) {
    if (!image) {
        return {};
    }
    return LoadSpriteInto("equipments/" + TemplateSystems::DataManager::GetImageID(id) + ".png",
                          image.Get());
}

Engine::Task<> UIManager::LoadSpriteInto(std::string address, Engine::Ui::Image* target) {
    // A plain pointer, made a Ref in the first step (which runs within the call): the browser's
    // compiler drops a reference too many from a coroutine's by-value Ref parameter.
    const Engine::Ref<Engine::Ui::Image> image(target);
    if (!image) {
        co_return;
    }
    const Engine::SpriteRef sprite = co_await Engine::SpriteLoader::Load(address);
    // The image may have gone while the load ran (a cell scrolled away, a screen rebuilt).
    if (image) {
        ShowLoadedIcon(*image, sprite, address);
    }
}

void UIManager::ShowLoadedIcon(Engine::Ui::Image& image, const Engine::SpriteRef& sprite,
                               const std::string& address) {
    if (sprite) {
        image.SetSprite(sprite->Name());
        image.Object().SetActive(true);
        return;
    }
    Engine::Log::Error("Failed to load icon at " + address);
    image.Object().SetActive(false);
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("UISystems::UIManager", Engine::ProcessReset::Stage::Users, [] {
    UIManager::gameState = GameState::MENU;
    UIManager::isInitialized = false;
    UIManager::instance.Reset();
    for (Engine::Event<>* event :
         {&UIManager::onPauseGameSet, &UIManager::onResumeGame, &UIManager::onMenuSet,
          &UIManager::onMenuGameSet, &UIManager::onMenuPauseSet, &UIManager::onGameSet,
          &UIManager::onGameoverSet, &UIManager::onSettingsSet, &UIManager::onNotiBoxSet,
          &UIManager::onRetryButtonPressed, &UIManager::onNextLevelButtonPressed,
          &UIManager::onLoadGame, &UIManager::setMenuDelegate, &UIManager::setGameDelegate,
          &UIManager::setGameoverDelegate, &UIManager::setSettingsDelegate}) {
        event->Clear();
    }
    for (Engine::Event<int>* event :
         {&UIManager::onLevelCompleteSet, &UIManager::onTotorial, &UIManager::onCloseTotorial,
          &UIManager::setLevelCompleteDelegate}) {
        event->Clear();
    }
    UIManager::updateProgressBarDelegate.Clear();
});

}  // namespace

}  // namespace UISystems
