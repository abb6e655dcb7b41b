#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/ui/UILevelComplete.h"
#include "game/template/core/GameState.h"
#include "game/template/core/UIManagerNotifications.h"
#include "game/template/core/UIManagerRequests.h"
#include "game/template/screens/UIGameCtr.h"

class ProgressUIManager;
class MenuGame;
class UIMenuPause;
class UIRewardHero;

namespace Korvex {
class UiBurst;
}

namespace UISystems {

// The one screen controller of the game scene. Every screen is a canvas group under it; it
// shows one full screen at a time (with a fade), keeps the overlays stacked over it, records
// the current screen in `gameState` and raises the notifications the gameplay and the screens
// subscribe to. It holds no gameplay: starting, pausing and resuming a level happen in the
// subscribers.
class UIManager : public Engine::Component,
                  public UIManagerNotifications,
                  public UIManagerRequests {
  public:
    using GameState = UISystems::GameState;
    using Action = std::function<void()>;

    // --- class-wide state (outlives a reload of the scene) -----------------------------------
    // The current screen, the notifications and the delegate hooks: UIManagerNotifications.
    // The live controller: the first one created while none is alive.
    static inline Engine::Ref<UIManager> instance;
    // How the rest of the game reaches it, like every other single instance: none when there
    // is no live controller.
    static UIManager* Instance() { return instance.Get(); }
    // Set by the first OnStart of the process: the start-up decision runs once.
    static inline bool isInitialized = false;

    // --- scene references ----------------------------------------------------------------------
    Engine::Ref<Engine::Ui::CanvasGroup> MENU;
    Engine::Ref<Engine::Ui::CanvasGroup> REWARDITEM;
    Engine::Ref<Engine::Ui::CanvasGroup> MENUGAME;
    Engine::Ref<Engine::Ui::CanvasGroup> MENUPAUSE;
    Engine::Ref<Engine::Ui::CanvasGroup> GAME;
    Engine::Ref<Engine::Ui::CanvasGroup> LEVELCOMPLETE;
    Engine::Ref<Engine::Ui::CanvasGroup> GAMEOVER;
    Engine::Ref<Engine::Ui::CanvasGroup> SETTINGS;
    Engine::Ref<Engine::Ui::CanvasGroup> NOTIBOX;
    Engine::Ref<Engine::Ui::CanvasGroup> TUTORIAL;
    Engine::Ref<Engine::Ui::CanvasGroup> LOADING;
    // The shop panel, shown by activating its object. Until the shop's own controller exists
    // this is the panel's object itself.
    Engine::Ref<Engine::SceneObject> shopManager;
    // The ten full screens, in a fixed order (built by OnStart).
    std::vector<Engine::Ref<Engine::Ui::CanvasGroup>> canvases;
    // The overlays stacked now.
    std::vector<Engine::Ref<Engine::Ui::CanvasGroup>> canvasesShow;
    std::vector<Engine::Ref<Engine::Ui::Label>> coinsTexts;
    // False sends every start-up straight into a level.
    bool isShowStart = true;
    Engine::Ref<Engine::Ui::Slider> progressBar;
    Engine::Ref<Engine::Ui::Label> levelText;
    // The node strip (the element guide's pages).
    Engine::Ref<ProgressUIManager> progressNot;
    // Seconds of the loading screen between a finished level and the next; 0 or less: none.
    float timerLoading = 0;
    std::vector<Engine::Ref<Engine::ParticleSystem>> effectCompletes;
    // Bits thrown over every screen for a moment worth celebrating (a level-up, a merge, a
    // purchase, a win).
    Engine::Ref<Korvex::UiBurst> celebration;
    // Found at creation on the GAME screen: the HUD.
    Engine::Ref<UIGameCtr> UIGameplayCtr;
    // Found at creation on the LEVELCOMPLETE and GAMEOVER screens.
    Engine::Ref<UILevelComplete> UILevelWin;
    Engine::Ref<UILevelComplete> UILevelLose;
    // Found at creation on MENUGAME, MENUPAUSE and REWARDITEM.
    Engine::Ref<MenuGame> MenuGameCtr;
    Engine::Ref<UIMenuPause> UIPauseCtr;
    Engine::Ref<UIRewardHero> uIRewardHero;

    // --- screen operations ---------------------------------------------------------------------
    void SetMenu();
    void SetMenuGame() override;
    void SetMenuPause();
    void SetGame();
    void SetLevelComplete(int starsCount) override;
    void SetGameover() override;
    void SetRewardHero(const std::string& id);
    void SetSettings();
    void SetSettingsOnMenu();
    void CloseSettings();
    void SetNotiBox();
    void SetShop();
    void CloseShop();
    void SetLoading(float timer, Action action);
    void NextLevelButtonCallback();
    void RetryButtonCallback();
    void CloseMenu();
    // A burst from `at` (from the screen's middle without one) and the sound of the moment
    // (none when empty).
    void Celebrate(const Engine::Ui::Rectangle* at, std::string_view sound);
    // The same through the live screen controller, when there is one.
    static void CelebrateHere(const Engine::Ui::Rectangle* at, std::string_view sound);
    void SetTutorial(int id) override;
    void CloseTutorial(int id) override;
    void SetTutorialElement() override;
    void CloseTutorialElement();
    void UpdateProgressBar(float value);
    // The gameplay's requests for the pause summary and the end panels, forwarded to the screens
    // found at creation (when there are none, nothing is shown).
    void ShowPauseSummary(const std::vector<std::string>& idHeros,
                          const std::vector<std::string>& idSkills) override;
    std::string SurvivalTime() const override;
    void ShowLevelWin(const std::string& area, int seconds, const std::string& clearTime, int gold,
                      const std::vector<TemplateSystems::EquipmentInfData>& rewards) override;
    void ShowLevelLose(const std::string& area, int seconds, int gold) override;
    // Forwarded to the node strip, when there is one.
    void InitProgressBarNot(int count);
    void UpdateProgressBarNot(int index);

    // Writes the coin balance into every coin label.
    void UpdateCoins();
    // Adds to the coin balance (negative to spend), refreshes the labels and stores it.
    static void AddCoins(int amount);
    // Runs `action` after `timer` seconds of game time, on the live controller's object.
    static void CallWaitAction(float timer, Action action);
    static Engine::Routine WaitAction(float timer, Action action);

    // Fire-and-forget icon loads: the image shows the sprite of "icons/<id>.png" (of
    // "equipments/<image id of the item>.png") once loaded, or is hidden when the load fails.
    // An image destroyed meanwhile is left alone.
    Engine::Task<> LoadIcon(const std::string& id, Engine::Ref<Engine::Ui::Image> image);
    Engine::Task<> LoadIconEquipments(const std::string& id, Engine::Ref<Engine::Ui::Image> image);
    // The end of every icon load: the image shows the loaded sprite, or is hidden with an error
    // naming the address when the load failed.
    static void ShowLoadedIcon(Engine::Ui::Image& image, const Engine::SpriteRef& sprite,
                               const std::string& address);

    // The start-up entry, called once the level flow has subscribed.
    void OnStart() override;
    void ConfigureDelegates();

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    void ShowOnly(const Engine::Ref<Engine::Ui::CanvasGroup>& group);
    void SwitchToGame();
    // The number in the game screen's level caption.
    static int LevelShown();
    void RemoveDelegates();
    static Engine::Task<> LoadSpriteInto(std::string address, Engine::Ui::Image* target);

    Engine::Event<>::Subscription coinsSubscription_ = 0;
    // Every hit on an elemental enemy asks for the element step; the first ask decides.
    bool elementTutorialAsked_ = false;
    // The settings were opened from the pause screen, and go back to it.
    bool settingsOverPause_ = false;
};

}  // namespace UISystems
