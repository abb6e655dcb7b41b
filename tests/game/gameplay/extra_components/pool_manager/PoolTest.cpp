/*
 * Exercises the pools that hand out copies of object templates: Pool, its typed form PoolGeneric,
 * the PoolManager registry, and the separate queue-based ObjectPool. A Pool keeps its copies in a
 * list and treats an inactive one as free, so switching a copy off is what returns it. ObjectPool
 * keeps returned copies in queues by template name and needs an explicit ReturnObject. Pools
 * depend on a PoolManager in the world, which the main fixture creates first. Destruction takes
 * effect at the end of a frame, so tests run one when they need the object gone. The closing tests
 * cover what a reused copy must not inherit from its earlier use.
 */
#include "game/gameplay/extra_components/pool_manager/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameMain.h"
#include "game/gameplay/extra_components/pool_manager/ObjectPool.h"
#include "game/gameplay/extra_components/pool_manager/PoolGeneric.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"
#include "game/gameplay/extra_components/pool_manager/PooledObjectSettings.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace Korvex {
namespace {

using Engine::LogLevel;
using Engine::SceneObject;

// Tells a new copy from a reused one: it rises when a Shot is created and stays put when a copy is
// handed out again. The fixture resets it.
int createdCount = 0;

// Stands in for a projectile: counts its creation hooks.
struct Shot : Engine::Component {
    void OnCreate() override { ++createdCount; }
};

Engine::ObjectTemplate ShotTemplate(std::string name = "Bullet") {
    return Engine::ObjectTemplate(std::move(name),
                                  [](SceneObject& root) { root.AddComponent<Shot>(); });
}

// Provides a world with a pool manager, without which no copy can be spawned, and a loop for
// running frames.
struct PoolFixture : ProcessTest {
    PoolFixture() {
        createdCount = 0;
        // Kept so that tests can recognise the manager's object as the parent of returned copies.
        managerObject = &world.CreateObject("[POOLS]");
        managerObject->AddComponent<PoolManager>();
    }

    // Uses one name for both the pool and its template, so the copies of pool "Bullet" are called
    // "Bullet(Clone) 1" and so on.
    static PoolSettings Single(std::string name, int size, bool grows,
                               Engine::Transform* container = nullptr) {
        return PoolSettings(name, ShotTemplate(name), size, grows, container);
    }

    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    SceneObject* managerObject = nullptr;
};

TEST_F(PoolFixture, WeaponPoolOfFiveGrowsToSixWithTheSixthNamedWithE) {
    Pool pool(Single("Bullet", 5, true));
    // Runtime-created means that no registered pool has this name, as the registry test further
    // down shows with a taken one.
    EXPECT_TRUE(pool.IsRuntimeCreated());
    EXPECT_FALSE(pool.Inited());
    EXPECT_TRUE(pool.PooledObjects().empty()) << "no copies before the first request";

    std::vector<SceneObject*> live;
    // The first request fills the pool with its five copies. The sixth finds them all busy and
    // makes one more.
    for (int i = 0; i < 6; ++i) {
        live.push_back(pool.GetPooledObject(true));
        ASSERT_NE(live.back(), nullptr);
        EXPECT_TRUE(live.back()->ActiveSelf());
    }
    ASSERT_EQ(pool.PooledObjects().size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pool.PooledObjects()[static_cast<size_t>(i)]->Name(),
                  "Bullet(Clone) " + std::to_string(i + 1));
    }
    // The "e" marks a copy made by growth, and the number continues the pool's count.
    EXPECT_EQ(live[5]->Name(), "Bullet(Clone) e6");
    // The manager's counter covers the initial copies as well as the grown one.
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 6);
}

TEST_F(PoolFixture, ReturnedCopyIsReusedWithoutRepeatingItsCreationAndAFullPoolGivesNone) {
    Pool pool(Single("Bullet", 2, false));
    SceneObject* a = pool.GetPooledObject(true);
    SceneObject* b = pool.GetPooledObject(true);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.GetPooledObject(true), nullptr) << "every copy busy and no growth";
    EXPECT_EQ(createdCount, 2);

    // There is no return call for this kind of pool: deactivating the copy makes it free.
    b->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(true), b);
    EXPECT_EQ(createdCount, 2) << "a reused copy keeps its creation-time state";
    EXPECT_EQ(pool.PooledObjects().size(), 2u);
}

