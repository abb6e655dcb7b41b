/*
 * Checks how an Initialiser starts the game's services: it runs the core modules, then the init
 * modules, publishes itself through static members and applies the screen settings. A fixture
 * builds initialisers inside a world and hands them modules that write their names to a shared
 * journal, so both order and repeats can be read back afterwards. The initialised flag, the
 * published settings and the display values are static, so one initialiser's work is visible to
 * the next within a test. The last test swaps the journal modules for real ones and looks for the
 * objects, log lines and saved values they leave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Label.h"
#include "game/gameplay/extra_components/initialiser/FloatingMessage.h"
#include "game/gameplay/extra_components/initialiser/FloatingMessageInitModule.h"
#include "game/gameplay/extra_components/initialiser/Initialiser.h"
#include "game/gameplay/extra_components/initialiser/PrefsInitModule.h"
#include "game/gameplay/extra_components/initialiser/TemplatesInitModule.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/tween/TweenInitModule.h"

namespace Korvex {
namespace {

using Engine::Ui::Display;

// A module that notes each time it creates its service.
struct CountingModule : InitModule {
    // The journal is held by reference, so it has to outlive the modules. The shared settings
    // object can keep them alive after Make returns, which is why the vector belongs to the
    // fixture.
    CountingModule(std::vector<std::string>& journal, std::string name) : journal_(journal) {
        moduleName = std::move(name);
    }
    // The method is const, yet it can still append, because the reference member leads to a vector
    // outside the module.
    void CreateComponent(Initialiser&) const override { journal_.push_back(moduleName); }
    std::vector<std::string>& journal_;
};
// Adds no behaviour. It exists to have a distinct type, so that the lookup by module type can be
// checked on a class and on one derived from it.
struct OtherModule : CountingModule {
    using CountingModule::CountingModule;
};

// Supplies a world, the journal and a builder for initialisers that are ready to run.
struct InitialiserFixture : ProcessTest {
    std::shared_ptr<ProjectInitSettings> Settings() {
        auto settings = std::make_shared<ProjectInitSettings>();
        // One core module and one init module with different names make the journal show which
        // list ran first.
        settings->coreModules.push_back(std::make_shared<CountingModule>(journal, "core"));
        settings->initModules.push_back(nullptr);  // an empty slot is passed over
        settings->initModules.push_back(std::make_shared<OtherModule>(journal, "other"));
        return settings;
    }
    // The settings and the canvas are assigned after AddComponent, so the whole setup sits between
    // BeginBuild and EndBuild. The modules have run by the time this returns, and they need both
    // fields, so the assignments must stay ahead of EndBuild.
    Initialiser& Make(const char* name) {
        world.BeginBuild();
        Engine::SceneObject& object = world.CreateObject(name);
        auto& initialiser = object.AddComponent<Initialiser>();
        initialiser.initSettings = Settings();
        initialiser.systemCanvas = &Engine::Ui::CreateCanvas(
            world, "System Canvas", 200, Engine::Ui::CanvasMode::Screen, &object.GetTransform());
        world.EndBuild();
        return initialiser;
    }
    Engine::World world;
    std::vector<std::string> journal;
};

TEST_F(InitialiserFixture, TheFirstRunsTheCoreThenTheInitModulesOnceAndPublishesItself) {
    Initialiser& first = Make("Initialiser");
    // The null slot between the two modules leaves no entry and does not stop the one after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"core", "other"}));
    EXPECT_TRUE(Initialiser::IsInititalized);
    EXPECT_EQ(Initialiser::InitSettings, first.initSettings);
    EXPECT_EQ(Initialiser::SystemCanvas.Get(), first.systemCanvas.Get());
    EXPECT_EQ(Initialiser::InitialiserGameObject.Get(), &first.Object());
    EXPECT_TRUE(first.Object().KeptAcrossLoads());
    EXPECT_TRUE(Initialiser::IsModuleInitialised<CountingModule>());
    EXPECT_TRUE(Initialiser::IsModuleInitialised<OtherModule>()) << "exactly its own type";
    // A module type that was not in the settings reports false, so the two checks above are not
    // true for just any type.
    EXPECT_FALSE(Initialiser::IsModuleInitialised<PrefsInitModule>());

    Make("Again");
    // The journal is shared by both calls to Make, so a second run of the modules would bring it
    // to four entries.
    EXPECT_EQ(journal.size(), 2u) << "a second initialiser creates nothing";
}

TEST_F(InitialiserFixture, OnlyTheInitialiserThatRanTheModulesClearsTheFlagWhenItGoes) {
    Initialiser& first = Make("Initialiser");
    Initialiser& second = Make("Loading Scene Again");
    world.Destroy(second.Object());
    // The flag is read only after the flush, since Destroy alone may leave the object waiting.
    world.FlushDestroys();
    EXPECT_TRUE(Initialiser::IsInititalized) << "the modules must not be created twice";
    Make("Third");
    // The first initialiser still lives here, so a third one finds the flag set and adds nothing
    // to the journal.
    EXPECT_EQ(journal.size(), 2u);
    world.Destroy(first.Object());
    world.FlushDestroys();
    EXPECT_FALSE(Initialiser::IsInititalized);
}

TEST_F(InitialiserFixture, EveryInitialiserAppliesTheScreenSettings) {
    // 60000/1001 is about 59.94 Hz, a rate that tells the two modes apart: the default target is
    // 60, while following the display gives 59.
    Display::SetRefresh({60000, 1001});
    Initialiser& first = Make("Initialiser");
    EXPECT_EQ(Display::TargetFrameRate(), 60);
    EXPECT_EQ(Display::SleepTimeout(), Display::kNeverSleep);
    world.BeginBuild();
    // This one gets neither settings nor a canvas, which shows that the screen settings are
    // applied even by an initialiser that has no modules to run.
    auto& second = world.CreateObject("Second").AddComponent<Initialiser>();
    second.screenSettings.setFrameRateAutomatically = true;
    world.EndBuild();
    EXPECT_EQ(Display::TargetFrameRate(), 59);
    (void)first;
}

// Calls ScreenSettings directly, without a world or an initialiser, and reads the result from the
// static Display.
TEST(ScreenSettings, TheTargetFollowsTheDisplayOnlyWhenAskedAndKnown) {
    struct Case {
        bool automatic;
        Engine::Ui::RefreshRate refresh;
        AllowedFrameRates defaultRate;
        int target;
    };
    // The fraction is cut, not rounded: 60000/1001 gives 59. A zero denominator means the rate is
    // unknown, so {60, 0} falls back to the default of 30 even though its numerator looks usable.
    // With automatic off, a 144 Hz display is ignored in favour of the default.
    const Case cases[] = {
        {true, {60000, 1001}, AllowedFrameRates::Rate60, 59},
        {true, {120, 1}, AllowedFrameRates::Rate60, 120},
        {true, {0, 0}, AllowedFrameRates::Rate90, 90},
        {true, {60, 0}, AllowedFrameRates::Rate30, 30},
        {false, {144, 1}, AllowedFrameRates::Rate120, 120},
    };
    for (const Case& c : cases) {
        Display::SetRefresh(c.refresh);
        ScreenSettings settings;
        settings.setFrameRateAutomatically = c.automatic;
        settings.defaultFrameRate = c.defaultRate;
        // An ordinary number of seconds is passed through unchanged, unlike the never-sleep value
        // that the default settings produce.
        settings.sleepTimeout = 30;
        settings.Initialise();
        EXPECT_EQ(Display::TargetFrameRate(), c.target)
            << c.refresh.numerator << "/" << c.refresh.denominator;
        EXPECT_EQ(Display::SleepTimeout(), 30);
    }
    // Display keeps its values in static state, so they are put back for whatever runs next in the
    // process.
    Display::Reset();
}

TEST_F(InitialiserFixture, TheShippedKindsOfModuleMakeTheirServices) {
    auto settings = std::make_shared<ProjectInitSettings>();
    settings->coreModules.push_back(std::make_shared<DGTween::TweenInitModule>());
    auto templates = std::make_shared<TemplatesInitModule>();
    templates->templates.push_back(
        std::make_shared<Engine::ObjectTemplate>("Service", [](Engine::SceneObject&) {}));
    // The empty entry sits at index 1, and the error expected below names it by that zero-based
    // index.
    templates->templates.push_back(nullptr);
    settings->initModules.push_back(templates);
    auto message = std::make_shared<FloatingMessageInitModule>();
    message->canvas =
        std::make_shared<Engine::ObjectTemplate>("Message", [](Engine::SceneObject& root) {
            // The panel's rectangle, group and label are in place before FloatingMessage is added
            // as the last step.
            root.AddComponent<Engine::Ui::Rectangle>();
            root.AddComponent<Engine::Ui::CanvasGroup>();
            Engine::Ui::Create<Engine::Ui::Label>("Text", root.GetTransform());
            root.AddComponent<FloatingMessage>();
        });
    settings->initModules.push_back(message);
    auto prefs = std::make_shared<PrefsInitModule>();
    prefs->prefsSettings = std::make_shared<PrefsSettings>();
    // The map holds defaults of two kinds. Saved values live in Prefs under the key with
    // "settings_" in front, so "volume" is looked up as "settings_volume".
    prefs->prefsSettings->settings = {{"volume", 0.5f}, {"name", std::string("none")}};
    settings->initModules.push_back(prefs);
    Engine::Prefs::SetFloat("settings_volume", 0.25f);
    Engine::Prefs::SetInt("settings_name", 7);  // stored as another kind: the default stays

    // The capture has to open before EndBuild, because the modules log while the build is being
    // finished.
    Engine::LogCapture log;
    world.BeginBuild();
    Engine::SceneObject& object = world.CreateObject("[INITIALISER]");
    auto& initialiser = object.AddComponent<Initialiser>();
    initialiser.initSettings = settings;
    initialiser.systemCanvas = &Engine::Ui::CreateCanvas(
        world, "System Canvas", 200, Engine::Ui::CanvasMode::Screen, &object.GetTransform());
    world.EndBuild();

    // A fatal assertion, since the next line dereferences the instance.
    ASSERT_NE(DGTween::Tween::Instance(), nullptr);
    EXPECT_EQ(&DGTween::Tween::Instance()->Object(), &object) << "the runner is on the initialiser";
    EXPECT_NE(world.FindObject("Service(Clone)"), nullptr);
    EXPECT_EQ(world.FindObject("Service(Clone)")->Parent(), &object);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Templates module: entry 1 is empty"));

    ASSERT_NE(FloatingMessage::Instance(), nullptr);
    Engine::SceneObject& panel = FloatingMessage::Instance()->Object();
    EXPECT_EQ(panel.Parent(), &initialiser.systemCanvas->Object());
    EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(panel.GetComponent<Engine::Ui::CanvasGroup>()->Alpha(), 0.0f) << "hidden until used";

    EXPECT_FLOAT_EQ(*prefs->prefsSettings->Get<float>("volume"), 0.25f);
    EXPECT_EQ(*prefs->prefsSettings->Get<std::string>("name"), "none");
    // Asking for a setting as the wrong type yields null and no conversion, so callers have to
    // check before dereferencing.
    EXPECT_EQ(prefs->prefsSettings->Get<int>("volume"), nullptr);
    // Set changes the value and also writes it to Prefs, replacing the integer that was stored
    // under the same key.
    EXPECT_TRUE(prefs->prefsSettings->Set("name", std::string("Ada")));
    EXPECT_EQ(Engine::Prefs::GetString("settings_name"), "Ada");
}

}  // namespace
}  // namespace Korvex
