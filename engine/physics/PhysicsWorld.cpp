/*
 * Gives registered colliders slots and, on each contact pass, turns overlapping shapes into enter
 * and leave hooks by comparing the new pair set with the last one. Switching a collider off only
 * marks its slot dead; the slot keeps its pairs until the next pass delivers the leaves and frees
 * it, or until the collider is destroyed and they are dropped early. Shapes and boxes are cached
 * per slot, and both the pass and the queries refresh them with Sync before reading. Slots, shapes
 * and boxes share one index, and pair keys are built from it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"

namespace Engine {

namespace {

// Built on first use, so it is ready whatever order other static objects start in.
std::vector<PhysicsWorld*>& Registry() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

bool Finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
           std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

// The range check must come first, since shifting by a negative or too large count is undefined.
// Layer -1 is therefore in no mask.
bool InMask(int layer, int mask) {
    return layer >= 0 && layer < LayerTable::kCount &&
           ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), handle_(std::make_shared<PhysicsWorld*>(this)) {
    std::fill(std::begin(collisionMask_), std::end(collisionMask_), ~uint32_t{0});
    UpdatePartners();
    slots_.reserve(256);
    freeSlots_.reserve(256);
    dying_.reserve(256);
    passDying_.reserve(256);
    shapes_.reserve(256);
    boxes_.reserve(256);
    candidates_.reserve(256);
    overlaps_.reserve(256);
    enters_.reserve(128);
    leaves_.reserve(128);
    dropScratch_.reserve(32);
    // Of() returns the first entry for a world, so only one physics may register. A second one
    // takes in no existing colliders, and registered_ stays false so that its destructor leaves
    // the registry alone.
    if (Of(world)) {
        Log::Error("A physics world already exists for this world; the second one stays empty");
        return;
    }
    Registry().push_back(this);
    registered_ = true;
    // Colliders that were active before the physics existed join now.
    for (const auto& object : world.Objects()) {
        if (!object->ActiveInHierarchy()) {
            continue;
        }
        for (const auto& component : object->Components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (collider && collider->IsActiveAndEnabled()) {
                Register(*collider);
            }
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    *handle_ = nullptr;
    // Colliders can outlive the physics, so their back pointers are cleared here, those of dead
    // slots included.
    for (Slot& s : slots_) {
        if (s.collider) {
            s.collider->physics_ = nullptr;
            s.collider->slot_ = -1;
        }
    }
    if (registered_) {
        std::erase(Registry(), this);
    }
}

PhysicsWorld* PhysicsWorld::Of(const World& world) {
    for (PhysicsWorld* p : Registry()) {
        if (&p->world_ == &world) {
            return p;
        }
    }
    return nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    assert(CurrentOrNull() && "the current world has no physics");
    return *CurrentOrNull();
}

PhysicsWorld* PhysicsWorld::CurrentOrNull() {
    World* world = World::CurrentOrNull();
    return world ? Of(*world) : nullptr;
}

void PhysicsWorld::InstallInto(FramePhases& loop) {
    // The handler holds the shared handle instead of this object. The destructor sets the pointer
    // inside it to null, and from then on the handler does nothing.
    std::shared_ptr<PhysicsWorld*> handle = handle_;
    loop.AddPhaseHandler(FramePhase::PhysicsStepContacts, [handle] {
        if (*handle) {
            (*handle)->DetectContacts();
        }
    });
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= LayerTable::kCount || layerB < 0 || layerB >= LayerTable::kCount) {
        Log::Warning("Layer collision between layers " + std::to_string(layerA) + " and " +
                     std::to_string(layerB) + " ignored: layers run from 0 to 31");
        return;
    }
    const uint32_t bitA = 1u << layerA;
    const uint32_t bitB = 1u << layerB;
    if (collide) {
        // Both rows are written, so the result does not depend on the order of the two layers.
        collisionMask_[layerA] |= bitB;
        collisionMask_[layerB] |= bitA;
    } else {
        collisionMask_[layerA] &= ~bitB;
        collisionMask_[layerB] &= ~bitA;
    }
    UpdatePartners();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    // Layer A is checked here because it indexes the mask table; InMask checks layer B.
    return layerA >= 0 && layerA < LayerTable::kCount &&
           InMask(layerB, static_cast<int>(collisionMask_[layerA]));
}

bool PhysicsWorld::InContact(const Collider& a, const Collider& b) const {
    // A collider that was switched off has slot -1 and counts as out of contact at once, although
    // its pair stays in the set until the next pass gives the leave.
    if (a.physics_ != this || b.physics_ != this || a.slot_ < 0 || b.slot_ < 0) {
        return false;
    }
    return pairs_.Contains(
        PairSet::Key(static_cast<uint32_t>(a.slot_), static_cast<uint32_t>(b.slot_)));
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.slot_ >= 0) {
        return;
    }
    uint32_t index;
    // A collider switched off and on again takes a new slot here while its old one waits in
    // dying_. The old pair thus ends and a new one begins, as they have different keys.
    if (freeSlots_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        shapes_.emplace_back();
        boxes_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& s = slots_[index];
    // The reset also clears shapeKept, so Sync cannot reuse the shape of the slot's former
    // collider.
    s = Slot{};
    s.collider = &collider;
    s.object = &collider.Object();
    s.state = SlotState::Live;
    collider.physics_ = this;
    collider.slot_ = static_cast<int32_t>(index);
    ++liveCount_;
    Sync(index);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.physics_ != this || collider.slot_ < 0) {
        return;
    }
    const auto index = static_cast<uint32_t>(collider.slot_);
    // Only the slot number is cleared. physics_ stays set so that Forget still accepts a collider
    // that was switched off before it is destroyed.
    collider.slot_ = -1;
    slots_[index].state = SlotState::Dead;
    dying_.push_back(index);
    --liveCount_;
}

void PhysicsWorld::Forget(Collider& collider, bool deliver) {
    if (collider.physics_ != this) {
        return;
    }
    Unregister(collider);
    // Once the world is shutting down no component is active to hear of it, and nothing
    // detects contacts any more: the slots only let go of the collider.
    const bool quick = world_.IsQuitting();
    // One collider may have left several dead slots by being switched off and on, and a running
    // pass holds its own list, so both lists are searched by pointer.
    for (std::vector<uint32_t>* list : {&dying_, &passDying_}) {
        // Index loop: a leave hook may switch colliders on or off.
        for (size_t i = 0; i < list->size(); ++i) {
            const uint32_t index = (*list)[i];
            if (slots_[index].collider == &collider) {
                if (!quick) {
                    DropSlotPairs(index, deliver);
                }
                slots_[index].collider = nullptr;
                slots_[index].object = nullptr;
            }
        }
    }
    collider.physics_ = nullptr;
}

void PhysicsWorld::DropSlotPairs(uint32_t index, bool deliver) {
    if (slots_[index].pairCount == 0) {
        return;
    }
    dropScratch_.clear();
    // The keys are collected first because Erase moves entries and would upset the walk over the
    // table.
    pairs_.ForEach([&](uint64_t key) {
        if (PairSet::First(key) == index || PairSet::Second(key) == index) {
            dropScratch_.push_back(key);
        }
    });
    std::sort(dropScratch_.begin(), dropScratch_.end());
    for (uint64_t key : dropScratch_) {
        pairs_.Erase(key);
        const uint32_t ia = PairSet::First(key);
        const uint32_t ib = PairSet::Second(key);
        --slots_[ia].pairCount;
        --slots_[ib].pairCount;
        // The components of a dying object are no longer active, so only the other side and
        // the live components beside a destroyed collider hear of it.
        Collider* a = slots_[ia].collider;
        Collider* b = slots_[ib].collider;
        if (deliver && a && b) {
            ContactDispatcher::DeliverLeft(*a, *b);
            ContactDispatcher::DeliverLeft(*b, *a);
        }
    }
}

void PhysicsWorld::Sync(uint32_t index) {
    Slot& s = slots_[index];
    const Collider& c = *s.collider;
    // Layer and trigger flag are read before the early return below, so a change to them counts
    // even when the shape is kept.
    const int layer = c.Object().Layer();
    Box& b = boxes_[index];
    b.slot = index;
    b.layer = static_cast<int16_t>(layer >= 0 && layer < LayerTable::kCount ? layer : -1);
    b.trigger = c.IsTrigger();
    // Only a collider that moved, or whose shape changed, is placed again.
    const uint64_t moved = c.GetTransform().Version();
    if (s.shapeKept && s.transformVersion == moved && s.shapeVersion == c.shapeVersion_) {
        return;
    }
    s.transformVersion = moved;
    s.shapeVersion = c.shapeVersion_;
    s.shapeKept = true;
    WorldShape& shape = shapes_[index];
    shape = c.ComputeWorldShape();
    const Aabb bounds = shape.Bounds();
    b.valid = Finite(bounds);
    if (b.valid) {
        b.minX = bounds.min.x;
        b.maxX = bounds.max.x;
        b.minY = bounds.min.y;
        b.maxY = bounds.max.y;
        b.minZ = bounds.min.z;
        b.maxZ = bounds.max.z;
    } else {
        // A broken pose (not a number) keeps the collider out of contacts and queries.
        const float inf = std::numeric_limits<float>::infinity();
        b.minX = b.maxX = b.minY = b.maxY = b.minZ = b.maxZ = inf;
    }
}

void PhysicsWorld::UpdatePartners() {
    // Groups of one layer and trigger flag; two groups meet when their layers collide and one
    // of them is a trigger.
    for (int g = 0; g < BroadPhase::kGroups; ++g) {
        // A group number is layer * 2 plus the trigger bit, so g >> 1 is the layer and the
        // triggers of layer 3 are group 7. Groups 6 and 10 never meet, as neither has the low bit
        // set; 7 and 10 meet if layers 3 and 5 collide.
        const uint32_t layers = collisionMask_[g >> 1];
        uint64_t bits = 0;
        for (int h = 0; h < BroadPhase::kGroups; ++h) {
            if (((layers >> (h >> 1)) & 1u) != 0 && ((g | h) & 1) != 0) {
                bits |= uint64_t{1} << h;
            }
        }
        partners_[g] = bits;
    }
}

void PhysicsWorld::FindPairs() {
    broadPhase_.Find(candidates_, partners_, overlaps_);
    nextPairs_.Clear();
    for (const BroadPhase::Pair& p : overlaps_) {
        // Two colliders on one object never make a contact. For the rest the exact shapes decide,
        // since boxes can overlap where the shapes inside them do not.
        if (slots_[p.a].object == slots_[p.b].object || !shapes_[p.a].Overlaps(shapes_[p.b])) {
            continue;
        }
        const uint64_t key = PairSet::Key(p.a, p.b);
        nextPairs_.Insert(key);
        if (!pairs_.Contains(key)) {
            enters_.push_back(key);
        }
    }
    pairs_.ForEach([&](uint64_t key) {
        if (!nextPairs_.Contains(key)) {
            leaves_.push_back(key);
        }
    });
    // The swap keeps the storage of both tables; the old set stays in nextPairs_ until the next
    // call clears it.
    std::swap(pairs_, nextPairs_);
}

void PhysicsWorld::DetectContacts() {
    // A nested pass would change the member lists that the outer one is still walking.
    if (detecting_) {
        Log::Warning("Contact detection asked for from inside a contact hook; ignored");
        return;
    }
    detecting_ = true;
    // Colliders switched off by the hooks below give their leaves in the next pass.
    passDying_.swap(dying_);

    // 1. Poses, read in slot order (which follows the order the objects were made in memory);
    //    what can take part goes to the broad phase, by layer and trigger flag.
    candidates_.clear();
    for (uint32_t index = 0; index < slots_.size(); ++index) {
        // Dead slots never become candidates, so every pair they still hold turns into a leave in
        // FindPairs. Their collider may also be null, which Sync could not read.
        if (slots_[index].state != SlotState::Live) {
            continue;
        }
        Sync(index);
        const Box& b = boxes_[index];
        if (b.valid && b.layer >= 0) {
            candidates_.push_back({b.minX, b.minY, b.minZ, b.maxX, b.maxY, b.maxZ, index,
                                   static_cast<uint8_t>(b.layer * 2 + (b.trigger ? 1 : 0))});
        }
    }

    // 2. Pairs, compared with the last pass's.
    FindPairs();
    // The counts are matched to the new pair set before hooks run, because a hook may destroy a
    // collider, and DropSlotPairs takes a count of zero to mean that there are no pairs.
    for (uint64_t key : enters_) {
        ++slots_[PairSet::First(key)].pairCount;
        ++slots_[PairSet::Second(key)].pairCount;
    }
    for (uint64_t key : leaves_) {
        --slots_[PairSet::First(key)].pairCount;
        --slots_[PairSet::Second(key)].pairCount;
    }
    // FindPairs lists the leaves in table order, which depends on the hash. Sorted keys go by the
    // lower slot, then the higher: (2, 9) comes before (3, 4).
    std::sort(leaves_.begin(), leaves_.end());
    std::sort(enters_.begin(), enters_.end());

    // 3. Hooks: every leave first, then the enters.
    for (uint64_t key : leaves_) {
        Collider* a = slots_[PairSet::First(key)].collider;
        Collider* b = slots_[PairSet::Second(key)].collider;
        // A side is null once Forget has let go of its collider.
        if (a && b) {
            ContactDispatcher::DeliverLeft(*a, *b);
            ContactDispatcher::DeliverLeft(*b, *a);
        }
    }
    for (uint64_t key : enters_) {
        const uint32_t ia = PairSet::First(key);
        const uint32_t ib = PairSet::Second(key);
        if (slots_[ia].state != SlotState::Live || slots_[ib].state != SlotState::Live) {
            // Switched off by an earlier hook of this pass: it never began, so it never ends.
            pairs_.Erase(key);
            --slots_[ia].pairCount;
            --slots_[ib].pairCount;
            continue;
        }
        ContactDispatcher::DeliverEntered(*slots_[ia].collider, *slots_[ib].collider);
        ContactDispatcher::DeliverEntered(*slots_[ib].collider, *slots_[ia].collider);
    }

    // 4. Slots that left before this pass have given their leaves and can be reused.
    for (uint32_t index : passDying_) {
        Slot& s = slots_[index];
        // A collider left without a slot (switched off, not on again) is no longer ours: it
        // must not call back into this physics once the physics is gone.
        if (s.collider && s.collider->physics_ == this && s.collider->slot_ < 0) {
            s.collider->physics_ = nullptr;
        }
        s = Slot{};
        // The number is free for reuse only now. Given out sooner, it could name a new collider
        // while leaves_ still held keys meant for the old one.
        freeSlots_.push_back(index);
    }
    passDying_.clear();
    enters_.clear();
    leaves_.clear();
    detecting_ = false;
}

// Reads the box that Sync stored, so the slot has to be synced first.
bool PhysicsWorld::Accepts(uint32_t index, int layerMask, TriggerQuery triggers) const {
    const Box& b = boxes_[index];
    return slots_[index].state == SlotState::Live && b.valid && InMask(b.layer, layerMask) &&
           (triggers == TriggerQuery::Include || !b.trigger);
}

size_t PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius, std::vector<Collider*>& results,
                                   int layerMask, TriggerQuery triggers) {
    results.clear();
    // The negated comparison also refuses a radius that is not a number. One non-finite coordinate
    // is enough to make the sum non-finite.
    if (!(radius >= 0.0f) || !std::isfinite(centre.x + centre.y + centre.z)) {
        return 0;
    }
    const WorldShape probe = WorldShape::Sphere(centre, radius);
    const Aabb probeBounds = probe.Bounds();
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].state != SlotState::Live) {
            continue;
        }
        Sync(i);
        const Box& b = boxes_[i];
        // The box comparison is cheap and spares most distant colliders the exact shape test.
        if (Accepts(i, layerMask, triggers) && b.minX <= probeBounds.max.x &&
            probeBounds.min.x <= b.maxX && b.minY <= probeBounds.max.y &&
            probeBounds.min.y <= b.maxY && b.minZ <= probeBounds.max.z &&
            probeBounds.min.z <= b.maxZ && shapes_[i].Overlaps(probe)) {
            results.push_back(slots_[i].collider);
        }
    }
    return results.size();
}

std::optional<RayHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance, int layerMask,
                                            TriggerQuery triggers) {
    const float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f) || !std::isfinite(length) ||
        !std::isfinite(origin.x + origin.y + origin.z)) {
        return std::nullopt;
    }
    // With a unit direction the ray parameter is a world distance: direction (0, 0, 5) with a
    // maxDistance of 10 reaches 10 units, not 50.
    const glm::vec3 dir = direction / length;
    std::optional<RayHit> best;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].state != SlotState::Live) {
            continue;
        }
        Sync(i);
        if (!Accepts(i, layerMask, triggers)) {
            continue;
        }
        // Each hit shortens the reach for the slots that follow. The strict comparison below lets
        // the lower slot win a tie.
        const float reach = best ? best->distance : maxDistance;
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        if (shapes_[i].Raycast(origin, dir, reach, distance, normal) &&
            (!best || distance < best->distance)) {
            best = RayHit{slots_[i].collider, origin + dir * distance, normal, distance};
        }
    }
    return best;
}

}  // namespace Engine