// Pins down that a lost copy's slot is filled again at the same index, even when the pool may not
// grow.
TEST_F(PoolFixture, CopyDestroyedFromOutsideIsReplacedInPlace) {
    Pool pool(Single("Bullet", 3, false));
    // Creates the three copies now, so that there is a middle one to destroy before anything is
    // requested.
    pool.Initialize();
    SceneObject* doomed = pool.PooledObjects()[1].Get();
    world.Destroy(*doomed);
    loop.RunFrame();

    std::vector<SceneObject*> got;
    for (int i = 0; i < 3; ++i) {
        got.push_back(pool.GetPooledObject(true));
    }
    ASSERT_EQ(pool.PooledObjects().size(), 3u);
    EXPECT_EQ(pool.PooledObjects()[0]->Name(), "Bullet(Clone) 1");
    // Copies 1 to 3 exist, so the replacement takes the next number, 4, and has no "e" because it
    // is not growth.
    EXPECT_EQ(pool.PooledObjects()[1]->Name(), "Bullet(Clone) 4") << "replacement, same naming";
    EXPECT_EQ(pool.PooledObjects()[2]->Name(), "Bullet(Clone) 3");
    EXPECT_EQ(got[1], pool.PooledObjects()[1].Get());
    // The replacement did not add a slot: three copies are out and a fourth request finds nothing.
    EXPECT_EQ(pool.GetPooledObject(true), nullptr);
}

TEST_F(PoolFixture, CopyDestroyedThisFrameIsNotHandedOut) {
    Pool pool(Single("Bullet", 1, false));
    pool.Initialize();
    SceneObject* doomed = pool.PooledObjects()[0].Get();
    world.Destroy(*doomed);  // lands at the end of the frame
    // No frame has run yet, so the doomed object still exists and its Ref is not null. The pool
    // has to look at the destroyed mark as well as for null.
    SceneObject* got = pool.GetPooledObject(true);
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, doomed);
}

// The typed pool keeps a component list beside its object list, and a replacement has to update
// both at the same index.
TEST_F(PoolFixture, GenericPoolReplacesTheComponentOfADestroyedCopyWithAWarning) {
    PoolGeneric<Shot> pool(Single("Bullet", 2, false));
    pool.Initialize();
    ASSERT_EQ(pool.PooledComponents().size(), 2u);
    world.Destroy(*pool.PooledObjects()[0]);
    loop.RunFrame();

    // Opened only now, so the count covers the warning from the request and nothing from the
    // setup.
    Engine::LogCapture capture;
    Shot* shot = pool.GetPooledComponent(true);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(&shot->Object(), pool.PooledObjects()[0].Get());
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Destroyed pool object located: Bullet"), 1u);
    Shot* second = pool.GetPooledComponent(true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->Object(), pool.PooledObjects()[1].Get());
}

TEST_F(PoolFixture, GenericPoolOfATemplateWithoutTheComponentLogsAndHandsOutNone) {
    // The builder adds nothing, so the copy is made but has no Shot to hand out.
    PoolSettings settings("Plain", Engine::ObjectTemplate("Plain", [](SceneObject&) {}), 1, false);
    PoolGeneric<Shot> pool(settings);
    Engine::LogCapture capture;
    EXPECT_EQ(pool.GetPooledComponent(true), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "has no component Shot at pool: \"Plain\""), 1u);
}

// A copy can be active itself and yet be hidden by an inactive parent. The two busy tests disagree
// on such a copy, and each request chooses which one applies.
TEST_F(PoolFixture, BusyTestByOwnFlagOrByHierarchy) {
    SceneObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    Pool pool(Single("Bullet", 1, false));
    SceneObject* copy =
        pool.GetPooledObject(PooledObjectSettings(true, false).SetParrent(&hidden.GetTransform()));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_FALSE(copy->ActiveInHierarchy());
    EXPECT_EQ(pool.GetPooledObject(true), nullptr) << "own flag set: busy";
    // The same copy is given out a second time without having been returned, because the hierarchy
    // test counts it as free.
    EXPECT_EQ(pool.GetHierarchyPooledObject(true), copy) << "inactive in the hierarchy: free";
}

