/*
 * Keeps copies of one template, or of several weighted ones, and lends out an inactive copy before
 * making a new one. Activity alone marks a copy as free: deactivating it returns it. Requests pass
 * through Request, which branches by pool type, fills the lists on first use and lets them grow if
 * autoSizeIncrement is set. A single-type pool also watches its copies' activity, so that two scan
 * starts, one per meaning of busy, can skip the busy front of the list. For this a copy's watcher
 * slot must equal its index in pooledObjects.
 */
#include "game/gameplay/extra_components/pool_manager/Pool.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"

namespace Korvex {

namespace {

// A reference may still reach an object that is already marked destroyed, so both conditions are
// tested.
bool IsGone(const Engine::Ref<Engine::SceneObject>& object) {
    return !object || object->IsDestroyed();
}

}  // namespace

// Makes no copies yet; they come with Initialize or the first request. isRuntimeCreated depends on
// whether PoolManager knows a pool of this name at this moment.
Pool::Pool(const PoolSettings& builder)
    : name(builder.name),
      type(builder.type),
      singlePoolTemplate(builder.singlePoolTemplate),
      multiPoolTemplatesList(builder.multiPoolTemplatesList),
      size(builder.size),
      autoSizeIncrement(builder.autoSizeIncrement),
      objectsContainer(builder.objectsContainer),
      isRuntimeCreated(!PoolManager::PoolExists(builder.name)),
      inited(false) {}

Pool::~Pool() {
    // The copies hold a plain pointer to this pool as their watcher and may outlive it, so it is
    // taken back here. The copies themselves are not destroyed.
    StopWatchingAll();
}

// Moves both scan starts back to the changed slot, never forward: with a start of 5, a change in
// slot 2 makes it 2 and a change in slot 7 leaves it at 5. A start that is too low costs only a
// longer scan, while one that is too high would hide a free copy.
void Pool::OnActivityChanged(Engine::SceneObject& /*object*/, int32_t slot) {
    const auto index = static_cast<size_t>(slot);
    freeScanStartSelf = std::min(freeScanStartSelf, index);
    freeScanStartHierarchy = std::min(freeScanStartHierarchy, index);
}

// The slot number is fixed at this call, so it must be repeated for a copy whose index changes.
void Pool::Watch(size_t index) {
    if (Engine::SceneObject* copy = pooledObjects[index].Get()) {
        copy->SetActivityWatcher(this, static_cast<int32_t>(index));
    }
}

void Pool::StopWatchingAll() {
    for (const auto& copy : pooledObjects) {
        if (copy) {
            copy->SetActivityWatcher(nullptr);
        }
    }
    // Without watchers nothing would move the starts back, so the next scan has to begin at the
    // front.
    freeScanStartSelf = 0;
    freeScanStartHierarchy = 0;
}

Engine::Transform* Pool::ObjectsContainer() const {
    return objectsContainer ? &objectsContainer->GetTransform() : nullptr;
}

void Pool::Initialize() {
    if (inited) {
        return;
    }
    if (type == PoolType::Single) {
        InitializeAsSingleTypePool();
    } else {
        InitializeAsMultiTypePool();
    }
}

void Pool::InitializeAsSingleTypePool() {
    // Must come before the list is cleared, since the copies are reached through it.
    StopWatchingAll();
    pooledObjects.clear();
    if (!singlePoolTemplate.Valid()) {
        Engine::Log::Error("[Pool Manager] Template is not assigned at pool: \"" + name + "\"");
        // inited stays false, so a later request tries again once a template has been set.
        return;
    }
    // A negative size would turn into a huge number in the cast; as zero it reserves nothing, and
    // the loop below does not run.
    pooledObjects.reserve(static_cast<size_t>(std::max(size, 0)));
    for (int i = 0; i < size; ++i) {
        AddObjectToPoolSingleType(" ");
    }
    inited = true;
}

void Pool::InitializeAsMultiTypePool() {
    multiPooledObjects.clear();
    multiPooledObjects.resize(multiPoolTemplatesList.size());
    for (size_t t = 0; t < multiPoolTemplatesList.size(); ++t) {
        if (!multiPoolTemplatesList[t].template_.Valid()) {
            Engine::Log::Error("[Pool Manager] Template " + std::to_string(t) +
                               " is not assigned at pool: \"" + name + "\"");
            // The template keeps its empty list, so indices into multiPooledObjects and
            // multiPoolTemplatesList go on matching.
            continue;
        }
        multiPooledObjects[t].reserve(static_cast<size_t>(std::max(size, 0)));
        for (int i = 0; i < size; ++i) {
            AddObjectToPoolMultiType(static_cast<int>(t), " ");
        }
        // One valid template is enough to count as initialised; with none, the next request runs
        // this again.
        inited = true;
    }
}

// Makes an inactive copy that belongs to no list yet; the callers store it. The name gets the
// suffix and the running spawn count: a copy named "X" with suffix " e" and a count of 7 becomes
// "X e7".
Engine::SceneObject* Pool::SpawnCopy(const Engine::ObjectTemplate& objectTemplate,
                                     const char* nameSuffix) {
    Engine::SceneObject* copy = PoolManager::SpawnObject(objectTemplate, ObjectsContainer());
    if (!copy) {
        return nullptr;
    }
    copy->SetName(copy->Name() + nameSuffix + std::to_string(PoolManager::SpawnedObjectsAmount()));
    // Done before SetPooled, so that this first deactivation does not count as a return.
    copy->SetActive(false);
    // From here on each return (deactivation) ends one life of the copy.
    copy->SetPooled(true);
    return copy;
}

Engine::SceneObject* Pool::AddObjectToPoolSingleType(const char* nameSuffix) {
    Engine::SceneObject* copy = SpawnCopy(singlePoolTemplate, nameSuffix);
    if (!copy) {
        return nullptr;
    }
    pooledObjects.emplace_back(copy);
    // The copy has to be in the list first, because Watch looks it up by index.
    Watch(pooledObjects.size() - 1);
    InitGenericSingleObject(*copy);
    return copy;
}

// Copies of a multi-type pool get no watcher, as RequestMulti scans its list from the front each
// time. templateIndex must be in range, and multiPooledObjects must already have its slots.
Engine::SceneObject* Pool::AddObjectToPoolMultiType(int templateIndex, const char* nameSuffix) {
    auto& list = multiPooledObjects[static_cast<size_t>(templateIndex)];
    Engine::SceneObject* copy =
        SpawnCopy(multiPoolTemplatesList[static_cast<size_t>(templateIndex)].template_, nameSuffix);
    if (!copy) {
        return nullptr;
    }
    list.emplace_back(copy);
    InitGenericMultiObject(templateIndex, *copy);
    return copy;
}

bool Pool::IsBusy(const Engine::SceneObject& object, const PooledObjectSettings& settings) {
    // The two answers differ for a copy that is itself active under an inactive parent: it is busy
    // by its own flag but free by the hierarchy.
    return settings.UseActiveOnHierarchy() ? object.ActiveInHierarchy() : object.ActiveSelf();
}

// Applies just the settings that were set. The parent comes first because local values are
// relative to it, and a later step overrides an earlier one: if both position and local position
// are set, the local one stands. Activation comes last, so the copy is already in place when it
// wakes.
void Pool::SetUp(Engine::SceneObject& object, const PooledObjectSettings& settings) {
    Engine::Transform& t = object.GetTransform();
    if (settings.ApplyParrent()) {
        t.SetParent(settings.Parrent());
    }
    if (settings.ApplyPosition()) {
        t.SetPosition(settings.Position());
    }
    if (settings.ApplyLocalPosition()) {
        t.SetLocalPosition(settings.LocalPosition());
    }
    if (settings.ApplyEulerRotation()) {
        t.SetEulerAngles(settings.EulerRotation());
    }
    if (settings.ApplyLocalEulerRotation()) {
        t.SetLocalEulerAngles(settings.LocalEulerRotation());
    }
    if (settings.ApplyRotation()) {
        t.SetRotation(settings.Rotation());
    }
    if (settings.ApplyLocalRotation()) {
        t.SetLocalRotation(settings.LocalRotation());
    }
    if (settings.ApplyLocalScale()) {
        t.SetLocalScale(settings.LocalScale());
    }
    // With Activate() false the copy stays free, and the next request may hand out the same one
    // unless the caller activates it first.
    object.SetActive(settings.Activate());
}

Engine::SceneObject* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    int listIndex = -1;
    int itemIndex = -1;
    // A template index of -1 leaves the choice to the weights in a multi-type pool; a single-type
    // pool ignores it.
    return Request(settings, -1, listIndex, itemIndex);
}

