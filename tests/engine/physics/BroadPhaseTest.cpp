/*
 * Compares the broad phase and the contact events built on physics with slow reference answers
 * worked out pair by pair. Random boxes are given straight to the broad phase and its pairs are
 * matched with a brute-force search; random scenes of colliders are moved, and the events their
 * objects hear are matched with the change between two sets of expected contacts. The same three
 * layouts serve both, changing as the passes go on. Generators have fixed seeds, so a failing pass
 * can be repeated, and each scene test carries the contacts of one pass into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Concat.h"
#include "engine/core/LayerTable.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::BroadPhase;
using Engine::Collider;

// The layouts play produces: a crowd spread along the lane, packed where the zombies stop at
// the base (one z for all), and stacked in a column.
enum class Layout { Lane, Pile, Column };

// Draws a centre for one object. The values in braces are evaluated from left to right, so a seed
// gives the same places each time. Lane takes two values from the generator and the other layouts
// one, so the layout also affects what later draws return.
glm::vec3 Place(Layout layout, std::mt19937& rng) {
    std::uniform_real_distribution<float> across(-3.0f, 3.0f);
    std::uniform_real_distribution<float> along(0.0f, 40.0f);
    std::uniform_real_distribution<float> up(0.0f, 20.0f);
    switch (layout) {
        case Layout::Lane:
            return {across(rng), 0.5f, along(rng)};
        case Layout::Pile:
            return {across(rng), 0.5f, 2.4f};
        case Layout::Column:
            return {0.0f, up(rng), 2.4f};
    }
    // Reached only by a value outside the three layouts.
    return {};
}

// Holds each layout for three passes and then moves on: 0 to 2 are Lane, 3 to 5 Pile, 6 to 8
// Column, and 9 is Lane again. Consecutive passes thus cover both movement within a layout and the
// jump to another.
Layout LayoutOfPass(int pass) {
    return static_cast<Layout>((pass / 3) % 3);
}

// The reference answer: looks at each unordered pair of boxes once. Bit h of partners[g] says that
// group g meets group h. Only the row of the first box is read, so the matrix must be symmetric or
// the result would depend on the order of the boxes.
std::vector<BroadPhase::Pair> BruteForce(const std::vector<BroadPhase::Box>& boxes,
                                         const uint64_t (&partners)[BroadPhase::kGroups]) {
    std::vector<BroadPhase::Pair> pairs;
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const BroadPhase::Box& a = boxes[i];
            const BroadPhase::Box& b = boxes[j];
            // The comparisons include equality, so boxes that merely touch count as overlapping.
            if (((partners[a.group] >> b.group) & 1u) != 0 && a.minX <= b.maxX &&
                b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY && a.minZ <= b.maxZ &&
                b.minZ <= a.maxZ) {
                // The smaller id goes first, because the boxes arrive shuffled and the same pair
                // could otherwise appear either way round.
                pairs.push_back({std::min(a.id, b.id), std::max(a.id, b.id)});
            }
        }
    }
    return pairs;
}

// Makes two results comparable whatever order their pairs were found in. It does not swap a and b
// within a pair, so Find must also give the smaller id first to match.
std::vector<std::pair<uint32_t, uint32_t>> Sorted(const std::vector<BroadPhase::Pair>& pairs) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const BroadPhase::Pair& p : pairs) {
        out.emplace_back(p.a, p.b);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(BroadPhase, FindsExactlyTheOverlappingPairsOfPartnerGroupsInEveryLayout) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> size(0.05f, 1.5f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> group(0, 5);
    // A random symmetric matrix over six groups, with some groups meeting themselves.
    uint64_t partners[BroadPhase::kGroups] = {};
    for (int g = 0; g < 6; ++g) {
        for (int h = g; h < 6; ++h) {
            if (unit(rng) < 0.5f) {
                // Setting both bits keeps the matrix symmetric. When g equals h the two lines set
                // the same bit, and the group meets itself.
                partners[g] |= uint64_t{1} << h;
                partners[h] |= uint64_t{1} << g;
            }
        }
    }
    // One instance and one result vector serve all passes, so anything left over from an earlier
    // pass would show up as a wrong pair in a later one.
    BroadPhase broadPhase;
    std::vector<BroadPhase::Pair> found;
    std::vector<BroadPhase::Box> boxes;
    // Each id keeps its group through all passes, even when its box is left out of some of them.
    std::vector<int> groups(400);
    for (int& g : groups) {
        g = group(rng);
    }
    for (int pass = 0; pass < 36; ++pass) {
        boxes.clear();
        for (uint32_t id = 0; id < groups.size(); ++id) {
            // Boxes come and go between passes; a few are long (a wall along the lane).
            if (unit(rng) < 0.1f) {
                continue;
            }
            const glm::vec3 c = Place(LayoutOfPass(pass), rng);
            glm::vec3 half(size(rng), size(rng), size(rng));
            // Ids 0, 97, 194, 291 and 388 reach 20 to each side in z, so they overlap many others
            // along that axis.
            if (id % 97 == 0) {
                half.z = 20.0f;
            }
            // The reported id is not the position in the list: index 0 becomes 1, index 1 becomes
            // 4. A search that returned positions instead of ids would fail.
            boxes.push_back({c.x - half.x, c.y - half.y, c.z - half.z, c.x + half.x, c.y + half.y,
                             c.z + half.z, id * 3 + 1, static_cast<uint8_t>(groups[id])});
        }
        // The input order must have no influence on which pairs are found.
        std::shuffle(boxes.begin(), boxes.end(), rng);
        broadPhase.Find(boxes, partners, found);
        const auto expected = Sorted(BruteForce(boxes, partners));
        const auto actual = Sorted(found);
        ASSERT_EQ(actual, expected) << "pass " << pass;
        // After sorting, a pair reported twice would stand next to its copy.
        ASSERT_TRUE(std::adjacent_find(actual.begin(), actual.end()) == actual.end());
    }
}

TEST(BroadPhase, SweepsAlongTheAxisTheCrowdSpreadsOn) {
    BroadPhase broadPhase;
    uint64_t partners[BroadPhase::kGroups] = {};
    // Groups 0 and 1 each meet themselves and each other, so every box can pair with every other.
    partners[0] = partners[1] = 0b11;
    std::vector<BroadPhase::Pair> found;
    // Each run draws from a fresh generator but uses the same broad phase, so the axis has to be
    // chosen anew when the layout changes.
    auto run = [&](Layout layout) {
        std::mt19937 rng(3);
        std::vector<BroadPhase::Box> boxes;
        for (uint32_t i = 0; i < 200; ++i) {
            const glm::vec3 c = Place(layout, rng);
            boxes.push_back({c.x - 0.3f, c.y - 0.8f, c.z - 0.3f, c.x + 0.3f, c.y + 0.8f, c.z + 0.3f,
                             i, static_cast<uint8_t>(i % 2)});
        }
        broadPhase.Find(boxes, partners, found);
        return broadPhase.Axis();
    };
    // Axes are numbered x = 0, y = 1, z = 2. Lane spreads over 40 in z against 6 in x; Pile varies
    // only in x and Column only in y.
    EXPECT_EQ(run(Layout::Lane), 2);
    EXPECT_EQ(run(Layout::Pile), 0);
    EXPECT_EQ(run(Layout::Column), 1);
}

// Notes every contact its object hears as "<object> enter|leave <other collider>".
struct ContactLog : Engine::Component {
    // Both pointers are borrowed from the scene and are null until it sets them after adding the
    // component, so they must be set before the first contact pass.
    std::vector<std::string>* journal = nullptr;
    const std::unordered_map<const Collider*, std::string>* labels = nullptr;
    void OnTriggerEntered(Collider& other) override {
        // Looking up with at throws for a collider without a label instead of writing an empty
        // name.
        journal->push_back(Object().Name() + " enter " + labels->at(&other));
    }
    void OnTriggerLeft(Collider& other) override {
        journal->push_back(Object().Name() + " leave " + labels->at(&other));
    }
};

// A scene of spheres, capsules and turned boxes on four layers, some objects with two
// colliders, moved at random between contact passes through the three layouts; every pass is
// checked against contacts worked out pair by pair.
struct RandomScene {
    explicit RandomScene(uint32_t seed) : rng(seed) {
        const int layers[] = {0, Engine::LayerTable::NameToLayer("Enemy"),
                              Engine::LayerTable::NameToLayer("Player"),
                              Engine::LayerTable::NameToLayer("Projectile")};
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int a = 0; a < 4; ++a) {
            for (int b = a; b < 4; ++b) {
                // Each pair of layers is decided once, a layer with itself included, and collides
                // with a chance of 0.6.
                physics.SetLayerCollision(layers[a], layers[b], unit(rng) < 0.6f);
            }
        }
        for (int i = 0; i < 90; ++i) {
            Engine::SceneObject& o = world.CreateObject(Engine::Concat("o", std::to_string(i)));
            o.SetLayer(layers[i % 4]);
            objects.push_back(&o);
            // Objects 0, 7, 14 and so on up to 84 get two colliders, which makes 103 colliders on
            // 90 objects.
            const int count = i % 7 == 0 ? 2 : 1;
            for (int k = 0; k < count; ++k) {
                Collider* c = nullptr;
                const float s = 0.1f + 0.7f * unit(rng);
                // Adding k gives the two colliders of one object different shapes.
                switch ((i + k) % 3) {
                    case 0:
                        c = &o.AddComponent<Engine::SphereCollider>(s);
                        break;
                    case 1:
                        c = &o.AddComponent<Engine::CapsuleCollider>(0.5f * s, 0.5f + 2.0f * s);
                        break;
                    default:
                        // Object 29 is the one that gets a box 40 long: 0, 58 and 87 also divide
                        // by 29 but take other shapes.
                        c = &o.AddComponent<Engine::BoxCollider>(
                            glm::vec3(2.0f * s, s, i % 29 == 0 ? 40.0f : 1.5f * s));
                        break;
                }
                // A second collider is shifted by 0.2 up and 0.3 along z, so the two do not share
                // a centre.
                c->SetCentre({0.0f, 0.2f * static_cast<float>(k), 0.3f * static_cast<float>(k)});
                c->SetTrigger(unit(rng) < 0.6f);
                // The label joins object and collider number, as in o7#1, so the journal can tell
                // two colliders of one object apart.
                labels[c] = o.Name() + "#" + std::to_string(k);
                colliders.push_back(c);
                // Runs parallel to colliders: owners[n] is the index in objects of the object that
                // carries collider n.
                owners.push_back(i);
            }
            auto& log = o.AddComponent<ContactLog>();
            log.journal = &journal;
            log.labels = &labels;
        }
    }

    // Gives every object a new place and a new turn about y, whether it is active or not. It draws
    // from the scene's own generator, so the number of draws made elsewhere affects the places
    // that follow.
    void Move(int pass) {
        std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
        for (Engine::SceneObject* o : objects) {
            o->GetTransform().SetPosition(Place(LayoutOfPass(pass), rng));
            o->GetTransform().SetEulerAngles({0.0f, angle(rng), 0.0f});
        }
    }

    // Pairs of collider numbers in contact now, by the rule itself.
    std::set<std::pair<size_t, size_t>> Expected() const {
        std::set<std::pair<size_t, size_t>> pairs;
        for (size_t i = 0; i < colliders.size(); ++i) {
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                const Collider& a = *colliders[i];
                const Collider& b = *colliders[j];
                // A pair counts only if both colliders are registered, they belong to different
                // objects, at least one is a trigger and their layers collide.
                if (!a.IsRegistered() || !b.IsRegistered() || owners[i] == owners[j] ||
                    !(a.IsTrigger() || b.IsTrigger()) ||
                    !physics.LayersCollide(a.Layer(), b.Layer())) {
                    continue;
                }
                const Engine::Aabb p = a.WorldBounds();
                const Engine::Aabb q = b.WorldBounds();
                if (glm::all(glm::lessThanEqual(p.min, q.max)) &&
                    glm::all(glm::lessThanEqual(q.min, p.max)) &&
                    a.ComputeWorldShape().Overlaps(b.ComputeWorldShape())) {
                    // Since i is below j, each pair has a single form, and the set keeps the pairs
                    // in ascending order, which Lines relies on.
                    pairs.insert({i, j});
                }
            }
        }
        return pairs;
    }

    // The lines a pass gives, in the order it gives them: every leave, then every enter, each
    // in the order of the colliders' numbers (their slots, as they were made), each pair told
    // to the first side and then to the second, leaving out a side that no longer hears.
    std::vector<std::string> Lines(const std::set<std::pair<size_t, size_t>>& before,
                                   const std::set<std::pair<size_t, size_t>>& after) const {
        std::vector<std::string> lines;
        // Adds the line for one side of a pair. If one object has been switched off, its own leave
        // is left out while the other side still gets one.
        auto tell = [&](size_t receiver, size_t other, const char* what) {
            if (objects[owners[receiver]]->ActiveInHierarchy()) {
                lines.push_back(objects[owners[receiver]]->Name() + what +
                                labels.at(colliders[other]));
            }
        };
        for (const auto& [i, j] : before) {
            // A pair present in both sets gives no line: staying in contact is silent.
            if (!after.contains({i, j})) {
                tell(i, j, " leave ");
                tell(j, i, " leave ");
            }
        }
        for (const auto& [i, j] : after) {
            if (!before.contains({i, j})) {
                tell(i, j, " enter ");
                tell(j, i, " enter ");
            }
        }
        return lines;
    }

    // Members are built from top to bottom and destroyed in reverse: physics takes world and so
    // comes after it, and labels, like journal, is still there while the world is torn down.
    std::mt19937 rng;
    std::vector<std::string> journal;  // outlives the world, whose teardown may reach the logs
    std::unordered_map<const Collider*, std::string> labels;
    Engine::World world;
    Engine::PhysicsWorld physics{world};
    // World owns the objects and colliders; these vectors only point to them, in order of
    // creation.
    std::vector<Engine::SceneObject*> objects;
    std::vector<Collider*> colliders;
    std::vector<int> owners;
};

TEST(BroadPhase, ContactsEnterAndLeaveAsPairByPairInTheSameOrder) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        RandomScene scene(seed);
        // Empty at first, as no contact pass has run, so the first pass expects enters alone.
        std::set<std::pair<size_t, size_t>> before;
        for (int pass = 0; pass < 27; ++pass) {
            scene.Move(pass);
            // Leaves only the events of the coming pass to compare.
            scene.journal.clear();
            scene.physics.DetectContacts();
            const auto after = scene.Expected();
            // The journal is compared unsorted, so the order of the events is checked along with
            // their content.
            ASSERT_EQ(scene.journal, scene.Lines(before, after))
                << "seed " << seed << " pass " << pass;
            ASSERT_EQ(scene.physics.ContactCount(), after.size());
            before = after;
        }
    }
}

// Changes more than places between passes: objects are switched off and on, layers are changed and
// triggers flipped, and contacts have to follow each change at the next pass.
TEST(BroadPhase, ContactsFollowObjectsSwitchedOffAndOnTriggersAndLayersChanged) {
    RandomScene scene(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int layers[] = {0, Engine::LayerTable::NameToLayer("Enemy"),
                          Engine::LayerTable::NameToLayer("Projectile")};
    std::set<std::pair<size_t, size_t>> before;
    for (int pass = 0; pass < 27; ++pass) {
        scene.Move(pass);
        for (size_t i = 0; i < scene.objects.size(); ++i) {
            Engine::SceneObject& o = *scene.objects[i];
            // One roll decides for each object: below 0.08 it is switched on or off, from there to
            // 0.12 its layer is set, and otherwise it stays as it is.
            const float roll = unit(scene.rng);
            if (roll < 0.08f) {
                o.SetActive(!o.ActiveSelf());
            } else if (roll < 0.12f) {
                // Object 3, for instance, starts on the Projectile layer and goes to layer 0.
                o.SetLayer(layers[i % 3]);
            }
        }
        for (Collider* c : scene.colliders) {
            if (unit(scene.rng) < 0.04f) {
                c->SetTrigger(!c->IsTrigger());
            }
        }
        scene.journal.clear();
        scene.physics.DetectContacts();
        const auto after = scene.Expected();
        // Colliders switched on again take new slots, so only the lines themselves compare.
        std::vector<std::string> expected = scene.Lines(before, after);
        // Both sides are sorted, which drops the order but still catches a missing, extra or
        // repeated line.
        std::sort(expected.begin(), expected.end());
        std::sort(scene.journal.begin(), scene.journal.end());
        ASSERT_EQ(scene.journal, expected) << "pass " << pass;
        for (size_t i = 0; i < scene.colliders.size(); ++i) {
            for (size_t j = i + 1; j < scene.colliders.size(); ++j) {
                // Asks about every pair, not just those in contact, so a contact kept after its
                // collider was switched off is found even if no event gave it away.
                ASSERT_EQ(scene.physics.InContact(*scene.colliders[i], *scene.colliders[j]),
                          after.contains({i, j}))
                    << "pass " << pass << " " << i << "-" << j;
            }
        }
        // The contacts of this pass are the starting point from which the next one works out who
        // enters and leaves.
        before = after;
    }
}

}  // namespace