// The first free copy in list order, as a plain scan from the front finds it: a destroyed copy
// counts as free (it is replaced there), and past the end the pool grows.
size_t FirstFree(const Pool& pool, bool byHierarchy) {
    const auto& copies = pool.PooledObjects();
    for (size_t i = 0; i < copies.size(); ++i) {
        const SceneObject* copy = copies[i].Get();
        // Both forms of destroyed copy count: the Ref has already become null, or the object is
        // marked and waiting for the end of the frame.
        if (!copy || copy->IsDestroyed()) {
            return i;
        }
        if (!(byHierarchy ? copy->ActiveInHierarchy() : copy->ActiveSelf())) {
            return i;
        }
    }
    // The index just past the end is where a grown copy will be appended.
    return copies.size();
}

TEST_F(PoolFixture, EveryRequestHandsOutTheFirstFreeCopyInListOrderWhateverFreedIt) {
    // Copies are freed in every way a game frees them, in a mixed order: switched off, their
    // holder switched off or on, destroyed, handed out without activation, and requests of
    // both busy tests follow each other. Each must get what a scan from the front would.
    SceneObject& holder = world.CreateObject("holder");
    Pool pool(Single("Bullet", 6, true));
    // A fixed seed makes the sequence repeat from run to run, so the step number in a failure
    // message can be reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 600; ++step) {
        const int action = static_cast<int>(random() % 8);
        const auto& copies = pool.PooledObjects();
        // Can be null, either because nothing has been created yet or because the chosen copy was
        // destroyed in an earlier frame.
        SceneObject* some = copies.empty() ? nullptr : copies[random() % copies.size()].Get();
        // A branch whose extra condition fails drops through to the request at the end. Action 2
        // on step 7, for instance, destroys nothing and asks for a copy by its own flag.
        if (action == 0 && some && !some->IsDestroyed()) {
            some->SetActive(false);
        } else if (action == 1) {
            // Switching the holder changes many copies at once in the hierarchy test, without
            // touching their own flags.
            holder.SetActive(!holder.ActiveSelf());
        } else if (action == 2 && some && step % 5 == 0) {
            world.Destroy(*some);
        } else if (action == 3) {
            // Lets pending destructions land, so that later steps meet null Refs as well as marked
            // objects.
            loop.RunFrame();
        } else {
            // Actions 4 and 5 use the hierarchy test and 5 and 6 place the copy under the holder,
            // so the two choices occur in all four combinations.
            const bool byHierarchy = action == 4 || action == 5;
            const bool underHolder = action == 5 || action == 6;
            // Action 7 on every third step asks for a copy that stays inactive. It remains free,
            // and the next request by own flag may get it again.
            const bool activate = action != 7 || step % 3 != 0;
            PooledObjectSettings request(activate, byHierarchy);
            if (underHolder) {
                request.SetParrent(&holder.GetTransform());
            }
            // Has to be worked out before the request, which changes which copies are free.
            const size_t expected = FirstFree(pool, byHierarchy);
            SceneObject* got = pool.GetPooledObject(request);
            ASSERT_NE(got, nullptr) << "step " << step;
            // Holds even when the scan found nothing free: the expected index was then the old
            // size, and growth has since filled it.
            ASSERT_LT(expected, pool.PooledObjects().size()) << "step " << step;
            ASSERT_EQ(got, pool.PooledObjects()[expected].Get())
                << "step " << step << ": expected copy " << expected;
        }
    }
    EXPECT_GT(pool.PooledObjects().size(), 6u) << "the sequence also made the pool grow";
}