Engine::SceneObject* Pool::GetPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, false));
}

Engine::SceneObject* Pool::GetPooledObject(glm::vec3 position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, false).SetPosition(position));
}

Engine::SceneObject* Pool::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true));
}

Engine::SceneObject* Pool::GetHierarchyPooledObject(glm::vec3 position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true).SetPosition(position));
}

Engine::SceneObject* Pool::GetMultiPooledObjectByIndex(int index,
                                                       const PooledObjectSettings& setting) {
    int listIndex = -1;
    int itemIndex = -1;
    if (type != PoolType::Multi) {
        Engine::Log::Error("[Pool Manager] Pool \"" + name + "\" is not a multi type pool");
        return nullptr;
    }
    // A negative index has to be stopped here, since Request would take it as a wish for a
    // weighted pick.
    if (index < 0 || index >= MultiPoolTemplatesAmount()) {
        Engine::Log::Error("[Pool Manager] Template index " + std::to_string(index) +
                           " is out of range at pool: \"" + name + "\"");
        return nullptr;
    }
    return Request(setting, index, listIndex, itemIndex);
}

// On success listIndex and itemIndex tell where the copy sits, with list 0 for a single-type pool.
// Both stay -1 when null is returned.
Engine::SceneObject* Pool::Request(const PooledObjectSettings& settings, int templateIndex,
                                   int& listIndex, int& itemIndex) {
    listIndex = -1;
    itemIndex = -1;
    if (type == PoolType::Single) {
        Engine::SceneObject* copy = RequestSingle(settings, itemIndex);
        if (copy) {
            listIndex = 0;
        }
        return copy;
    }
    return RequestMulti(settings, templateIndex, listIndex, itemIndex);
}

