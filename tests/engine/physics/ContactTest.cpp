/*
 * Runs a headless engine and checks which contact hooks fire, on which side and in which order.
 * ContactFixture builds colliders with Ball, whose ContactLog components all write to one shared
 * journal, and Settle runs a few frames and returns what was written during them. A typical test
 * settles once to begin a contact, changes something such as a position, a layer, a flag or an
 * object's lifetime, then settles again and compares the new lines. Because the journal is
 * compared as an ordered list, a missing, repeated or reordered event fails the test. The last two
 * tests build a World and PhysicsWorld by hand to check how colliders join and leave the physics.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "game/GameMain.h"

#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/LayerTable.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/MainLoop.h"
#include "tests/engine/runtime/HeadlessRuntime.h"

namespace {

using Engine::Collider;
using Engine::SceneObject;
using Engine::SphereCollider;
using Journal = std::vector<std::string>;

// Notes every contact hook as "<id> enter|leave <other object's name>".
struct ContactLog : Engine::Component {
    // Points at a journal owned elsewhere. The hooks use it unchecked, so it must be set before
    // the first physics step that could bring a contact.
    Journal* journal = nullptr;
    std::string id;
    void OnTriggerEntered(Collider& other) override {
        journal->push_back(id + " enter " + other.Object().Name());
    }
    void OnTriggerLeft(Collider& other) override {
        journal->push_back(id + " leave " + other.Object().Name());
    }
};

// Deactivates its own object on its first contact, as a projectile that vanishes on a hit.
struct VanishOnHit : Engine::Component {
    int hits = 0;
    void OnTriggerEntered(Collider&) override {
        ++hits;
        // Switches the object off from inside the hook, while the physics is still handing out the
        // contacts of that step.
        Object().SetActive(false);
    }
};

struct ContactFixture : ProcessTest {
    ContactFixture() {}
    Journal journal;  // outlives the world, whose teardown may still reach the hooks
    // Must stay ahead of the three references below, which are bound to its members during
    // construction.
    Engine::Testing::HeadlessRuntime run;
    Engine::World& world = run.world;
    Engine::MainLoop& loop = run.loop;
    Engine::PhysicsWorld& physics = run.physics;

    // Two balls of the default radius 0.5 overlap up to a distance of 1 between centres, which is
    // what the positions in the tests play on. Creation order matters as well: the expected
    // journals list the earlier ball's hook first.
    SceneObject& Ball(const std::string& name, glm::vec3 position, bool trigger,
                      float radius = 0.5f) {
        SceneObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<SphereCollider>(radius).SetTrigger(trigger);
        auto& log = o.AddComponent<ContactLog>();
        log.journal = &journal;
        log.id = name;
        return o;
    }
    // Three frames hold at least two physics steps, so a repeated event would show.
    Journal Settle() {
        // Starts from an empty journal, so the result holds just the events of these three frames.
        // It is returned by value and survives the next call's clearing.
        journal.clear();
        for (int i = 0; i < 3; ++i) {
            loop.RunFrame();
        }
        return journal;
    }
};

TEST_F(ContactFixture, OverlapGivesOneEnterAndPartingOneLeaveOnBothSides) {
    Ball("sensor", {0, 0, 0}, true);
    // The reach is 0.5 + 0.5 = 1, so 0.8 overlaps, the later 0.95 still does, and 3.0 is well
    // outside.
    SceneObject& enemy = Ball("enemy", {0, 0, 0.8f}, false);
    EXPECT_EQ(Settle(), (Journal{"sensor enter enemy", "enemy enter sensor"}));
    EXPECT_EQ(Settle(), Journal{}) << "no repeat while the overlap lasts";
    enemy.GetTransform().SetPosition({0, 0, 0.95f});
    EXPECT_EQ(Settle(), Journal{}) << "still inside";
    enemy.GetTransform().SetPosition({0, 0, 3.0f});
    EXPECT_EQ(Settle(), (Journal{"sensor leave enemy", "enemy leave sensor"}));
    EXPECT_EQ(Settle(), Journal{});
}

TEST_F(ContactFixture, EveryActiveComponentOfBothObjectsHearsTheContact) {
    SceneObject& sensor = Ball("sensor", {0, 0, 0}, true);
    auto& second = sensor.AddComponent<ContactLog>();
    second.journal = &journal;
    second.id = "second";
    auto& muted = sensor.AddComponent<ContactLog>();
    muted.journal = &journal;
    muted.id = "muted";
    // Disabled before the first frame, so this log must miss even the enter. The other two logs on
    // the sensor are heard in the order they were added.
    muted.SetEnabled(false);
    Ball("enemy", {0, 0, 0.5f}, false);
    EXPECT_EQ(Settle(),
              (Journal{"sensor enter enemy", "second enter enemy", "enemy enter sensor"}));
}

TEST_F(ContactFixture, TwoSolidCollidersMakeNoContact) {
    Ball("wall", {0, 0, 0}, false);
    Ball("enemy", {0, 0, 0.5f}, false);
    EXPECT_EQ(Settle(), Journal{});
    // Shows that the pair is not held as a contact at all, rather than held without telling the
    // hooks.
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(ContactFixture, LayersSetNotToCollideMakeNoContact) {
    const int projectile = Engine::LayerTable::NameToLayer("Projectile");
    const int player = Engine::LayerTable::NameToLayer("Player");
    // Switches off the pairing of the two layers, so balls 0.5 apart are ignored although one is a
    // trigger.
    physics.SetLayerCollision(projectile, player, false);
    Ball("bullet", {0, 0, 0}, true).SetLayer(projectile);
    SceneObject& base = Ball("base", {0, 0, 0.5f}, false);
    base.SetLayer(player);
    EXPECT_EQ(Settle(), Journal{});
    // Nothing moves here. The change of layer alone must be noticed at a following step and begin
    // the contact.
    base.SetLayer(0);
    EXPECT_EQ(Settle(), (Journal{"bullet enter base", "base enter bullet"}));
}

TEST_F(ContactFixture, ClearingTheTriggerFlagEndsAContactThatNoLongerHasATrigger) {
    SceneObject& enemy = Ball("enemy", {0, 0, 0}, true);
    Ball("wall", {0, 0, 0.5f}, false);
    Settle();
    // The balls stay 0.5 apart and still overlap. The enemy was the pair's one trigger, so turning
    // its flag off leaves two solids, and the contact has to end with a leave on both sides.
    enemy.GetComponent<SphereCollider>()->SetTrigger(false);
    EXPECT_EQ(Settle(), (Journal{"enemy leave wall", "wall leave enemy"}));
}

TEST_F(ContactFixture, CollidersOfOneObjectNeverTouchEachOther) {
    SceneObject& hero = Ball("hero", {0, 0, 0}, true);
    // Both colliders are triggers on the same object, so sharing an owner is what must keep them
    // from forming a contact.
    hero.AddComponent<Engine::CapsuleCollider>().SetTrigger(true);
    EXPECT_EQ(Settle(), Journal{});
}

// Each way a collider can stop counting while inside a trigger.
enum class Ending {
    Deactivate,
    DeactivateParent,
    DisableCollider,
    DestroyObject,
    DestroyCollider,
    DisableThenDestroy
};

// The result doubles as the suffix of the generated test's name, so GoogleTest needs it to be
// unique and free of spaces and punctuation.
const char* Name(Ending e) {
    switch (e) {
        case Ending::Deactivate:
            return "Deactivate";
        case Ending::DeactivateParent:
            return "DeactivateParent";
        case Ending::DisableCollider:
            return "DisableCollider";
        case Ending::DestroyObject:
            return "DestroyObject";
        case Ending::DestroyCollider:
            return "DestroyCollider";
        case Ending::DisableThenDestroy:
            return "DisableThenDestroy";
    }
    // Reached just for a value outside the enum. With no default case above, a compiler that
    // checks enum switches can warn about an enumerator that was added but not named.
    return "Unknown";
}

struct EndingCase {
    Ending ending;
    Journal leaves;  // the hooks that end the contact
};

// A failing case names its ending instead of dumping the record's bytes.
void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << Name(c.ending);
}

struct ContactEnding : ContactFixture, ::testing::WithParamInterface<EndingCase> {};

// Begins one contact, ends it in the way the parameter names, and checks the hooks at three
// moments: straight after the change, over the next frames, and over the frames after those.
TEST_P(ContactEnding, GivesExactlyOneLeaveAndNothingAfter) {
    const EndingCase& c = GetParam();
    Ball("sensor", {0, 0, 0}, true);
    SceneObject& holder = world.CreateObject("holder");
    SceneObject& enemy = Ball("enemy", {0, 0, 0.5f}, true);
    // Lets DeactivateParent switch the enemy off through its parent, without touching the enemy
    // itself.
    enemy.GetTransform().SetParent(&holder.GetTransform());
    auto* collider = enemy.GetComponent<SphereCollider>();
    // Taken while the collider is alive. After a destroying case has settled, the raw pointer must
    // not be followed, so the last check asks this reference instead.
    Engine::Ref<SphereCollider> colliderRef(collider);
    Settle();
    // Drops the enter lines, so that the check right after the switch sees nothing but what the
    // switch itself caused.
    journal.clear();
    // Stops the test if the two never touched, since a missing contact would make the checks on
    // its ending meaningless.
    ASSERT_TRUE(
        physics.InContact(*collider, *world.FindObject("sensor")->GetComponent<Collider>()));
    switch (c.ending) {
        case Ending::Deactivate:
            enemy.SetActive(false);
            break;
        case Ending::DeactivateParent:
            holder.SetActive(false);
            break;
        case Ending::DisableCollider:
            collider->SetEnabled(false);
            break;
        case Ending::DestroyObject:
            world.Destroy(enemy);
            break;
        case Ending::DestroyCollider:
            world.Destroy(*collider);
            break;
        case Ending::DisableThenDestroy:
            // Two endings fall into the same frame, yet together they may give just one leave.
            enemy.SetActive(false);
            world.Destroy(enemy);
            break;
    }
    EXPECT_EQ(journal, Journal{}) << "no hook runs inside the switch itself";
    EXPECT_EQ(Settle(), c.leaves);
    EXPECT_EQ(Settle(), Journal{});
    EXPECT_EQ(physics.ContactCount(), 0u);
    const bool destroyed = c.ending == Ending::DestroyObject ||
                           c.ending == Ending::DestroyCollider ||
                           c.ending == Ending::DisableThenDestroy;
    // Switching a collider off keeps it alive, so the reference must still hold it in the first
    // three cases and read null in the three that destroy it.
    EXPECT_EQ(colliderRef == nullptr, destroyed);
}

// A deactivated object's components hear nothing; a collider switched off on an active object
// leaves the object's other components listening.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactEnding,
    ::testing::Values(
        EndingCase{Ending::Deactivate, {"sensor leave enemy"}},
        EndingCase{Ending::DeactivateParent, {"sensor leave enemy"}},
        EndingCase{Ending::DisableCollider, {"sensor leave enemy", "enemy leave sensor"}},
        EndingCase{Ending::DestroyObject, {"sensor leave enemy"}},
        EndingCase{Ending::DestroyCollider, {"sensor leave enemy", "enemy leave sensor"}},
        EndingCase{Ending::DisableThenDestroy, {"sensor leave enemy"}}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return Name(info.param.ending); });

TEST_F(ContactFixture, DestroyedColliderIsStillReadableWhenItsLeaveArrivesAndNeverAfter) {
    struct Reader : Engine::Component {
        std::vector<bool> otherDestroyed;
        std::vector<Engine::Ref<Collider>> seen;
        void OnTriggerLeft(Collider& other) override {
            // Recorded inside the hook, because the object counts as destroyed at that moment but
            // can still be read.
            otherDestroyed.push_back(other.Object().IsDestroyed());
            seen.emplace_back(&other);
        }
    };
    SceneObject& sensor = Ball("sensor", {0, 0, 0}, true);
    auto& reader = sensor.AddComponent<Reader>();
    SceneObject& enemy = Ball("enemy", {0, 0, 0.5f}, false);
    Settle();
    world.Destroy(enemy);
    Settle();
    // Also proves that the leave arrived exactly once, which makes reading element 0 below valid.
    ASSERT_EQ(reader.otherDestroyed, std::vector<bool>{true});
    EXPECT_FALSE(reader.seen[0]) << "a kept reference reads none once the frame ends";
}

TEST_F(ContactFixture, ReusedWithinTheFrameGivesALeaveThenAFreshEnter) {
    Ball("enemy", {0, 0, 0}, true);
    SceneObject& bullet = Ball("bullet", {0, 0, 0.5f}, true);
    Settle();
    // A pool hands the same object out again before the next physics step.
    bullet.SetActive(false);
    // At the next step the overlap looks the same as before, so comparing positions alone would
    // miss the change. The old contact must end on both sides before the new one begins.
    bullet.SetActive(true);
    EXPECT_EQ(Settle(), (Journal{"enemy leave bullet", "bullet leave enemy", "enemy enter bullet",
                                 "bullet enter enemy"}));
}

TEST_F(ContactFixture, ObjectVanishingOnItsFirstHitHearsNoOtherContactOfThatStep) {
    // The bullet's radius of 0.3 plus 0.5 reaches 0.8, so at 0.6 both enemies are hit in the same
    // step. The enemies lie 1.2 apart, beyond their own reach of 1, and add no lines of their own.
    Ball("enemy1", {0, 0, 0.6f}, true);
    Ball("enemy2", {0, 0, -0.6f}, true);
    SceneObject& bullet = world.CreateObject("bullet");
    bullet.AddComponent<SphereCollider>(0.3f).SetTrigger(true);
    auto& vanish = bullet.AddComponent<VanishOnHit>();
    // The first enemy (in registration order) hears the bullet arrive, then leave at the next
    // step; the contact with the second never began, so it never ends either.
    EXPECT_EQ(Settle(), (Journal{"enemy1 enter bullet", "enemy1 leave bullet"}));
    EXPECT_EQ(vanish.hits, 1);
    // Moved out of reach before it is switched on again, so a leftover of the earlier contacts
    // would be the one thing able to add a line or a hit.
    bullet.GetTransform().SetPosition({0, 0, 50});
    bullet.SetActive(true);
    EXPECT_EQ(Settle(), Journal{});
    EXPECT_EQ(vanish.hits, 1);
}

TEST_F(ContactFixture, DeliversThroughTheMainLoopOnlyAfterAPhysicsStep) {
    Ball("sensor", {0, 0, 0}, true);
    Ball("enemy", {0, 0, 0.5f}, false);
    EXPECT_EQ(journal, Journal{}) << "nothing before the loop runs";
    const float before = Engine::Clock::PhysicsTime();
    // A frame may pass without a physics step, so the loop runs until the physics clock has moved.
    while (Engine::Clock::PhysicsTime() == before) {
        loop.RunFrame();
    }
    // One enter for each of the two balls.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ContactFixture, CapsuleOnAKinematicBodyEntersABoxTrigger) {
    // A walking enemy: a kinematic body carrying a capsule, meeting a box wall's trigger zone.
    SceneObject& enemy = world.CreateObject("enemy");
    enemy.AddComponent<Engine::RigidBody>();
    enemy.AddComponent<Engine::CapsuleCollider>(0.4f, 1.8f);
    auto& log = enemy.AddComponent<ContactLog>();
    log.journal = &journal;
    log.id = "enemy";
    SceneObject& zone = world.CreateObject("zone");
    zone.GetTransform().SetPosition({0, 0, 1.0f});
    zone.AddComponent<Engine::BoxCollider>(glm::vec3(6, 2, 0.2f)).SetTrigger(true);
    // The box is 0.2 deep and spans z 0.9 to 1.1. The capsule's near side is at 2.0 - 0.4 = 1.6,
    // clear of it; moved to 1.45 it reaches 1.05 and enters.
    enemy.GetTransform().SetPosition({0, 0, 2.0f});
    EXPECT_EQ(Settle(), Journal{});
    enemy.GetComponent<Engine::RigidBody>()->MovePosition({1, 0, 1.45f});
    // The zone carries no log, so the enemy's side gives the single line.
    EXPECT_EQ(Settle(), Journal{"enemy enter zone"});
}

using PhysicsWorldSetUp = ProcessTest;

TEST_F(PhysicsWorldSetUp, CollidersActiveBeforeThePhysicsExistsJoinIt) {
    Engine::World world;
    SceneObject& a = world.CreateObject("a");
    a.AddComponent<SphereCollider>().SetTrigger(true);
    SceneObject& b = world.CreateObject("b");
    b.AddComponent<SphereCollider>();
    SceneObject& off = world.CreateObject("off");
    off.AddComponent<SphereCollider>();
    // Switched off before the physics is made, so it must be left out of the count of two below.
    off.SetActive(false);
    Engine::PhysicsWorld physics{world};
    EXPECT_EQ(Engine::PhysicsWorld::Of(world), &physics);
    EXPECT_EQ(physics.ColliderCount(), 2u);
    // Called directly, since this test has no main loop to run a step.
    physics.DetectContacts();
    EXPECT_TRUE(physics.InContact(*a.GetComponent<Collider>(), *b.GetComponent<Collider>()));
}

TEST_F(PhysicsWorldSetUp, PhysicsGoneBeforeItsWorldLeavesTheCollidersSafe) {
    Engine::World world;
    SceneObject& a = world.CreateObject("a");
    auto& collider = a.AddComponent<SphereCollider>();
    {
        // Lives just for this block, so the physics ends while the world and its collider go on.
        Engine::PhysicsWorld physics{world};
        EXPECT_TRUE(collider.IsRegistered());
    }
    EXPECT_FALSE(collider.IsRegistered());
    EXPECT_EQ(Engine::PhysicsWorld::Of(world), nullptr);
    a.SetActive(false);  // would reach the physics if it still pointed there
    a.SetActive(true);
    EXPECT_FALSE(collider.IsRegistered());
}

}  // namespace