TEST_F(PoolFixture, RequestPlacesTheCopyAndSetsItsActiveStateLast) {
    SceneObject& holder = world.CreateObject("holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    Pool pool(Single("Bullet", 1, false));
    // The setters return the settings object, so a whole placement can be written as one
    // expression and passed on.
    SceneObject* copy = pool.GetPooledObject(PooledObjectSettings(false, false)
                                                 .SetParrent(&holder.GetTransform())
                                                 .SetPosition({1, 2, 3})
                                                 .SetEulerRotation({0, 45, 0})
                                                 .SetLocalScale(2.0f));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf()) << "activate = false";
    EXPECT_EQ(copy->GetTransform().Parent(), &holder.GetTransform());
    const glm::vec3 p = copy->GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    // The position given is in world space: 1 minus the holder's 10 leaves a local x of -9.
    EXPECT_NEAR(copy->GetTransform().LocalPosition().x, -9, 1e-5);
    EXPECT_NEAR(copy->GetTransform().EulerAngles().y, 45, 1e-3);
    EXPECT_EQ(copy->GetTransform().LocalScale(), glm::vec3(2.0f));

    // Without any setter called, no placement is applied, and a reused copy keeps the transform it
    // had.
    PooledObjectSettings plain(true, true);
    EXPECT_FALSE(plain.ApplyPosition() || plain.ApplyLocalPosition() ||
                 plain.ApplyEulerRotation() || plain.ApplyLocalEulerRotation() ||
                 plain.ApplyRotation() || plain.ApplyLocalRotation() || plain.ApplyLocalScale() ||
                 plain.ApplyParrent());
    EXPECT_TRUE(plain.UseActiveOnHierarchy());
}

TEST_F(PoolFixture, ReturnToPoolEverythingDeactivatesAndMovesUnderTheContainerOnlyWhenAsked) {
    // Copies are placed under a third object, so a return to the container can be told from a copy
    // that was left where it was.
    SceneObject& container = world.CreateObject("container");
    SceneObject& holder = world.CreateObject("holder");
    Pool withContainer(Single("Bullet", 2, false, &container.GetTransform()));
    Pool rootPool(Single("Arrow", 1, false));
    for (Pool* pool : {&withContainer, &rootPool}) {
        pool->Initialize();
    }
    EXPECT_EQ(rootPool.PooledObjects()[0]->Parent(), nullptr) << "no container: scene root";
    // One request is used for three copies from two pools.
    auto place = PooledObjectSettings(true, false).SetParrent(&holder.GetTransform());
    std::vector<SceneObject*> out = {withContainer.GetPooledObject(place),
                                     withContainer.GetPooledObject(place),
                                     rootPool.GetPooledObject(place)};

    // With false the copies are only switched off. The second round, with true, moves them
    // although they are inactive by then.
    withContainer.ReturnToPoolEverything(false);
    rootPool.ReturnToPoolEverything(false);
    for (SceneObject* copy : out) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), &holder) << "parents untouched";
    }
    withContainer.ReturnToPoolEverything(true);
    rootPool.ReturnToPoolEverything(true);
    EXPECT_EQ(out[0]->Parent(), &container);
    EXPECT_EQ(out[1]->Parent(), &container);
    EXPECT_EQ(out[2]->Parent(), managerObject) << "the manager's container for a pool without";
}

