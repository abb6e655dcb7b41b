#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/LayerTable.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/PairSet.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

class Collider;
class FramePhases;
class SceneObject;
class World;

// Whether a query reports trigger colliders too.
enum class TriggerQuery { Include, Ignore };

// The first collider a ray meets.
struct RayHit {
    Collider* collider = nullptr;  // valid during the current call only
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The colliders of one World: trigger contacts after each physics step, and the queries.
//
// Make one beside the World (it finds the colliders that are already active) and install it
// into the main loop, which then runs DetectContacts() after every physics step:
//
//     Engine::PhysicsWorld physics{world};
//     physics.InstallInto(loop);
//
// Contacts. After each physics step every pair of overlapping colliders that involves at least
// one trigger, whose layers collide (SetLayerCollision) and that sit on two different objects,
// is a contact. A new contact calls the enter hook on every active, enabled component of both
// objects; a contact that ends calls the leave hook the same way. A contact ends when the shapes
// part, when the pair stops qualifying (the trigger flag cleared, a layer changed), or when
// either collider is disabled or its object deactivated: the leave then comes with the next
// contact pass, so hooks never run inside SetActive() or SetEnabled(). Re-enabling a collider
// starts anew, so a pooled object reused within the frame gets a leave and then a fresh enter.
// A collider destroyed while in contact gives its leaves while it is destroyed (step 9 of the
// frame), while it can still be read; it is never handed to a hook afterwards. A contact whose
// collider was switched off by an earlier hook of the same pass is dropped without any hook.
// Hooks reach only active, enabled components, so a deactivated or destroyed object's own
// components hear nothing of its leaves; the other side always does.
//
// The broad phase (BroadPhase) groups the colliders by layer and trigger flag and meets only
// the groups whose layers collide and that hold a trigger, so a pass costs about the number of
// colliders plus the number of overlapping pairs in any layout, and it allocates nothing once
// the scene has warmed up. Enters and leaves come in the order of their collider pairs' slots,
// whatever the broad phase finds first.
//
// Queries see every active, enabled collider at its current pose (they read the transforms
// when asked), triggers included unless told otherwise.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of a world; null when it has none.
    static PhysicsWorld* Of(const World& world);
    // The physics of the current world.
    static PhysicsWorld& Current();
    static PhysicsWorld* CurrentOrNull();

    World& GetWorld() const { return world_; }
    // Runs DetectContacts() in the loop's contact phase, after each physics step.
    void InstallInto(FramePhases& loop);
    // Reads every collider's pose, finds the contacts and calls the enter and leave hooks.
    void DetectContacts();

    // Colliders that touch or lie within `radius` of `centre`, on the layers of `layerMask`,
    // written into `results` (cleared first; its storage is reused). Returns their number.
    size_t OverlapSphere(glm::vec3 centre, float radius, std::vector<Collider*>& results,
                         int layerMask = LayerTable::kEverything,
                         TriggerQuery triggers = TriggerQuery::Include);
    // The nearest collider on the layers of `layerMask` that a ray from `origin` along
    // `direction` enters within `maxDistance`. A collider holding the origin is not hit.
    std::optional<RayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  int layerMask = LayerTable::kEverything,
                                  TriggerQuery triggers = TriggerQuery::Include);

    // Whether colliders on these two layers make contacts (all layers do by default).
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    size_t ColliderCount() const { return liveCount_; }
    size_t ContactCount() const { return pairs_.Size(); }
    // Whether the two colliders were in contact at the last contact pass.
    bool InContact(const Collider& a, const Collider& b) const;

  private:
    friend class Collider;
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // The collider is going away: its pending leaves are given now (unless `deliver` is
    // false) and nothing refers to it afterwards.
    void Forget(Collider& collider, bool deliver);

    enum class SlotState : uint8_t { Free, Live, Dead };
    struct Slot {
        Collider* collider = nullptr;
        const SceneObject* object = nullptr;
        uint32_t pairCount = 0;
        // What the kept shape was read from: the transform's and the shape's versions.
        uint64_t transformVersion = 0;
        uint32_t shapeVersion = 0;
        bool shapeKept = false;
        SlotState state = SlotState::Free;
    };
    // What the broad phase and the queries read of one collider: its bounds, layer and trigger
    // flag. One per slot.
    struct Box {
        float minZ, maxZ, minX, maxX, minY, maxY;
        uint32_t slot;
        int16_t layer;  // -1 outside the layer table
        bool trigger;
        bool valid;  // the pose gave finite bounds
    };

    void Sync(uint32_t slot);
    void UpdatePartners();
    void FindPairs();
    bool Accepts(uint32_t slot, int layerMask, TriggerQuery triggers) const;
    void DropSlotPairs(uint32_t slot, bool deliver);

    World& world_;
    std::shared_ptr<PhysicsWorld*> handle_;  // read by the installed loop handler
    // Per slot, in separate arrays so that each pass reads only what it needs.
    std::vector<Slot> slots_;
    std::vector<WorldShape> shapes_;
    std::vector<Box> boxes_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> dying_;  // unregistered since the last pass
    std::vector<uint32_t> passDying_;
    BroadPhase broadPhase_;
    std::vector<BroadPhase::Box> candidates_;  // the colliders that can take part in a pass
    std::vector<BroadPhase::Pair> overlaps_;
    PairSet pairs_;
    PairSet nextPairs_;
    std::vector<uint64_t> enters_;
    std::vector<uint64_t> leaves_;
    std::vector<uint64_t> dropScratch_;
    uint32_t collisionMask_[LayerTable::kCount];
    uint64_t partners_[BroadPhase::kGroups];  // per broad-phase group, the groups it meets
    size_t liveCount_ = 0;
    bool registered_ = false;
    bool detecting_ = false;
};

}  // namespace Engine
