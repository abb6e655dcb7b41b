/*
 * Puts the particle and floating-text content through its loaders and then through the running
 * services. Load writes a JSON copy, changed or not, to a temporary folder, reads it back through
 * a ContentLoad, and leaves the faults in report and the data in the returned GameContent. The
 * first fixture checks that the shipped files load and that broken values are reported by file,
 * path and message. The second builds templates from the loaded data, starts the controllers and
 * runs frames until effects and texts have ended. A new Load replaces report, so check it before
 * loading again.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/io/ContentReport.h"
#include "engine/io/Json.h"
#include "engine/io/TempDirectory.h"
#include "engine/media/MediaSystems.h"
#include "engine/media/ParticleSystem.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Label.h"
#include "game/GameRuntime.h"
#include "game/gameplay/common/HitType.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/loaders/FloatingTextsLoader.h"
#include "game/gameplay/data/loaders/ParticlesLoader.h"
#include "game/gameplay/extra_components/particle_system/TrailParticleBehaviour.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/floating_text/FloatingTextHitBehaviour.h"
#include "game/scene/FloatingTextTemplates.h"
#include "game/scene/ParticleTemplates.h"
#include "tests/game/gameplay/data/ShippedContent.h"

namespace Korvex {
namespace {

namespace fs = std::filesystem;
using Engine::ContentReport;
using Engine::Json::Value;

using Testing::kShippedContent;
using Testing::ReadShipped;

// Loads one of the two effect files (shipped, or changed in a temporary copy).
struct EffectsContent : ProcessTest {
    // The change edits the parsed value before it is written, so the shipped file itself stays as
    // it is. A name other than particles.json goes to the floating-text loader.
    GameContent Load(const std::string& file, const std::function<void(Value&)>& change = nullptr) {
        Value value = ReadShipped(file);
        if (change) {
            change(value);
        }
        // The stream is a temporary, destroyed at the end of this statement; that flushes and
        // closes the file before the loader reads it. With trunc, a shorter copy leaves no tail of
        // an earlier one from the same test.
        std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << value.dump(2);
        // Starts from an empty report, since the broken-value test calls Load many times on one
        // fixture and faults of an earlier row could otherwise satisfy a later one.
        report = ContentReport();
        ContentLoad load(dir.Path(), report);
        GameContent content;
        if (file == "particles.json") {
            LoadParticlesContent(load, content);
        } else {
            LoadFloatingTextsContent(load, content);
        }
        return content;
    }

    // gtest builds a new fixture for each test, so the copies and the report are not shared
    // between tests.
    Engine::Testing::TempDirectory dir;
    ContentReport report;
};

TEST_F(EffectsContent, ShippedFilesLoadWithEveryNameTheGameUses) {
    const GameContent particles = Load("particles.json");
    EXPECT_TRUE(report.Ok()) << report.ToString();
    for (std::string_view name : ParticlesTheGamePlays()) {
        EXPECT_NE(particles.particlesDatabase.Find(std::string(name)), nullptr) << name;
    }
    EXPECT_TRUE(particles.particlesDatabase.ringEffect.isActive);

    const GameContent texts = Load("floating_texts.json");
    EXPECT_TRUE(report.Ok()) << report.ToString();
    // Hit types are walked as the integers 0 to HitTypeCount - 1, and their text form is the style
    // name looked up. A new hit type therefore needs a style in the shipped file.
    for (int i = 0; i < HitTypeCount; ++i) {
        const auto* style = texts.floatingTextsDatabase.Find(ToString(static_cast<HitType>(i)));
        ASSERT_NE(style, nullptr) << i;
        EXPECT_EQ(style->kind, FloatingTextKind::Hit);
    }
    EXPECT_EQ(texts.floatingTextsDatabase.uiFloatingText.poolSize, 10);
}

// One row of the table. The reported file and path must equal these exactly, while message needs
// only to occur somewhere in the reported text; what labels the row when it fails.
struct BrokenCase {
    const char* what;
    const char* file;
    std::function<void(Value&)> change;
    const char* path;
    const char* message;
};

TEST_F(EffectsContent, EachBrokenValueIsReportedWithItsPath) {
    // The edits address shipped entries by index, so reordering the content files can break rows.
    // Erasing particles[4] must remove "Lava Hit", for example, and particles[0] must be "Shotgun
    // Hit" for the duplicate row, where the fault is expected on the later entry, particles[1].
    const BrokenCase cases[] = {
        {"a played effect missing", "particles.json", [](Value& v) { v["particles"].erase(4); },
         "particles", "no effect named \"Lava Hit\""},
        {"a name twice", "particles.json",
         [](Value& v) { v["particles"][1]["particleName"] = "Shotgun Hit"; }, "particles[1]",
         "already described by particles[0]"},
        {"lifetime min above max", "particles.json",
         [](Value& v) {
             // The braces become a two-element array, read as min then max: 0.5 is above 0.2.
             v["particles"][0]["systems"][0]["lifetime"] = {0.5, 0.2};
         },
         "particles[0].systems[0].lifetime", "min exceeds max"},
        {"burst after the cycle", "particles.json",
         [](Value& v) { v["particles"][0]["systems"][0]["bursts"][0]["time"] = 3; },
         "particles[0].systems[0].bursts[0]", "after the end of the cycle"},
        {"a one-shot that emits nothing", "particles.json",
         [](Value& v) { v["particles"][0]["systems"][0]["bursts"] = Value::array(); },
         "particles[0].systems[0]", "emits nothing"},
        {"misspelt member", "particles.json",
         [](Value& v) { v["particles"][2]["systems"][0]["lifetme"] = 1; },
         "particles[2].systems[0].lifetme", "unknown member"},
        {"no systems", "particles.json",
         [](Value& v) { v["particles"][3]["systems"] = Value::array(); }, "particles[3].systems",
         "at least one particle system"},
        {"trails without their behaviour", "particles.json",
         [](Value& v) { v["particles"][0]["trails"] = Value::parse(R"([{"time": 0.2}])"); },
         "particles[0].trails", "specialBehaviour"},
        {"gradient alpha out of range", "particles.json",
         [](Value& v) { v["ringEffect"]["defaultGradient"]["alphaKeys"][0]["alpha"] = 2; },
         "ringEffect.defaultGradient.alphaKeys[0].alpha", "0..1"},
        {"ring inside out", "particles.json",
         [](Value& v) { v["ringEffect"]["innerRadius"] = 1.5; }, "ringEffect",
         "innerRadius must be below outerRadius"},
        {"a hit style missing", "floating_texts.json",
         [](Value& v) { v["floatingTextCases"].erase(2); }, "floatingTextCases",
         "no style named \"HitWeakness\""},
        {"unknown easing", "floating_texts.json",
         [](Value& v) { v["floatingTextCases"][0]["easing"] = "Wobble"; },
         "floatingTextCases[0].easing", "unknown easing \"Wobble\""},
        {"unknown kind", "floating_texts.json",
         [](Value& v) { v["floatingTextCases"][0]["kind"] = "Spin"; }, "floatingTextCases[0].kind",
         "unknown value"},
        {"another kind's member", "floating_texts.json",
         [](Value& v) { v["floatingTextCases"][0]["fadeTime"] = 1; },
         "floatingTextCases[0].fadeTime", "unknown member"},
        {"a style name twice", "floating_texts.json",
         [](Value& v) { v["floatingTextCases"][3]["name"] = "Hit"; }, "floatingTextCases[3]",
         "already described by floatingTextCases[0]"},
        {"a curve of one key", "floating_texts.json",
         [](Value& v) {
             // The outer brackets are the curve and the inner pair is its single key.
             v["floatingTextCases"][4]["scaleAnimationCurve"] = Value::parse("[[0, 1]]");
         },
         "floatingTextCases[4].scaleAnimationCurve", "at least two keys"},
        {"no interface texts", "floating_texts.json",
         [](Value& v) { v["uiFloatingText"]["poolSize"] = 0; }, "uiFloatingText.poolSize",
         "must be positive"},
        {"a flat label", "floating_texts.json",
         [](Value& v) {
             // One zero side is enough to be refused, and the fault is expected on size as a
             // whole, not on its second element.
             v["floatingTextCases"][1]["label"]["size"] = {200, 0};
         },
         "floatingTextCases[1].label.size", "positive"},
    };
    for (const BrokenCase& c : cases) {
        Load(c.file, c.change);
        // A row that loads without a fault ends the whole test here, while a wrong path or message
        // below only marks a failure and lets the later rows run.
        ASSERT_FALSE(report.Ok()) << c.what;
        bool found = false;
        for (const auto& fault : report.Faults()) {
            // File, path and message must match within the same fault. Further faults caused by
            // the same edit are allowed.
            found = found || (fault.file == c.file && fault.path == c.path &&
                              fault.message.find(c.message) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.what << ":\n" << report.ToString();
    }
}

// The shipped effects, built into templates and played through the services.
struct EffectsInTheScene : EffectsContent {
    // Runs before the test body, so the tweens and a PoolManager are in place by the time a
    // controller is created.
    EffectsInTheScene() {
        DGTween::Tween::Init(300, 30, 10, false);
        world.CreateObject("[POOLS]").AddComponent<PoolManager>();
    }

    // Must stay above the references below: members are initialised in declaration order, and
    // those are taken from run.
    Lanehold::GameRuntime run{Lanehold::GameRunSettings::Bare()};
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
};

TEST_F(EffectsInTheScene, EveryPlayedEffectPlaysFromItsBuiltTemplate) {
    const GameContent content = Load("particles.json");
    ASSERT_TRUE(report.Ok()) << report.ToString();
    auto& controller = world.CreateObject("[PARTICLES]").AddComponent<ParticlesController>();
    // Author gives the controller its templates before Initialise; the static PlayParticle then
    // finds them by name.
    Lanehold::ParticleTemplates::Author(controller, content.particlesDatabase);
    controller.Initialise();
    // No frame runs inside this loop, so an effect is checked right after its start and the
    // effects are still active together when the frames begin.
    for (std::string_view name : ParticlesTheGamePlays()) {
        ParticleCase* c = ParticlesController::PlayParticle(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->particleSystem->IsPlaying()) << name;
        // rfind with position 0 tests for a prefix: "Lava Hit" must give a name starting with
        // "Lava Hit(Clone)", whatever follows.
        EXPECT_EQ(c->particleSystem->Object().Name().rfind(std::string(name) + "(Clone)", 0), 0u);
        const ParticleData& data = *content.particlesDatabase.Find(std::string(name));
        std::vector<Engine::ParticleSystem*> systems;
        c->particleSystem->Object().GetComponentsInChildren(systems, true);
        EXPECT_EQ(systems.size(), data.systems.size()) << name;
    }
    // These 120 frames must be enough for the effects to end by themselves; one that loops or runs
    // longer keeps the count above zero.
    for (int i = 0; i < 120; ++i) {
        loop.RunFrame();
    }
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0) << "every hit effect is short";
    EXPECT_NE(ParticlesController::RingEffectController()->SpawnEffect(
                  {0, 0, 5}, 3.0f, 0.5f, DGTween::Ease::Type::QuadOut),
              nullptr);
}

TEST_F(EffectsInTheScene, TrailsOfAnEffectAreBuiltWithTheBehaviourThatWipesThem) {
    ParticleData data;
    data.particleName = "Streak";
    // Set together with the trails because the loader refuses trails without it, as the
    // broken-value table shows. This data is built by hand and loads no file.
    data.specialBehaviour = true;
    data.systems.emplace_back();
    data.trails.emplace_back();
    data.trails.emplace_back();
    const Engine::ObjectTemplate effect = Lanehold::ParticleTemplates::Effect(data);
    // Read from the template itself, without spawning a copy.
    auto* behaviour = effect.PrototypeComponent<TrailParticleBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->trails.size(), 2u);
}

TEST_F(EffectsInTheScene, DamageNumbersShowInTheStyleOfTheirHitType) {
    const GameContent content = Load("floating_texts.json");
    ASSERT_TRUE(report.Ok()) << report.ToString();
    auto& controller = world.CreateObject("[TEXTS]").AddComponent<FloatingTextController>();
    Lanehold::FloatingTextTemplates::Author(controller, content.floatingTextsDatabase);
    controller.Inititalise();
    for (int i = 0; i < HitTypeCount; ++i) {
        const std::string_view style = ToString(static_cast<HitType>(i));
        // The cast gives null both when nothing was spawned and when the text has another
        // behaviour, so the ASSERT below covers both.
        auto* text =
            dynamic_cast<FloatingTextHitBehaviour*>(FloatingTextController::SpawnFloatingText(
                style, "42", {0, 1, 8}, glm::quat(1, 0, 0, 0), 0.6f));
        ASSERT_NE(text, nullptr) << style;
        EXPECT_EQ(text->floatingText->Text(), "42");
        EXPECT_EQ(text->floatingText->Color(),
                  content.floatingTextsDatabase.Find(style)->label.color);
    }
    // Goes through the styles by name rather than by hit type, so styles that no hit type uses are
    // spawned as well. Here only the spawn is checked.
    for (const auto& style : content.floatingTextsDatabase.floatingTextCases) {
        EXPECT_NE(FloatingTextController::SpawnFloatingText(style.name, "+1", {0, 0, 0},
                                                            glm::quat(1, 0, 0, 0), 1.0f),
                  nullptr)
            << style.name;
    }
    // Nothing releases the texts by hand; those from both loops must finish within these 180
    // frames.
    for (int i = 0; i < 180; ++i) {
        loop.RunFrame();
    }
    // Uses the controller's own cases, which hold the pools, not the loaded database. A copy that
    // is still active has not gone back.
    for (const FloatingTextCase& style : controller.floatingTextCases) {
        for (const auto& copy : style.floatingTextPool->PooledObjects()) {
            EXPECT_FALSE(copy->ActiveSelf()) << style.name << ": every text goes back";
        }
    }
}

TEST_F(EffectsInTheScene, InterfaceTextsComeFromTheAuthoredPoolSize) {
    const GameContent content = Load("floating_texts.json");
    // The pool size is authored before EndBuild, and the free texts must be there right after it.
    // Unlike the two controllers above, this one gets no initialise call from the test.
    world.BeginBuild();
    auto& ui = world.CreateObject("Floating Texts").AddComponent<UIFloatingTextController>();
    Lanehold::FloatingTextTemplates::Author(ui, content.floatingTextsDatabase);
    world.EndBuild();
    EXPECT_EQ(ui.AvailableCount(), content.floatingTextsDatabase.uiFloatingText.poolSize);
    // Showing one text takes one from the pool: with the shipped size of 10, 9 remain. No frame
    // runs before the count, so the text has had no time to return.
    ui.ShowText("+3", {0, 0, 0}, &ui.GetTransform());
    EXPECT_EQ(ui.AvailableCount(), content.floatingTextsDatabase.uiFloatingText.poolSize - 1);
}

}  // namespace
}  // namespace Korvex