// Weights are meant to add up to 100. Locked ones are kept, and the rest is split evenly among the
// others, whatever they held before.
TEST_F(PoolFixture, RecalculateWeightsSharesWhatTheLockedTemplatesLeave) {
    struct Case {
        std::vector<std::pair<int, bool>> weights;  // weight, locked
        std::vector<int> expected;
    };
    // The remainder goes to the first unlocked template: 100 / 3 gives 34, 33, 33, and the 70 left
    // beside a locked 30 gives 24, 23, 23. If all are locked, their sum of 90 is left alone. If
    // the locked ones exceed 100, as 80 + 40 does, the others get 0.
    const std::vector<Case> cases = {
        {{{0, false}, {0, false}, {0, false}}, {34, 33, 33}},
        {{{50, true}, {10, false}, {90, false}}, {50, 25, 25}},
        {{{10, false}, {30, true}, {0, false}, {0, false}}, {24, 30, 23, 23}},
        {{{20, true}, {70, true}}, {20, 70}},
        {{{80, true}, {40, true}, {5, false}}, {80, 40, 0}},
    };
    for (const Case& c : cases) {
        PoolSettings settings;
        settings.name = "Multi";
        settings.type = Pool::PoolType::Multi;
        for (auto [weight, locked] : c.weights) {
            settings.multiPoolTemplatesList.push_back({ShotTemplate(), weight, locked});
        }
        Pool pool(settings);
        pool.RecalculateWeights();
        std::vector<int> got;
        for (int i = 0; i < pool.MultiPoolTemplatesAmount(); ++i) {
            got.push_back(pool.MultiPoolTemplateByIndex(i)->weight);
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(PoolFixture, MultiPoolPicksByWeightAndFallsBackToTheFirstTemplateWithALog) {
    // Builds a pool of two templates with one initial copy each, free to grow, so only the weights
    // differ between the blocks below.
    auto multi = [](int w0, int w1) {
        PoolSettings settings;
        settings.name = "Zombies";
        settings.type = Pool::PoolType::Multi;
        settings.size = 1;
        settings.autoSizeIncrement = true;
        settings.multiPoolTemplatesList = {{ShotTemplate("A"), w0, false},
                                           {ShotTemplate("B"), w1, false}};
        return settings;
    };
    // The pick is random, so the seed is fixed to keep runs alike.
    Engine::Random::Seed(7);
    {
        Pool pool(multi(0, 100));
        for (int i = 0; i < 20; ++i) {
            SceneObject* copy = pool.GetPooledObject(true);
            ASSERT_NE(copy, nullptr);
            // KeyOf cuts the copy's name back to the template's, which tells which template was
            // picked.
            EXPECT_EQ(ObjectPool<Shot>::KeyOf(copy->Name()), "B");
        }
        // A keeps its one initial copy, untouched. B had one as well and grew by 19 to serve 20
        // requests.
        EXPECT_EQ(pool.MultiPooledObjects()[0].size(), 1u);
        EXPECT_EQ(pool.MultiPooledObjects()[1].size(), 20u);
        // Index 1 is B's first grown copy. Finding the text at position 0 means that the name
        // starts with it, whatever number follows.
        EXPECT_EQ(pool.MultiPooledObjects()[1][1]->Name().find("B(Clone) e"), 0u);
    }
    {
        // With both weights at zero no template can be reached by the draw, so the pool logs an
        // error and uses the first one.
        Pool pool(multi(0, 0));
        Engine::LogCapture capture;
        SceneObject* copy = pool.GetPooledObject(true);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(ObjectPool<Shot>::KeyOf(copy->Name()), "A");
        EXPECT_EQ(capture.Count(LogLevel::Error,
                                "[Pool Manager] Random value(1) is out of "
                                "weights sum range at pool: \"Zombies\""),
                  1u);
    }
    {
        Pool pool(multi(100, 0));
        // Asking by index goes around the weights: template 1 is served although its weight is 0.
        SceneObject* copy = pool.GetMultiPooledObjectByIndex(1, PooledObjectSettings());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(ObjectPool<Shot>::KeyOf(copy->Name()), "B");
        Engine::LogCapture capture;
        // Two templates have the indices 0 and 1, so 2 is just out of range and gives null with an
        // error.
        EXPECT_EQ(pool.GetMultiPooledObjectByIndex(2, PooledObjectSettings()), nullptr);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "out of range"));
    }
}

TEST_F(PoolFixture, PoolWithoutTemplateLogsAndHandsOutNothing) {
    // A default-made template is an unassigned one. The pool refuses to initialise, so size 3 and
    // permission to grow make no difference.
    Pool pool(PoolSettings("Empty", Engine::ObjectTemplate(), 3, true));
    Engine::LogCapture capture;
    EXPECT_EQ(pool.GetPooledObject(true), nullptr);
    EXPECT_FALSE(pool.Inited());
    EXPECT_FALSE(pool.IsAllTemplatesAssigned());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Empty\""));
    // Nothing was spawned, so the manager's counter must not have moved either.
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 0);
}

TEST_F(PoolFixture, ClearDestroysTheCopiesAndLaterRequestsGrowOneAtATime) {
    Pool pool(Single("Bullet", 3, true));
    pool.Initialize();
    // A copy of the Refs, because Clear empties the pool's own list. They turn null once the
    // destroyed objects are gone.
    std::vector<Engine::Ref<SceneObject>> old = pool.PooledObjects();
    pool.Clear();
    loop.RunFrame();
    for (const auto& copy : old) {
        EXPECT_EQ(copy, nullptr);
    }
    // Clearing does not undo initialisation, so the next request makes a single copy and does not
    // fill the pool to its size of 3 again.
    EXPECT_TRUE(pool.Inited());
    SceneObject* copy = pool.GetPooledObject(true);
    ASSERT_NE(copy, nullptr);
    // Numbering carries on after the three cleared copies, and the "e" shows that the copy came
    // from growth.
    EXPECT_EQ(copy->Name(), "Bullet(Clone) e4");
    EXPECT_EQ(pool.PooledObjects().size(), 1u);
}