Engine::SceneObject* Pool::RequestSingle(const PooledObjectSettings& settings, int& itemIndex) {
    if (!inited) {
        InitializeAsSingleTypePool();
    }
    // An unset template hands out nothing (its error was logged by the initialisation).
    if (!singlePoolTemplate.Valid()) {
        return nullptr;
    }
    // Copies before `from` are busy. The start is set anew by what this scan finds; a copy
    // that changes meanwhile (a set-up hook may switch others off) moves it back by itself.
    size_t& start = settings.UseActiveOnHierarchy() ? freeScanStartHierarchy : freeScanStartSelf;
    const size_t from = std::min(start, pooledObjects.size());
    // Set to the end before scanning, so that a watcher call during the scan can lower it and the
    // later std::min calls keep the lowest free slot.
    start = pooledObjects.size();
    for (size_t i = from; i < pooledObjects.size(); ++i) {
        if (IsGone(pooledObjects[i])) {
            // Destroyed from outside: a new copy takes its place.
            Engine::SceneObject* replacement = SpawnCopy(singlePoolTemplate, " ");
            if (!replacement) {
                // Still free to try again next time.
                start = std::min(start, i);
                continue;
            }
            // The old object may still be reachable; left watched, it could report changes for a
            // slot that now belongs to the replacement.
            if (Engine::SceneObject* old = pooledObjects[i].Get()) {
                old->SetActivityWatcher(nullptr);
            }
            pooledObjects[i] = replacement;
            Watch(i);
            InitGenericSingleObject(*replacement);
        }
        Engine::SceneObject& copy = *pooledObjects[i];
        if (!IsBusy(copy, settings)) {
            start = std::min(start, i);
            SetUp(copy, settings);
            // Steps past the copy only if it is now busy and nothing before it became free.
            // Lending slot 2 normally moves the start to 3; if the set-up switched slot 0 off, the
            // start is already 0 and must stay there.
            if (start == i && IsBusy(copy, settings)) {
                start = i + 1;
            }
            itemIndex = static_cast<int>(i);
            return &copy;
        }
    }
    if (autoSizeIncrement) {
        Engine::SceneObject* copy = AddObjectToPoolSingleType(" e");
        if (copy) {
            const size_t index = pooledObjects.size() - 1;
            // The new copy gets the same treatment as one found by the scan, as its set-up can
            // also free earlier slots.
            start = std::min(start, index);
            SetUp(*copy, settings);
            if (start == index && IsBusy(*copy, settings)) {
                start = index + 1;
            }
            itemIndex = static_cast<int>(index);
        }
        return copy;
    }
    return nullptr;
}

