/*
 * Checks when component hooks run, how long objects live and how positions follow a parent chain.
 * Most fixture tests attach recorders to objects, drive the world by direct calls and by RunFrame,
 * then compare one shared journal with an exact list, so both a missing and an extra hook fail.
 * Setup often adds entries of its own, which is why many tests clear the journal just before the
 * step they measure. The transform and lookup tests need no frame loop and build a bare world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/io/SceneLoader.h"
#include "engine/media/Camera.h"
#include "engine/runtime/MainLoop.h"

namespace {

using Engine::Component;
using Engine::SceneObject;

// Records every hook it gets into a shared journal.
struct Recorder : Component {
    // Stays null until AddRecorder sets it, after the component has been added. A hook that ran
    // inside AddComponent itself would leave no entry.
    std::vector<std::string>* journal = nullptr;
    std::string id;
    void Note(const char* what) {
        if (journal) {
            journal->push_back(id + ":" + what);
        }
    }
    void OnCreate() override { Note("create"); }
    void OnEnabled() override { Note("enable"); }
    void OnFirstActive() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disable"); }
    void OnDestroyed() override { Note("destroy"); }
    void OnParentChanged() override { Note("moved"); }
};

struct WorldFixture : ProcessTest {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes hooks
    Engine::World world;
    Engine::HeadlessBackend backend;
    // Declared after the world and the backend it is built from. Members are destroyed in reverse,
    // so the loop goes first.
    Engine::MainLoop loop{world, backend};

    // Fills in the journal and the id only once the component exists, so a test that expects a
    // create entry also proves that the hook waited until this setup was done.
    Recorder& AddRecorder(SceneObject& o, std::string id) {
        auto& r = o.AddComponent<Recorder>();
        r.journal = &journal;
        r.id = std::move(id);
        return r;
    }
};

// Hooks are grouped by phase and not by object: a, b and c are all created before a is enabled,
// and all enabled before a gets its first hook. A component can therefore count on its neighbours
// in the scene having been created by the time it is enabled.
TEST_F(WorldFixture, SceneBuildRunsEveryCreationHookBeforeAnyFirstActiveHook) {
    Engine::SceneLoader::Register("HookOrder", [this](Engine::World& w) {
        for (const char* id : {"a", "b", "c"}) {
            // Components are configured after they are added, as a scene builder does.
            SceneObject& o = w.CreateObject(id);
            AddRecorder(o, id);
        }
    });
    Engine::SceneLoader::LoadNow(world, "HookOrder");
    loop.RunFrame();
    const std::vector<std::string> expected = {"a:create", "b:create", "c:create", "a:enable",
                                               "b:enable", "c:enable", "a:first",  "b:first",
                                               "c:first",  "a:frame",  "b:frame",  "c:frame"};
    EXPECT_EQ(journal, expected);
}

TEST_F(WorldFixture, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadNone) {
    SceneObject& o = world.CreateObject("doomed");
    Recorder& r = AddRecorder(o, "x");
    // Both refs are taken while the object lives. They must turn false by themselves once it is
    // gone, since nothing here resets them.
    Engine::Ref<SceneObject> objectRef(&o);
    Engine::Ref<Recorder> componentRef(&r);
    // This frame uses up the create, enable and first hooks, so the later list holds only what
    // follows the destroy.
    loop.RunFrame();
    world.Destroy(o);
    EXPECT_TRUE(objectRef) << "still there until the frame ends";
    EXPECT_TRUE(o.IsDestroyed());
    // Clearing after the Destroy call also drops anything noted inside it. The expected disable
    // and destroy entries can thus come only from the next frame.
    journal.clear();
    loop.RunFrame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(objectRef == nullptr);
    // The frame hook still ran in the frame of the destroy, then disable and destroy hooks.
    const std::vector<std::string> expected = {"x:frame", "x:disable", "x:destroy"};
    EXPECT_EQ(journal, expected);
}

TEST_F(WorldFixture, DeactivatingAParentDisablesChildrenAndReactivatingDoesNotRepeatCreation) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.GetTransform());
    AddRecorder(child, "c");
    loop.RunFrame();
    journal.clear();
    parent.SetActive(false);
    // An object's own flag and its effective state are separate: the child keeps its flag while
    // the parent switches it off, so reactivating the parent brings it back without touching the
    // child.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    loop.RunFrame();
    // The enable hook repeats with each activation, but neither create nor first appears again.
    const std::vector<std::string> expected = {"c:disable", "c:enable", "c:frame"};
    EXPECT_EQ(journal, expected);
}

TEST_F(WorldFixture, AMoveUnderAnotherParentIsHeardAfterTheActiveStateFollowsButNotOnDestroy) {
    SceneObject& shown = world.CreateObject("shown");
    SceneObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    SceneObject& child = world.CreateObject("child", &shown.GetTransform());
    AddRecorder(child, "c");
    // Drops the entries of the setup. No frame has run yet, so the first hook is still due and
    // shows up in the second list.
    journal.clear();
    child.GetTransform().SetParent(&hidden.GetTransform());
    child.GetTransform().SetParent(&hidden.GetTransform());  // no move: already there
    child.GetTransform().SetParent(nullptr);
    // Going under the hidden parent switches the child off before the move is noted. Leaving for
    // the root switches it on again, also before the note. The repeated SetParent adds nothing.
    const std::vector<std::string> moves = {"c:disable", "c:moved", "c:enable", "c:moved"};
    EXPECT_EQ(journal, moves);
    journal.clear();
    // Both the root and this parent are active, so the move gives a moved entry with no enable or
    // disable around it.
    child.GetTransform().SetParent(&shown.GetTransform());
    world.Destroy(shown);
    loop.RunFrame();
    // Destroying the parent takes the child along at the end of the frame. The child still gets
    // its first and frame hooks before that, and being torn down with its parent does not count as
    // a move.
    const std::vector<std::string> destroyed = {"c:moved", "c:first", "c:frame", "c:disable",
                                                "c:destroy"};
    EXPECT_EQ(journal, destroyed);
}

TEST_F(WorldFixture, InactiveObjectGetsItsCreationHookWhenFirstActivated) {
    SceneObject& o = world.CreateObject("pooled");
    // Must come before the recorder is added: on an inactive object the create hook is held back,
    // which leaves the journal empty until activation.
    o.SetActive(false);
    AddRecorder(o, "p");
    EXPECT_TRUE(journal.empty());
    // Create and enable both run inside this call, with no frame needed. The first hook is absent
    // because no frame follows.
    o.SetActive(true);
    const std::vector<std::string> expected = {"p:create", "p:enable"};
    EXPECT_EQ(journal, expected);
}

TEST_F(WorldFixture, InstantiateNamesTheCopyAndRunsHooksAfterTheBuild) {
    // The builder adds a child and components to the root while hooks are held back. They run once
    // it has returned, so a create hook can already find the whole tree.
    Engine::ObjectTemplate zombie("Zombie", [this](SceneObject& root) {
        AddRecorder(root, "root");
        SceneObject& head = root.GetWorld().CreateObject("Head", &root.GetTransform());
        AddRecorder(head, "head");
        EXPECT_TRUE(journal.empty()) << "no hook may run while the template is being built";
    });
    // The quaternion takes w first, so these numbers mean no rotation.
    SceneObject& copy = world.Instantiate(zombie, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(copy.Name(), "Zombie(Clone)");
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(1, 2, 3));
    ASSERT_NE(copy.FindChild("Head"), nullptr);
    const std::vector<std::string> expected = {"root:create", "head:create", "root:enable",
                                               "head:enable"};
    EXPECT_EQ(journal, expected);
}

TEST_F(WorldFixture, PrototypeNeverRunsHooksAndIsNotFound) {
    Engine::ObjectTemplate t("Thing", [this](SceneObject& root) { AddRecorder(root, "t"); });
    // Asking for a component of the prototype runs the builder, so a recorder with a live journal
    // does exist. The empty journal after a frame therefore shows that its hooks are withheld, not
    // that nothing was built.
    Recorder* proto = t.PrototypeComponent<Recorder>();
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(world.FindFirst<Recorder>(true), nullptr);
    loop.RunFrame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(t.PrototypeComponent<Recorder>(), proto) << "built once";
}

TEST_F(WorldFixture, SceneSwitchKeepsObjectsKeptAcrossLoads) {
    Engine::SceneLoader::Register("Empty", [](Engine::World&) {});
    SceneObject& kept = world.CreateObject("kept");
    world.KeepAcrossLoads(kept);
    world.CreateObject("dropped");
    Engine::Ref<SceneObject> keptRef(&kept);
    // The load is only requested here; the frame below carries out the switch. The scene's builder
    // creates nothing, so whatever is found afterwards survived from before.
    Engine::SceneLoader::LoadAsync("Empty");
    loop.RunFrame();
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(world.FindObject("dropped"), nullptr);
    EXPECT_EQ(Engine::SceneLoader::ActiveScene(), "Empty");
}

TEST(TransformTest, WorldAndLocalPositionsFollowTheParent) {
    Engine::World world;
    SceneObject& parent = world.CreateObject("p");
    SceneObject& child = world.CreateObject("c", &parent.GetTransform());
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(Engine::Transform::Euler({0, 90, 0}));
    // A yaw of 90 degrees turns local +z into world +x, so one unit along z from a parent at x 10
    // lands at x 11, z 0.
    child.GetTransform().SetLocalPosition({0, 0, 1});
    const glm::vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // The way back: the world offset from the parent is (0, 0, 5). Under the same yaw local +x
    // points along world -z, so the local x becomes -5.
    child.GetTransform().SetPosition({10, 0, 5});
    const glm::vec3 l = child.GetTransform().LocalPosition();
    EXPECT_NEAR(l.x, -5, 1e-5);
    EXPECT_NEAR(l.z, 0, 1e-5);
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
    Engine::World world;
    SceneObject& o = world.CreateObject("o");
    o.GetTransform().SetPosition({0, 0, 0});
    o.GetTransform().LookAt({3, 0, 4});
    const glm::vec3 f = o.GetTransform().Forward();
    // The target is 5 units away, so the direction is (3/5, 0, 4/5). Right is perpendicular to it
    // in the ground plane, which makes its x 0.8.
    EXPECT_NEAR(f.x, 0.6f, 1e-5);
    EXPECT_NEAR(f.z, 0.8f, 1e-5);
    EXPECT_NEAR(o.GetTransform().Right().x, 0.8f, 1e-5);
}

// The kept world values must follow every change above them, however they are read.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    Engine::World world;
    SceneObject& root = world.CreateObject("root");
    SceneObject& middle = world.CreateObject("middle", &root.GetTransform());
    SceneObject& leaf = world.CreateObject("leaf", &middle.GetTransform());
    Engine::Transform& t = leaf.GetTransform();
    middle.GetTransform().SetLocalPosition({0, 0, 1});
    t.SetLocalPosition({1, 0, 0});
    // The read matters: without it there would be no stored value that a later change could leave
    // stale.
    EXPECT_NEAR(t.Position().x, 1, 1e-5);  // read once: now kept
    const uint64_t before = t.Version();

    // The changes build on each other, so a case's expected position holds only after those above
    // it have been applied, and reordering them breaks the numbers.
    struct Case {
        const char* change;
        std::function<void()> apply;
        glm::vec3 position;
    };
    SceneObject& other = world.CreateObject("other");
    other.GetTransform().SetPosition({0, 5, 0});
    // The leaf sits at local (1, 0, 0) under a middle at (0, 0, 1). After the root's move and turn
    // the middle is at (11, 0, 0) and the leaf one unit along -z; doubling the scale makes that
    // two. Taken over by a parent at y 5, the middle gets local y -5, which becomes its world y
    // when it leaves without keeping its place.
    const std::vector<Case> cases = {
        {"the root moves",
         [&] {
             root.GetTransform().SetPosition({10, 0, 0});
         },
         {11, 0, 1}},
        {"the root turns",
         [&] {
             root.GetTransform().SetRotation(Engine::Transform::Euler({0, 90, 0}));
         },
         {11, 0, -1}},
        {"the middle grows",
         [&] {
             middle.GetTransform().SetLocalScale({2, 2, 2});
         },
         {11, 0, -2}},
        {"the middle moves under another parent, keeping its place",
         [&] { middle.GetTransform().SetParent(&other.GetTransform(), true); },
         {11, 0, -2}},
        {"the new parent moves",
         [&] {
             other.GetTransform().SetPosition({0, 6, 0});
         },
         {11, 1, -2}},
        {"the middle leaves its parent as it sits locally",
         [&] { middle.GetTransform().SetParent(nullptr, false); },
         {11, -5, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const uint64_t version = t.Version();
        c.apply();
        // The version must change even for the reparenting that leaves the position as it was, so
        // an unchanged version can be read as nothing above having moved.
        EXPECT_NE(t.Version(), version);
        const glm::vec3 p = t.Position();
        EXPECT_NEAR(p.x, c.position.x, 1e-4);
        EXPECT_NEAR(p.y, c.position.y, 1e-4);
        EXPECT_NEAR(p.z, c.position.z, 1e-4);
        const glm::vec3 m = t.TransformPoint(glm::vec3(0.0f));
        EXPECT_NEAR(glm::distance(m, p), 0.0f, 1e-4) << "the matrix agrees";
        // Undoes the middle's scale as well: the offset (0, 0, -2) must come back as the local (1,
        // 0, 0).
        const glm::vec3 back = middle.GetTransform().InverseTransformPoint(p);
        EXPECT_NEAR(glm::distance(back, t.LocalPosition()), 0.0f, 1e-4) << "so does the inverse";
    }
    EXPECT_NE(t.Version(), before);
    const uint64_t settled = t.Version();
    other.GetTransform().SetPosition({3, 3, 3});
    EXPECT_EQ(t.Version(), settled) << "a former parent's moves are not its own";
}

// Kinds of component classes, through their bases, with a base that does not come first.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
struct Plain : Component {};
struct Derived : Plain {};
// With Tagged first, the Component part need not start at the object's own address. A lookup that
// reused the Component pointer without adjusting it would read a wrong tag.
struct TwoBases : Tagged, Component {};

TEST(ComponentKindTest, LookupsFindTheSameComponentsACastWould) {
    Engine::World world;
    SceneObject& o = world.CreateObject("o");
    // The order of adding decides the answers below: the derived component comes before the plain
    // one, so a search for Plain returns the derived one first.
    Derived& derived = o.AddComponent<Derived>();
    TwoBases& two = o.AddComponent<TwoBases>();
    Plain& plain = o.AddComponent<Plain>();
    for (int round = 0; round < 2; ++round) {  // the second round reads the kept answers
        SCOPED_TRACE(round);
        EXPECT_EQ(o.GetComponent<Derived>(), &derived);
        EXPECT_EQ(o.GetComponent<Plain>(), static_cast<Plain*>(&derived)) << "the first in order";
        EXPECT_EQ(o.GetComponent<TwoBases>(), &two);
        ASSERT_NE(o.GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(o.GetComponent<Tagged>()->tag, 7) << "a base found where it sits";
        std::vector<Plain*> plains;
        o.GetComponents(plains);
        EXPECT_EQ(plains, (std::vector<Plain*>{&derived, &plain}));
        EXPECT_EQ(world.FindFirst<TwoBases>(), &two);
    }
    SceneObject& empty = world.CreateObject("empty");
    EXPECT_EQ(empty.GetComponent<Plain>(), nullptr);
    EXPECT_EQ(o.GetComponent<Engine::Camera>(), nullptr);
}

TEST_F(WorldFixture, DestroyingManyObjectsInOneFrameKeepsTheOthersInTheirOrder) {
    std::vector<SceneObject*> kept;
    for (int i = 0; i < 200; ++i) {
        // Every third object is kept, 67 of 200, so the removals lie between survivors all along
        // the list. Filling gaps from the end would show up as a changed order.
        SceneObject& o = world.CreateObject(i % 3 == 0 ? "kept" : "doomed");
        if (i % 3 == 0) {
            // These addresses are compared after the sweep, so removing neighbours must not move a
            // surviving object in memory.
            kept.push_back(&o);
        } else {
            world.Destroy(o);
        }
    }
    loop.RunFrame();
    std::vector<SceneObject*> left;
    for (const auto& o : world.Objects()) {
        // Picks out the objects made here by name, so others in the world would not disturb the
        // comparison.
        if (o->Name() == "kept" || o->Name() == "doomed") {
            left.push_back(o.get());
        }
    }
    EXPECT_EQ(left, kept);
    EXPECT_EQ(world.FindObject("kept"), kept.front());
}

}  // namespace