TEST_F(PoolFixture, CreatePoolObjectsTopsUpAndNullRefsAreDroppedWithALogLine) {
    PoolGeneric<Shot> pool(Single("Bullet", 1, false));
    // Brings the pool to four copies although its size is 1 and growth is off. Those limits apply
    // to requests, not to this call.
    pool.CreatePoolObjects(4);
    ASSERT_EQ(pool.PooledObjects().size(), 4u);
    // Two copies that are not neighbours, so the removal has to cope with indices that shift as
    // entries go.
    world.Destroy(*pool.PooledObjects()[1]);
    world.Destroy(*pool.PooledObjects()[3]);
    loop.RunFrame();
    Engine::LogCapture capture;
    pool.DeleteAllNullRefsInSpawnedObjects();
    EXPECT_EQ(capture.Count(LogLevel::Info, "Found null ref in pool: Bullet"), 2u);
    ASSERT_EQ(pool.PooledObjects().size(), 2u);
    ASSERT_EQ(pool.PooledComponents().size(), 2u);
    // Objects and components are parallel lists. Dropping an entry from one without the other
    // would hand out a component of the wrong copy.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(&pool.PooledComponents()[i]->Object(), pool.PooledObjects()[i].Get());
    }
}

TEST_F(PoolFixture, ManagerRegistryAddsFindsRefusesTakenNamesAndDestroys) {
    Engine::LogCapture capture;
    auto pool = PoolManager::AddPool(Single("Enemy Bullet", 2, true));
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->Inited()) << "added pools are initialised";
    EXPECT_EQ(pool->PooledObjects().size(), 2u);
    EXPECT_TRUE(PoolManager::PoolExists("Enemy Bullet"));
    EXPECT_EQ(PoolManager::GetPoolByName("Enemy Bullet"), pool);
    // This pool is only built, not added. Its name is already in the registry, so it does not
    // count as created at runtime.
    EXPECT_FALSE(Pool(Single("Enemy Bullet", 1, true)).IsRuntimeCreated());

    // A taken name gives null and leaves the registered pool as it was, so the result has to be
    // checked before use.
    EXPECT_EQ(PoolManager::AddPool(Single("Enemy Bullet", 1, true)), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error,
                            "[Pool manager] Adding a new pool failed. Name "
                            "\"Enemy Bullet\" already exists."),
              1u);
    EXPECT_EQ(PoolManager::GetPoolByName("Nothing"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "[PoolManager] Not found pool with name: 'Nothing'"),
              1u);

    auto typed = PoolManager::AddPool<Shot>(Single("Typed", 1, false));
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(PoolManager::GetPoolByName<Shot>("Typed")->GetPooledComponent(true), nullptr);

    // Leaves one copy active, so that Unload has something to switch off and move.
    pool->GetPooledObject(true);
    // Unload returns the copies to the manager's object but keeps them, unlike DestroyPool below,
    // which empties the list.
    PoolManager::Unload();
    for (const auto& copy : pool->PooledObjects()) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), managerObject);
    }
    PoolManager::DestroyPool(pool);
    EXPECT_FALSE(PoolManager::PoolExists("Enemy Bullet"));
    // The test's own shared pointer keeps the Pool object alive after it has left the registry, so
    // its list can still be read.
    EXPECT_TRUE(pool->PooledObjects().empty());
}

using PoolManagerTest = ProcessTest;

TEST_F(PoolManagerTest, AuthoredPoolsAreRegisteredAndInitialisedWhenTheManagerIsCreated) {
    Engine::World world;
    Engine::LogCapture capture;
    // The list is filled after AddComponent, so the build bracket is what lets the manager find
    // the pools when it is created.
    world.BeginBuild();
    auto& manager = world.CreateObject("[POOLS]").AddComponent<PoolManager>();
    manager.poolsList.push_back(
        std::make_shared<Pool>(PoolSettings("Sparks", ShotTemplate("Spark"), 3, false)));
    manager.poolsList.push_back(
        std::make_shared<Pool>(PoolSettings("Sparks", ShotTemplate("Other"), 1, false)));
    world.EndBuild();
    EXPECT_EQ(PoolManager::Instance(), &manager);
    // The first entry wins, as the three copies counted below belong to it and not to the second
    // pool of size 1.
    ASSERT_EQ(manager.poolsList.size(), 1u) << "a second pool of a taken name is dropped";
    EXPECT_EQ(capture.Count(LogLevel::Error, "already exists"), 1u);
    EXPECT_EQ(PoolManager::GetPoolByName("Sparks")->PooledObjects().size(), 3u);
    // The dropped pool made no copies: with them the amount would be 4.
    EXPECT_EQ(manager.spawnedObjectAmount, 3);
}