int Pool::PickTemplateByWeight() const {
    int sum = 0;
    for (const MultiPoolTemplate& t : multiPoolTemplatesList) {
        sum += t.weight;
    }
    // 1 .. sum - 1: the sum itself is never drawn.
    const int r = Engine::Random::Range(1, sum);
    // Walks the running sum until it reaches r. Weights 50, 30 and 20 give r from 1 to 99: up to
    // 50 picks the first, 51 to 80 the second, 81 to 99 the third. A weight of 0 adds nothing to
    // the sum, so the walk does not stop at that template.
    int running = 0;
    for (size_t i = 0; i < multiPoolTemplatesList.size(); ++i) {
        running += multiPoolTemplatesList[i].weight;
        if (running >= r) {
            return static_cast<int>(i);
        }
    }
    Engine::Log::Error("[Pool Manager] Random value(" + std::to_string(r) +
                       ") is out of weights sum range at pool: \"" + name + "\"");
    return 0;
}

Engine::SceneObject* Pool::RequestMulti(const PooledObjectSettings& settings, int templateIndex,
                                        int& listIndex, int& itemIndex) {
    if (!inited) {
        InitializeAsMultiTypePool();
    }
    if (multiPoolTemplatesList.empty()) {
        Engine::Log::Error("[Pool Manager] No templates at pool: \"" + name + "\"");
        return nullptr;
    }
    // After Clear() the lists are empty: give them their slots back.
    if (multiPooledObjects.size() != multiPoolTemplatesList.size()) {
        multiPooledObjects.resize(multiPoolTemplatesList.size());
    }
    const int index = templateIndex < 0 ? PickTemplateByWeight() : templateIndex;
    // An unset template ends the request; no other template is tried in its place.
    if (!multiPoolTemplatesList[static_cast<size_t>(index)].template_.Valid()) {
        return nullptr;
    }
    auto& list = multiPooledObjects[static_cast<size_t>(index)];
    for (size_t i = 0; i < list.size(); ++i) {
        if (IsGone(list[i])) {
            // Destroyed copies are passed over and keep their slots, so the item indices of the
            // others do not shift.
            continue;
        }
        Engine::SceneObject& copy = *list[i];
        if (!IsBusy(copy, settings)) {
            SetUp(copy, settings);
            listIndex = index;
            itemIndex = static_cast<int>(i);
            return &copy;
        }
    }
    if (autoSizeIncrement) {
        Engine::SceneObject* copy = AddObjectToPoolMultiType(index, " e");
        if (copy) {
            SetUp(*copy, settings);
            listIndex = index;
            // list is a reference to the stored list, so its size already includes the new copy.
            itemIndex = static_cast<int>(list.size()) - 1;
        }
        return copy;
    }
    return nullptr;
}

const Pool::MultiPoolTemplate* Pool::MultiPoolTemplateByIndex(int index) const {
    if (index < 0 || index >= MultiPoolTemplatesAmount()) {
        return nullptr;
    }
    return &multiPoolTemplatesList[static_cast<size_t>(index)];
}

// count is the total wanted, not a number to add: with 3 copies present, 5 makes two more and 2
// makes none. A first initialisation may already have made size copies.
void Pool::CreatePoolObjects(int count) {
    if (type != PoolType::Single) {
        return;
    }
    if (!inited) {
        InitializeAsSingleTypePool();
        if (!inited) {
            return;
        }
    }
    while (static_cast<int>(pooledObjects.size()) < count) {
        if (!AddObjectToPoolSingleType(" ")) {
            // The list did not grow, so going on could loop forever.
            return;
        }
    }
}

Engine::Transform* Pool::ContainerOrDefault() const {
    Engine::Transform* container = ObjectsContainer();
    return container ? container : PoolManager::ObjectsContainerTransform();
}

