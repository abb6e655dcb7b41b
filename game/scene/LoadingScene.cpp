/*
 * Builds what the loading scene consists of: the initialiser with its modules and system canvas,
 * the global services such as sound and vibration, and the loading screen itself. The builders
 * only create objects and fill in their fields; the components do the work later.
 * LoadingSceneManager is given the name of the game scene as its target, along with the images,
 * title and bar it works on. The game content must be in place beforehand, because the sound table
 * is read from it during the build.
 */
#include "game/scene/LoadingScene.h"

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/common/HapticFeedbackController.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/extra_components/initialiser/FloatingMessage.h"
#include "game/gameplay/extra_components/initialiser/FloatingMessageInitModule.h"
#include "game/gameplay/extra_components/initialiser/Initialiser.h"
#include "game/gameplay/extra_components/initialiser/PrefsInitModule.h"
#include "game/gameplay/extra_components/tween/TweenInitModule.h"
#include "game/scene/GameScene.h"
#include "game/scene/UiParts.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/Global.h"
#include "game/template/core/LoadingSceneManager.h"
#include "game/template/core/Vibration_Manager.h"

namespace Lanehold {

namespace {

using Engine::Ui::Image;
using Engine::Ui::Label;

constexpr glm::vec4 kNightBlue{0.106f, 0.141f, 0.200f, 1.0f};  // #1B2433
constexpr glm::vec4 kGold{0.961f, 0.773f, 0.259f, 1.0f};       // #F5C542
constexpr glm::vec4 kAmber{0.949f, 0.639f, 0.227f, 1.0f};      // #F2A33A
// The three elements a first chapter meets, as the loading screen's emblems.

// The system message panel: a slate strip near the top with one line of text.
std::shared_ptr<const Engine::ObjectTemplate> SystemMessageTemplate() {
    // The template holds a recipe, not an object: the lambda runs for a root when the template is
    // instantiated, so it captures nothing from this function.
    return std::make_shared<const Engine::ObjectTemplate>(
        "System Message", [](Engine::SceneObject& root) {
            auto& rect = root.AddComponent<Engine::Ui::Rectangle>();
            // Anchored to the middle of the top edge, so the strip keeps its distance of 120 units
            // from the top on a canvas of any height.
            rect.Place({0.5f, 1.0f}, {0.0f, -120.0f}, {900.0f, 120.0f});
            root.AddComponent<Engine::Ui::CanvasGroup>();
            auto& panel = Engine::Ui::Create<Image>("Panel", root.GetTransform());
            panel.SetSprite("ui/panel.png");
            panel.SetSliced(glm::vec4(30.0f), 0.8f);
            // The panel is only a backdrop and lets touches through to what lies under it.
            panel.SetCatchesTouches(false);
            panel.Rect()->Stretch();
            Label& text = UiParts::AddLabel("Text", panel, "", 44, {0.5f, 0.5f}, {0.0f, 0.0f},
                                            {860.0f, 100.0f});
            text.SetAlignment(Engine::Ui::Align::Center);
            // Added last, when the canvas group, the panel and the label are already there.
            root.AddComponent<Korvex::FloatingMessage>();
        });
}

// The system canvas is a child of the initialiser's object, so system messages have a canvas apart
// from the loading screen's and belong to the initialiser.
void BuildInitialiser(Engine::World& world) {
    Engine::SceneObject& object = world.CreateObject("[INITIALISER]");
    Engine::Ui::Canvas& systemCanvas =
        Engine::Ui::CreateCanvas(world, "System Canvas", LoadingScene::kSystemSortOrder,
                                 Engine::Ui::CanvasMode::Screen, &object.GetTransform());

    // The settings are made in code and shared with the initialiser, which keeps them alive after
    // this function returns. The tween module goes into the core list, the message and preference
    // modules into the other.
    auto settings = std::make_shared<Korvex::ProjectInitSettings>();
    settings->coreModules.push_back(std::make_shared<Korvex::DGTween::TweenInitModule>());
    auto message = std::make_shared<Korvex::FloatingMessageInitModule>();
    // The module gets the template, not a finished panel.
    message->canvas = SystemMessageTemplate();
    settings->initModules.push_back(message);
    auto prefs = std::make_shared<Korvex::PrefsInitModule>();
    prefs->prefsSettings = std::make_shared<Korvex::PrefsSettings>();
    // The one preference declared here, with false as its value.
    prefs->prefsSettings->settings.push_back({"showFrameRate", false});
    settings->initModules.push_back(prefs);

    auto& initialiser = object.AddComponent<Korvex::Initialiser>();
    initialiser.initSettings = settings;
    initialiser.systemCanvas = &systemCanvas;
    // The frame rate follows the display (a phone's 90 or 120 Hz screen gets its own rate).
    initialiser.screenSettings.setFrameRateAutomatically = true;
}

// The pieces the manager needs later are handed to it as they are made; a new piece that should
// fade or change with the screen has to be handed over too.
void BuildLoadingScreen(Engine::World& world) {
    Engine::Ui::Canvas& canvas =
        Engine::Ui::CreateCanvas(world, "[LOADING]", LoadingScene::kLoadingSortOrder);
    auto& manager = canvas.Object().AddComponent<LoadingSceneManager>();
    manager.targetScene = GameScene::kName;
    manager.canvasScaler = &canvas;

    auto& background = Engine::Ui::Create<Image>("Background", canvas);
    background.Rect()->Stretch();
    background.SetColor(kNightBlue);
    manager.backgroundImage = &background;

    // Three of the elements, each by its own icon (they fade with the screen).
    static constexpr const char* kEmblemIcons[] = {
        "icons/element/Fire.png", "icons/element/Ice.png", "icons/element/Electric.png"};
    // The count and the i - 1 below both assume three icons. The offsets come out as -190, 0 and
    // 190, which centres the row and leaves gaps of 40 between images 150 wide. A fourth icon
    // would need both changed.
    for (int i = 0; i < 3; ++i) {
        auto& emblem = Engine::Ui::Create<Image>("Emblem", canvas);
        emblem.SetSprite(kEmblemIcons[i]);
        emblem.SetPreserveAspect(true);
        emblem.SetCatchesTouches(false);
        emblem.Rect()->Place({0.5f, 0.5f}, {static_cast<float>(i - 1) * 190.0f, 320.0f},
                             {150.0f, 150.0f});
        manager.iconImages.emplace_back(&emblem);
    }
    Label& title = UiParts::AddLabel("Title", canvas, "LANEHOLD", 132, {0.5f, 0.5f}, {0.0f, 90.0f},
                                     {1000.0f, 180.0f});
    title.SetBold(true);
    title.SetColor(kGold);
    title.SetAlignment(Engine::Ui::Align::Center);
    manager.textLoading = &title;

    // The bar on a rounded panel, like every other screen's pieces.
    Image& loadingPanel =
        UiParts::AddPanel("Loading", canvas, {0.5f, 0.5f}, {0.0f, -520.0f}, {880.0f, 230.0f});
    loadingPanel.SetCatchesTouches(false);
    // The caption and the bar are placed from the middle of the panel, so moving the panel takes
    // them along. The caption covers 25 to 95 above the middle and the bar 10 to 58 below it,
    // within the panel's half height of 115.
    Engine::Ui::Rectangle& loading = *loadingPanel.Rect();
    Label& caption = UiParts::AddLabel("Caption", loading, "Loading...", 44, {0.5f, 0.5f},
                                       {0.0f, 60.0f}, {800.0f, 70.0f});
    caption.SetAlignment(Engine::Ui::Align::Center);
    Engine::Ui::Slider& bar = UiParts::AddBar("Progress Bar", loading, {0.5f, 0.5f}, {0.0f, -34.0f},
                                              {760.0f, 48.0f}, kAmber);
    manager.progressBar = &bar;
    // The manager gets the panel's object, which holds the caption and the bar, so it can treat
    // the three as one.
    manager.loadingObject = &loading.Object();
}

}  // namespace

void LoadingScene::BuildServices(Engine::World& world) {
    // One build: the components are created with their fields set.
    world.BeginBuild();
    // The services share one object, so they live and go together, and the pointer from Global to
    // the audio manager stays within it.
    Engine::SceneObject& object = world.CreateObject("[GLOBAL]");
    auto& global = object.AddComponent<Global>();
    auto& audio = object.AddComponent<Audio_Manager>();
    // A reference into the current content, used just while the fields are filled.
    const SoundsTable& table = Korvex::GameContent::Current().soundsTable;
    audio.sounds = table.sounds;
    audio.playStartRandom = table.playStartRandom;
    global.audio_Manager = &audio;
    object.AddComponent<Vibration_Manager>();
    object.AddComponent<Korvex::HapticFeedbackController>();
    world.EndBuild();
}

void LoadingScene::Build(Engine::World& world) {
    // In this order: the initialiser's creation comes first in the whole process.
    BuildInitialiser(world);
    BuildServices(world);
    BuildLoadingScreen(world);
}

}  // namespace Lanehold