// Uses a world without a manager. The pool logs an error and gives null even though it may grow.
TEST_F(PoolManagerTest, WithoutAManagerNoCopyCanBeSpawned) {
    Engine::World world;
    Engine::LogCapture capture;
    Pool pool(PoolSettings("Bullet", ShotTemplate(), 2, true));
    EXPECT_EQ(pool.GetPooledObject(true), nullptr);
    // At least once and not exactly once, as the message may come from more than one step of the
    // request.
    EXPECT_GE(capture.Count(LogLevel::Error,
                            "[PoolManager]: Please, add PoolManager behaviour at scene."),
              1u);
    EXPECT_FALSE(PoolManager::PoolExists("Bullet"));
}

// ObjectPool<T> -------------------------------------------------------------------------------

struct ObjectPoolFixture : PoolFixture {
    SceneObject& level = world.CreateObject("[LEVEL]");
    // The queue-based pool puts its copies under the level's transform, so the level has to be
    // declared before it.
    ObjectPool<Shot> pool{&level.GetTransform()};
};

TEST_F(ObjectPoolFixture, KeyIsTheNameCutBeforeTheLastClone) {
    EXPECT_EQ(ObjectPool<Shot>::KeyOf("Zombie(Clone)"), "Zombie");
    // Only the text from the last "(Clone)" on is removed. A template that is itself a clone keeps
    // its own marker and so its own queue.
    EXPECT_EQ(ObjectPool<Shot>::KeyOf("Zombie(Clone)(Clone) 3"), "Zombie(Clone)");
    EXPECT_EQ(ObjectPool<Shot>::KeyOf("Zombie"), "Zombie");
}

TEST_F(ObjectPoolFixture, CopiesOfOneTemplateShareOneQueueFirstInFirstOut) {
    const Engine::ObjectTemplate zombie = ShotTemplate("Zombie");
    const Engine::ObjectTemplate boss = ShotTemplate("Boss");
    // The quaternion is given with w first, so 1, 0, 0, 0 is no rotation.
    Shot* a = pool.GetObject(zombie, {0, 0, 15}, glm::quat(1, 0, 0, 0));
    Shot* b = pool.GetObject(zombie, {1, 0, 15}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Object().Name(), "Zombie(Clone)");
    EXPECT_EQ(a->Object().Parent(), &level);
    EXPECT_EQ(createdCount, 2);

    // Altered on purpose, to show that the next use starts at scale 1 and not at what the last one
    // left.
    a->GetTransform().SetLocalScale(glm::vec3(3));
    pool.ReturnObject(*a);
    pool.ReturnObject(*b);
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_EQ(pool.QueuedCount("Zombie"), 2u);

    // Two zombies are waiting, yet the boss request does not get one of them, since the queues are
    // kept by template name.
    EXPECT_NE(pool.GetObject(boss), a) << "another template has its own queue";
    Shot* again = pool.GetObject(zombie, {2, 0, 14}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(again, a) << "first returned, first reused";
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_EQ(a->GetTransform().LocalScale(), glm::vec3(1));
    EXPECT_NEAR(a->GetTransform().Position().x, 2, 1e-5);
    EXPECT_EQ(pool.GetObject(zombie), b);
    // Two zombies and one boss were created. The last two zombie requests came from the queue.
    EXPECT_EQ(createdCount, 3) << "only the boss was new";
}

TEST_F(ObjectPoolFixture, ACopyReturnedTwiceOrDestroyedIsNotHandedOutTwice) {
    const Engine::ObjectTemplate zombie = ShotTemplate("Zombie");
    Shot* a = pool.GetObject(zombie);
    Shot* b = pool.GetObject(zombie);
    pool.ReturnObject(*a);
    // The repeated return must not queue the copy again, or two callers would end up sharing it.
    pool.ReturnObject(*a);
    pool.ReturnObject(*b);
    // Destroyed while it waits in the queue, which leaves a dead entry that the pool has to skip.
    world.Destroy(b->Object());
    loop.RunFrame();
    EXPECT_EQ(pool.GetObject(zombie), a);
    Shot* third = pool.GetObject(zombie);
    ASSERT_NE(third, nullptr);
    // The queue offered only the dead entry after the first copy, so this one had to be newly
    // made.
    EXPECT_NE(third, a);
    EXPECT_EQ(pool.QueuedCount("Zombie"), 0u);
}

// A pooled copy's lives: each return ends one, and what its last use started stays there.
struct PooledLifeFixture : PoolFixture {
    PooledLifeFixture() {
        DGTween::Tween::Init(30, 10, 10, false);
        // Only what a pooled copy's lives touch: the tween runner and the physics.
        physics.InstallInto(loop);
        // Hooks the tweens into the loop, so that RunFrame also advances the delayed calls.
        DGTween::Tween::RegisterPhases(loop);
    }
    Engine::PhysicsWorld physics{world};

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }
};