void Pool::ResetParrents() {
    Engine::Transform* container = ContainerOrDefault();
    for (const auto& copy : pooledObjects) {
        if (!IsGone(copy)) {
            copy->GetTransform().SetParent(container);
        }
    }
    for (const auto& list : multiPooledObjects) {
        for (const auto& copy : list) {
            if (!IsGone(copy)) {
                copy->GetTransform().SetParent(container);
            }
        }
    }
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    Engine::Transform* container = resetParrent ? ContainerOrDefault() : nullptr;
    auto back = [&](const Engine::Ref<Engine::SceneObject>& copy) {
        if (IsGone(copy)) {
            return;
        }
        // In a single-type pool the watcher hears of this change and moves the scan starts back,
        // so the copy is found again.
        copy->SetActive(false);
        if (resetParrent) {
            copy->GetTransform().SetParent(container);
        }
    };
    for (const auto& copy : pooledObjects) {
        back(copy);
    }
    for (const auto& list : multiPooledObjects) {
        for (const auto& copy : list) {
            back(copy);
        }
    }
}

// Destroys the copies but keeps the templates and settings. Nothing here resets inited, so the
// next request does not refill the pool to size; it grows from empty if autoSizeIncrement is set.
void Pool::Clear() {
    auto destroy = [](const Engine::Ref<Engine::SceneObject>& copy) {
        if (copy) {
            copy->GetWorld().Destroy(*copy);
        }
    };
    // The watchers go first, while the lists still reach the copies, so that their destruction
    // does not report to this pool.
    StopWatchingAll();
    for (const auto& copy : pooledObjects) {
        destroy(copy);
    }
    for (const auto& list : multiPooledObjects) {
        for (const auto& copy : list) {
            destroy(copy);
        }
    }
    pooledObjects.clear();
    multiPooledObjects.clear();
    OnPoolCleared();
}

// Shares what the locked weights leave of 100 evenly among the unlocked ones, the first of them
// taking one more each until the remainder is used up. With 35 locked and four unlocked, 65 is
// left: the share is 16 with remainder 1, giving 17, 16, 16 and 16.
void Pool::RecalculateWeights() {
    int unlocked = 0;
    int lockedSum = 0;
    for (const MultiPoolTemplate& t : multiPoolTemplatesList) {
        if (t.isWeightLocked) {
            lockedSum += t.weight;
        } else {
            ++unlocked;
        }
    }
    // Also keeps the division below from dividing by zero.
    if (unlocked == 0) {
        return;
    }
    // Locked weights above 100 leave nothing to share rather than negative weights.
    const int rest = std::max(100 - lockedSum, 0);
    const int share = rest / unlocked;
    int remainder = rest % unlocked;
    for (MultiPoolTemplate& t : multiPoolTemplatesList) {
        if (t.isWeightLocked) {
            continue;
        }
        t.weight = share + (remainder > 0 ? 1 : 0);
        if (remainder > 0) {
            --remainder;
        }
    }
}

bool Pool::IsAllTemplatesAssigned() const {
    if (type == PoolType::Single) {
        return singlePoolTemplate.Valid();
    }
    // True for an empty list as well, so a multi-type pool without templates counts as fully
    // assigned.
    return std::all_of(multiPoolTemplatesList.begin(), multiPoolTemplatesList.end(),
                       [](const MultiPoolTemplate& t) { return t.template_.Valid(); });
}

void Pool::DeleteAllNullRefsInSpawnedObjects() {
    if (type != PoolType::Single) {
        return;
    }
    // Runs from the back, so that erasing an entry shifts only copies that were already checked.
    for (int i = static_cast<int>(pooledObjects.size()) - 1; i >= 0; --i) {
        if (IsGone(pooledObjects[static_cast<size_t>(i)])) {
            Engine::Log::Info("Found null ref in pool: " + name);
            if (Engine::SceneObject* dropped = pooledObjects[static_cast<size_t>(i)].Get()) {
                dropped->SetActivityWatcher(nullptr);
            }
            pooledObjects.erase(pooledObjects.begin() + i);
            // The index is the one the copy had before it was erased; the list has already closed
            // up.
            OnPooledObjectDropped(i);
            // The copies after it moved up one place.
            for (size_t j = static_cast<size_t>(i); j < pooledObjects.size(); ++j) {
                Watch(j);
            }
            // A free copy may have moved down into slot i, so neither start may lie beyond it: a
            // start of 4 becomes 1 when slot 1 is erased.
            freeScanStartSelf = std::min(freeScanStartSelf, static_cast<size_t>(i));
            freeScanStartHierarchy = std::min(freeScanStartHierarchy, static_cast<size_t>(i));
        }
    }
}

}  // namespace Korvex