TEST_F(PooledLifeFixture, ADelayedCallOnAPooledCopyDoesNotTouchItsNextLife) {
    Pool pool(Single("Bullet", 1, false));
    SceneObject* shot = pool.GetPooledObject(true);
    ASSERT_NE(shot, nullptr);
    int calls = 0;
    int callsPlain = 0;
    // The first argument ties the call to the copy's current life. The plain form further down has
    // no owner and runs regardless.
    DGTween::Tween::DelayedCall(*shot, 0.5f, [&] {
        ++calls;
        shot->SetActive(false);  // what a projectile's timeout does
    });
    DGTween::Tween::DelayedCall(1.0f, [&] { ++callsPlain; });
    // Six frames are 0.1 s, well before the timeout at 0.5 s, so the call is still pending when
    // the copy is returned.
    Frames(6);
    shot->SetActive(false);  // it hit something: back to the pool
    ASSERT_EQ(pool.GetPooledObject(true), shot) << "the one copy is reused";
    // Brings the total to 96 frames, or 1.6 s, which is past both delays.
    Frames(90);
    EXPECT_EQ(calls, 0) << "the first flight's timeout must not end the second flight";
    EXPECT_TRUE(shot->ActiveSelf());
    EXPECT_EQ(callsPlain, 1) << "a call without an owner runs as before";
    // One life has ended, by the single SetActive(false) above, and handing the copy out again did
    // not add another.
    EXPECT_EQ(shot->CurrentLife(), 1u);
}

TEST_F(PooledLifeFixture, ADelayedCallOnALiveCopyRunsAndOneOnADestroyedCopyDoesNot) {
    Pool pool(Single("Bullet", 2, false));
    SceneObject* kept = pool.GetPooledObject(true);
    SceneObject* destroyed = pool.GetPooledObject(true);
    int keptCalls = 0;
    int destroyedCalls = 0;
    DGTween::Tween::DelayedCall(*kept, 0.5f, [&] { ++keptCalls; });
    DGTween::Tween::DelayedCall(*destroyed, 0.5f, [&] { ++destroyedCalls; });
    // The call is still waiting when its owner goes, and it is dropped along with it.
    world.Destroy(*destroyed);
    Frames(60);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(destroyedCalls, 0);
}

TEST_F(PooledLifeFixture, ObjectPoolCopiesEndALifeAtEachReturn) {
    ObjectPool<Shot> pool(nullptr);
    const Engine::ObjectTemplate zombie = ShotTemplate("Zombie");
    Shot* first = pool.GetObject(zombie);
    // A Ref bound to the copy's present life, not just to the object.
    const Engine::Ref<Shot> firstLife = Engine::LifeRef(first);
    pool.ReturnObject(*first);
    ASSERT_EQ(pool.GetObject(zombie), first);
    // The pointer is the same and the object is alive, but the life this Ref was taken in ended
    // with the return, so it reads as null.
    EXPECT_EQ(firstLife, nullptr);
    // A Ref taken now belongs to the new life and resolves as usual.
    EXPECT_EQ(Engine::LifeRef(first), first);
}

}  // namespace
}  // namespace Korvex
