/*
 * Keeps the registries of one battle stage and answers queries over them: characters by role,
 * distance, sight and hearing, and stage markers through a repository that Build() fetches. Most
 * registered objects are held by references that can go null, and lookups walk the live ones anew
 * on each call; highlightables are held as plain pointers. Requests such as spawning an item are
 * only published to streams for others to serve. Starting and stopping the spectator view goes
 * through a task queue pumped by Update(), which also drives the timed level-of-detail pass over
 * the mobs.
 */
#include "src/battle/world/GameEnvironment.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/CharacterWatcher.h"
#include "src/battle/world/CharacterWatcherFactory.h"
#include "src/battle/world/HealSkillEffectApplier.h"
#include "src/battle/world/HeightLimit.h"
#include "src/battle/world/IHighlightable.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/battle/world/PositionTarget.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/battle/world/StageRecordResolver.h"
#include "src/battle/world/StageIntroCinematics.h"
#include "src/battle/world/Territory.h"
#include "src/battle/world/TreasureSpawnPoint.h"
#include "src/battle/skill/EffectVolumeBehaviour.h"

namespace Orvik::Battle {
namespace {

int DefaultLayerMask() {
    static const int mask = Platform::Core::LayerMask::GetMask("Default");
    return mask;
}

int WalkableAreaMask() {
    // Worked out once, on first use. A negative index cannot be shifted by, so an unknown area
    // name admits every area instead; an index of 3 gives 1 << 3 = 8.
    static const int mask = [] {
        const int area = Platform::Navigation::NavMesh::GetAreaFromName("Walkable");
        return area < 0 ? Platform::Navigation::NavMesh::AllAreas : 1 << area;
    }();
    return mask;
}

// Dead references are skipped but stay in the list, so const lookups can use this; RemoveAll is
// what sweeps them out.
template <class T>
std::vector<T*> LiveOf(const std::vector<Platform::Core::Ref<T>>& refs) {
    std::vector<T*> live;
    live.reserve(refs.size());
    for (const auto& ref : refs)
        if (auto* object = ref.get()) live.push_back(object);
    return live;
}

// A null is turned away, and adding the same object twice changes nothing. Dead references give
// null and so never match the object.
template <class T>
void AddOnce(std::vector<Platform::Core::Ref<T>>& refs, T* object) {
    if (!object) return;
    for (const auto& ref : refs)
        if (ref.get() == object) return;
    refs.emplace_back(object);
}

// Sweeps out dead references along with the object, so a null object still tidies the list.
template <class T>
void RemoveAll(std::vector<Platform::Core::Ref<T>>& refs, T* object) {
    std::erase_if(refs, [&](const auto& ref) { return !ref.get() || ref.get() == object; });
}

}  // namespace

// The spectator switch: two jobs may wait, one runs a pass.
namespace {
// Asks for the instance on each call, so the lookup is not tied to one environment.
IHighlightableRegistry* LiveRegistry() { return GameEnvironment::Instance(); }
}  // namespace

GameEnvironment::GameEnvironment() : taskQueue_(std::make_unique<TaskQueue>(2, 1)) { SetLookup(&LiveRegistry); }

// A copy takes the settings only: the registries, injected objects, streams and spectator state
// start out empty. The queue is held by a unique_ptr and cannot be shared, so the copy makes its
// own with the same limits.
GameEnvironment::GameEnvironment(const GameEnvironment& other)
    : UniqueBehaviour(other),
      IInjectable(other),
      LogicLodThresholds(other.LogicLodThresholds),
      heightLimit(other.heightLimit),
      taskQueue_(std::make_unique<TaskQueue>(2, 1)) {
    SetLookup(&LiveRegistry);
}

GameEnvironment::~GameEnvironment() = default;

// Either may be null. Call it before Build(): the markers are fetched into the repository in use
// at that moment, and one injected later would answer lookups without having been fetched there.
void GameEnvironment::Inject(MetaRepository* metaRepository, CharacterWatcherFactory* characterWatcherFactory) {
    metaRepository_ = metaRepository;
    characterWatcherFactory_ = characterWatcherFactory;
}

void GameEnvironment::Inject(Platform::DI::DiContainer& container) {
    auto repository = container.TryResolve<MetaRepository>();
    auto factory = container.TryResolve<CharacterWatcherFactory>();
    Inject(repository.get(), factory.get());
}

void GameEnvironment::Awake() {
    UniqueBehaviour::Awake();
    // A duplicate never schedules the level-of-detail pass, so it does not write the mobs'
    // LogicLod as well.
    if (duplicatedInstance) return;
    intervalTask_.AddTask([this](float) { UpdateActiveSpot(); }, LogicLodIntervalSeconds);
}

void GameEnvironment::Update() {
    if (taskQueue_) taskQueue_->Update();
    intervalTask_.Update();
}

// The injected repository is checked on each call; without one, or once it is gone, the
// environment's own takes over, created on first need. That member is mutable because a const
// lookup may be what creates it.
MetaRepository& GameEnvironment::Repository() const {
    if (auto* injected = metaRepository_.get()) return *injected;
    // Stages built without the installer.
    if (!ownRepository_) ownRepository_ = std::make_shared<MetaRepository>();
    return *ownRepository_;
}

void GameEnvironment::Register(CharacterBehaviour* character) {
    if (!character) return;
    for (const auto& entry : characters_)
        if (entry->character.get() == character) return;
    auto entry = std::make_shared<Entry>();
    entry->character = character;
    // The entry is in the list before the spawn is published, so a subscriber that asks
    // characters() already finds the newcomer. Being shared, the entry also stays valid for the
    // lines below if a subscriber registers another character and the vector grows.
    characters_.push_back(entry);
    onCharacterSpawned_.OnNext(character);
    // The handlers keep a reference that can go null, not the raw pointer, and ask for the role
    // when the event comes, so a character counts by what it is at that time.
    Platform::Core::Ref<CharacterBehaviour> ref(character);
    entry->subscriptions.Add(character->OnStateChanged().Subscribe([this, ref](auto) {
        if (auto* c = ref.get(); c && c->IsSurvivor()) onSurvivorStateChanged_.OnNext(c);
    }));
    entry->subscriptions.Add(character->OnStartWatcher().Subscribe([this, ref](auto) { StartCharacterWatcher(ref.get()); }));
    entry->subscriptions.Add(character->OnStopWatcher().Subscribe([this](auto) {
        if (characterWatcherFactory_) StopCharacterWatcher();
    }));
}

void GameEnvironment::Unregister(CharacterBehaviour* character) {
    if (!character) return;
    // Published while the character is still in the list, so subscribers can still find it through
    // the queries.
    onCharacterDespawned_.OnNext(character);
    std::vector<std::shared_ptr<Entry>> removed;
    // Entries whose character is already gone leave in the same sweep. They are gathered first and
    // disposed afterwards, so no disposal code runs while the vector is being compacted.
    std::erase_if(characters_, [&](const auto& entry) {
        auto* c = entry->character.get();
        if (c && c != character) return false;
        removed.push_back(entry);
        return true;
    });
    for (const auto& entry : removed) entry->subscriptions.Dispose();
}

void GameEnvironment::OnDestroy() {
    if (taskQueue_) taskQueue_->Dispose();
    // The handlers capture this environment, so they must be cut before it goes; a character that
    // lives longer would otherwise call into it.
    for (const auto& entry : characters_) entry->subscriptions.Dispose();
    characters_.clear();
    UniqueBehaviour::OnDestroy();
}

void GameEnvironment::UpdateActiveSpot() {
    // A member that is cleared, not a local, so its storage is reused from pass to pass.
    activeSpots_.clear();
    auto all = characters();
    for (auto* character : all)
        if (character->IsSurvivor() || character->IsKiller()) activeSpots_.push_back(character->transform()->position());
    for (auto* mob : all) {
        if (!mob->IsMob()) continue;
        // With no survivor or killer to measure from, a mob gets level 0, the same as one right
        // beside a player.
        if (activeSpots_.empty()) {
            mob->LogicLod = 0;
            continue;
        }
        const Vector3 at = mob->transform()->position();
        float nearest = std::numeric_limits<float>::infinity();
        // Squares are compared here and a single root is taken afterwards, since the thresholds
        // are plain distances.
        for (const auto& spot : activeSpots_) nearest = std::min(nearest, (spot - at).sqrMagnitude());
        const float distance = std::sqrt(nearest);
        // Starts one past the last index, then takes the first threshold the distance is below, so
        // the thresholds must ascend. With the defaults, 30 is not below 25 but is below 100 and
        // gives 1; exactly 1000 is below none and gives 5.
        std::int32_t lod = static_cast<std::int32_t>(LogicLodThresholds.size());
        for (std::size_t i = 0; i < LogicLodThresholds.size(); ++i)
            if (distance < static_cast<float>(LogicLodThresholds[i])) {
                lod = static_cast<std::int32_t>(i);
                break;
            }
        mob->LogicLod = lod;
    }
}

Battle::CharacterWatcher* GameEnvironment::CharacterWatcher() const { return characterWatcher_.get(); }

void GameEnvironment::StartCharacterWatcher(CharacterBehaviour* character) {
    // The job may run some time after this call, so it carries a reference that can go null and
    // StartWatcherJob checks it when its turn comes.
    Platform::Core::Ref<CharacterBehaviour> ref(character);
    taskQueue_->Enqueue([this, ref](Platform::Async::CancellationToken) { return StartWatcherJob(ref); });
}

void GameEnvironment::StopCharacterWatcher() {
    taskQueue_->Enqueue([this](Platform::Async::CancellationToken token) { return StopWatcherJob(token); });
}

// The character is taken by value so that the coroutine's frame holds its own copy across the
// suspension.
Platform::Async::Task<> GameEnvironment::StartWatcherJob(Platform::Core::Ref<CharacterBehaviour> character) {
    // A character gone before its turn has nothing to watch from.
    if (!characterWatcherFactory_ || isCharacterWatcherActive_ || !character.get()) co_return;
    // The environment can be destroyed while the attach is awaited. This reference lives in the
    // coroutine's frame and tells so; it must be checked after a co_await before any member is
    // touched.
    Platform::Core::Ref<GameEnvironment> self(this);
    // Set before the wait, so IsCharacterWatcherActive() is already true while the watcher is
    // still attaching.
    isCharacterWatcherActive_ = true;
    // A watcher that could not be made or attached is taken away again, so a later start can try anew.
    std::exception_ptr failure;
    try {
        characterWatcher_ = characterWatcherFactory_->Create();
        co_await characterWatcher_->Attach(character.get());
    } catch (...) {
        // Only stored here, because the cleanup must come after the check that the environment
        // still exists.
        failure = std::current_exception();
    }
    if (!self.get()) co_return;
    if (!failure) co_return;
    // Empty when Create() was what threw; then only the flag is left to reset.
    if (auto* watcher = characterWatcher_.get()) Destroy(watcher->gameObject());
    characterWatcher_.reset();
    isCharacterWatcherActive_ = false;
    // Rethrown last, so whoever awaits the job learns of the failure with the state already reset.
    std::rethrow_exception(failure);
}

Platform::Async::Task<> GameEnvironment::StopWatcherJob(Platform::Async::CancellationToken token) {
    if (!isCharacterWatcherActive_) co_return;
    Platform::Core::Ref<GameEnvironment> self(this);
    // If the watcher's object is already gone there is nothing to release, but the flag is still
    // cleared below, so a new start is possible.
    if (auto* watcher = characterWatcher_.get()) {
        co_await watcher->Release();
        if (!self.get()) co_return;
        // Asked for again, because the watcher may have been destroyed during its release.
        if (auto* still = characterWatcher_.get()) Destroy(still->gameObject());
    }
    // The flag stays set until the next frame, so a start job that runs in between does nothing.
    co_await Platform::Async::NextFrame(token);
    if (!self.get()) co_return;
    characterWatcher_.reset();
    isCharacterWatcherActive_ = false;
}

// Builds a new list, so callers may filter it, or register and unregister characters while walking
// it. The pointers are for immediate use: a later despawn does not clear them.
std::vector<CharacterBehaviour*> GameEnvironment::characters() const {
    std::vector<CharacterBehaviour*> live;
    live.reserve(characters_.size());
    for (const auto& entry : characters_)
        if (auto* c = entry->character.get()) live.push_back(c);
    return live;
}

CharacterBehaviour* GameEnvironment::LocalCharacter() const {
    for (auto* character : characters())
        if (character->ControlEnabled()) return character;
    return nullptr;
}

Platform::Async::Task<> GameEnvironment::Build() {
    auto& repository = Repository();
    repository.Fetch();
    auto* limit = repository.First<Battle::HeightLimit>();
    // Written even when the stage has no limit, so a value set before Build() does not survive it.
    heightLimit = limit ? limit->Height() : std::numeric_limits<float>::infinity();
    // The stage's mobs and box items by their records; a stage naming a record that does not
    // resolve fails here, which fails the stage's load.
    Platform::Core::Ref<GameEnvironment> self(this);
    co_await StageRecordResolver::ResolveStage(*this);
    if (!self) co_return;
    // Comes after the records are resolved and covers every scene the engine lists, not just the
    // environment's own.
    if (auto* engine = Platform::Core::Engine::Current())
        for (auto* scene : engine->Scenes())
            for (auto* root : scene->GetRootGameObjects())
                for (auto* pickable : root->GetComponentsInChildren<PickableBehaviour>()) pickable->Initialize();
    co_return;
}

// The Battle:: prefix is needed here and below: inside the class, names such as SpawnPoint and
// Territory's neighbours may find a method of the same name before the type.
std::vector<Battle::SpawnPoint*> GameEnvironment::SpawnPoints() const { return Repository().Get<Battle::SpawnPoint>(); }
std::vector<Battle::SpawnPointGroup*> GameEnvironment::SpawnPointGroups() const {
    return Repository().Get<Battle::SpawnPointGroup>();
}
std::vector<Battle::Territory*> GameEnvironment::Territories() const { return Repository().Get<Battle::Territory>(); }
std::vector<Battle::TreasureSpawnPoint*> GameEnvironment::TreasureSpawnPoint() const {
    return Repository().Get<Battle::TreasureSpawnPoint>();
}
std::vector<Battle::PositionTarget*> GameEnvironment::PositionTargets() const {
    return Repository().Get<Battle::PositionTarget>();
}
Battle::StageIntroCinematics* GameEnvironment::StageIntroCinematics() const {
    return Repository().First<Battle::StageIntroCinematics>();
}

std::vector<Battle::Territory*> GameEnvironment::DevineBeastTerritories() const {
    std::vector<Battle::Territory*> flagged;
    for (auto* territory : Territories())
        if (territory->IsOverrideDivineBeast()) flagged.push_back(territory);
    return flagged;
}

Battle::SpawnPointGroup* GameEnvironment::SpawnPointGroup(InGameCharacterRole role) const {
    std::vector<Battle::SpawnPointGroup*> candidates;
    for (auto* group : SpawnPointGroups())
        if (group->TargetRole() == role) candidates.push_back(group);
    if (candidates.empty()) return nullptr;
    // Relies on the integer Range leaving out its upper bound: with three candidates it must draw
    // 0, 1 or 2. The empty case has to return earlier, as it has no valid index.
    return candidates[static_cast<std::size_t>(Platform::Math::Random::Range(0, static_cast<int>(candidates.size())))];
}

Battle::SpawnPointGroup* GameEnvironment::GetNearestSpawnPointGroup(InGameCharacterRole role, const Vector3& position) const {
    Battle::SpawnPointGroup* nearest = nullptr;
    float best = 0.0f;
    for (auto* group : SpawnPointGroups()) {
        if (group->TargetRole() != role) continue;
        float distance = (group->transform()->position() - position).sqrMagnitude();
        // The first match is taken whatever its distance, so the 0 that best starts from is never
        // compared. The strict less-than keeps the earlier group on a tie.
        if (!nearest || distance < best) nearest = group, best = distance;
    }
    return nearest;
}

Platform::Core::Transform* GameEnvironment::SpawnPoint(InGameCharacterRole role, const Battle::SpawnPointGroup* group,
                                                       std::size_t index) const {
    if (role != InGameCharacterRole::Survivor && role != InGameCharacterRole::Killer)
        throw std::out_of_range("no spawn point for the role " + std::to_string(static_cast<int>(role)));
    // A group counts for survivors alone; a killer given one still gets the stage's first killer
    // point.
    if (role == InGameCharacterRole::Survivor && group) return group->GetSpawnPoint(index);
    for (auto* point : SpawnPoints())
        if (point->TargetRole() == role) return point->transform();
    throw std::runtime_error(std::string("the stage has no spawn point for the ") +
                             (role == InGameCharacterRole::Killer ? "killer" : "survivors"));
}

GameEnvironment::Vector3 GameEnvironment::DropItemPosition(const CharacterBehaviour* dropper, float minDistance) const {
    using Platform::Math::Quaternion;
    if (!dropper) return Vector3();
    auto* body = dropper->transform();
    // Drawn on every call, even when the eye's ray ends up deciding the place.
    const Vector3 fallback = Quaternion::Euler(0.0f, Platform::Math::Random::Range(-15.0f, 15.0f), 0.0f) * body->forward();
    Vector3 down = body->forward() - body->up() * 0.5f;
    // On an upright body facing z the sum is (0, -0.5, 1), about 27 degrees below level: an eye
    // 1.5 units up meets flat ground 3 units ahead. Should forward and up nearly cancel out, the
    // direction becomes zero and the ray is skipped.
    down = down.magnitude() < 0.00001f ? Vector3() : down.normalized();
    const int defaultMask = DefaultLayerMask();
    Vector3 candidate = body->position() + fallback * minDistance;
    Platform::Physics::RaycastHit hit;
    // A hit replaces the candidate however far off it is, up to 100 units; minDistance then serves
    // only as the search radius on the mesh.
    if (auto* eye = dropper->Eye();
        eye && down.sqrMagnitude() > 0.0f &&
        Platform::Physics::Physics::Raycast(eye->position(), down, hit, 100.0f, defaultMask,
                                            Platform::Physics::QueryTriggerInteraction::Ignore))
        candidate = hit.point;
    Platform::Navigation::NavMeshHit sampled;
    // If the mesh has no point that near, the candidate is returned as it is.
    if (Platform::Navigation::NavMesh::SamplePosition(candidate, sampled, minDistance, WalkableAreaMask()))
        return sampled.position;
    return candidate;
}

void GameEnvironment::ProjectToGround(Vector3& position, Platform::Math::Quaternion& rotation) {
    using Platform::Math::Quaternion;
    Platform::Physics::RaycastHit hit;
    if (Platform::Physics::Physics::Raycast(position, Vector3::down(), hit, 100.0f, DefaultLayerMask(),
                                            Platform::Physics::QueryTriggerInteraction::Ignore)) {
        position = hit.point;
        // Keep the facing, lean it up onto the slope.
        const Vector3 normal = hit.normal.sqrMagnitude() > 0.0f ? hit.normal.normalized() : Vector3::up();
        // The turn from the object's current up to the normal goes on the left because it is in
        // world axes. An object already aligned gets no further lean, so repeated calls on the
        // same ground do not add up.
        rotation = Quaternion::FromToRotation(rotation * Vector3::up(), normal) * rotation;
    }
    Platform::Navigation::NavMeshHit sampled;
    // Done with or without a hit. It can move the position off the point hit, while the rotation
    // keeps the slope found there.
    if (Platform::Navigation::NavMesh::SamplePosition(position, sampled, 1.0f, WalkableAreaMask())) position = sampled.position;
}

void GameEnvironment::SpawnItem(CharacterBehaviour* invoker,
                                std::shared_ptr<const MasterData::AbstractInGameItemMasterData> item, const Vector3& position,
                                int useCount, int maxUseCount) {
    // Nothing is created here: the request goes to the subscribers, and without one it has no
    // effect. The same holds for the obstacle, healing and damage requests below.
    onSpawnItem_.OnNext({invoker, std::move(item), position, useCount, maxUseCount});
}

void GameEnvironment::SpawnDynamicObstacle(CharacterBehaviour* invoker, const NetworkDynamicObstacle* obstacleTemplate,
                                           const Vector3& position, const Platform::Math::Quaternion& rotation,
                                           float lifetime, CharacterBehaviour* owner, std::string templateAddress) {
    onSpawnDynamicObstacle_.OnNext({invoker, obstacleTemplate, position, rotation, lifetime, owner, std::move(templateAddress)});
}

void GameEnvironment::HealOverTime(CharacterBehaviour* target, int healAmount) { onHealOverTime_.OnNext({target, healAmount}); }
void GameEnvironment::DamageOverTime(CharacterBehaviour* target, int damageAmount) {
    onDamageOverTime_.OnNext({target, damageAmount});
}
// The Notify methods feed the same streams as the Start and End methods below, so using both for
// one object would announce it twice.
void GameEnvironment::NotifyHealSkillEffectApplierSpawned(HealSkillEffectApplier* applier) {
    onHealSkillEffectApplierSpawned_.OnNext(applier);
}
void GameEnvironment::NotifyHealSkillEffectApplierDespawned(HealSkillEffectApplier* applier) {
    onHealSkillEffectApplierDespawned_.OnNext(applier);
}
void GameEnvironment::NotifyAutoUnlockerSpawned(AutoUnlocker* unlocker) { onAutoUnlockerSpawned_.OnNext(unlocker); }
void GameEnvironment::NotifyAutoUnlockerDespawned(AutoUnlocker* unlocker) { onAutoUnlockerDespawned_.OnNext(unlocker); }

AutoUnlocker* GameEnvironment::StartAutoUnlocker(CharacterBehaviour* owner, LockDeviceTerminal* lockDeviceTerminal,
                                                 const AutoUnlocker* autoUnlockerTemplate, float unlockSpeed) {
    if (!autoUnlockerTemplate || !lockDeviceTerminal) return nullptr;
    auto* unlocker = Platform::Core::Instantiate(autoUnlockerTemplate);
    auto* at = lockDeviceTerminal->transform();
    unlocker->transform()->SetPositionAndRotation(at->position(), at->rotation());
    unlocker->Initialize(owner, lockDeviceTerminal, unlockSpeed);
    // The unlocker is placed, initialised and started before it is announced, so subscribers
    // receive one that is already set up.
    unlocker->StartUnlocking();
    onAutoUnlockerSpawned_.OnNext(unlocker);
    return unlocker;
}

void GameEnvironment::EndAutoUnlocker(AutoUnlocker* autoUnlocker) {
    if (!autoUnlocker) return;
    // Told first, so subscribers see the unlocker as it was before EndUnlocking() acts on it.
    onAutoUnlockerDespawned_.OnNext(autoUnlocker);
    autoUnlocker->EndUnlocking();
}

HealSkillEffectApplier* GameEnvironment::StartHealSkill(CharacterBehaviour* owner, CharacterBehaviour* target,
                                                         const Platform::Core::GameObject* healSkillTemplate, int healAmount) {
    if (!healSkillTemplate || !target) return nullptr;
    auto* copy = Platform::Core::Instantiate(healSkillTemplate, target->transform());
    auto* applier = copy->GetComponentInChildren<HealSkillEffectApplier>(true);
    if (!applier) {
        // The copy already hangs on the target, so it is removed before the throw; a failed start
        // announces nothing.
        Destroy(copy);
        throw std::runtime_error("the heal skill template carries no HealSkillEffectApplier");
    }
    // Filled in before the announcement, because subscribers receive the applier itself and may
    // read these at once.
    applier->Owner = owner;
    applier->Target = target;
    applier->HealAmount = healAmount;
    onHealSkillEffectApplierSpawned_.OnNext(applier);
    return applier;
}

void GameEnvironment::EndHealSkill(HealSkillEffectApplier* applier) {
    if (!applier) return;
    // Subscribers receive the applier itself, so it is announced before its object is destroyed.
    onHealSkillEffectApplierDespawned_.OnNext(applier);
    Destroy(applier->gameObject());
}

CharacterBehaviour* GameEnvironment::Killer() const {
    for (auto* character : characters())
        if (character->IsKiller()) return character;
    return nullptr;
}

CharacterBehaviour* GameEnvironment::ImmortalKillerKiller() const {
    for (auto* character : characters())
        if (character->IsImmortalKiller()) return character;
    return nullptr;
}

std::vector<CharacterBehaviour*> GameEnvironment::Survivors() const {
    auto all = characters();
    // Filters the list that characters() built, so the registry is untouched and registration
    // order is kept.
    std::erase_if(all, [](auto* c) { return !c->IsSurvivor(); });
    return all;
}

std::vector<CharacterBehaviour*> GameEnvironment::PlayerCharacters() const {
    auto all = characters();
    std::erase_if(all, [](auto* c) { return !c->IsSurvivor() && !c->IsKiller(); });
    return all;
}

std::vector<CharacterBehaviour*> GameEnvironment::Mobs() const {
    auto all = characters();
    std::erase_if(all, [](auto* c) { return !c->IsMob(); });
    return all;
}

// Only references are held, so an object destroyed without unregistering drops out of the lookups
// by itself.
void GameEnvironment::Register(LockDeviceTerminal* terminal) { AddOnce(terminals_, terminal); }
void GameEnvironment::Unregister(LockDeviceTerminal* terminal) { RemoveAll(terminals_, terminal); }
void GameEnvironment::Register(PickableBehaviour* pickable) { AddOnce(pickables_, pickable); }
void GameEnvironment::Unregister(PickableBehaviour* pickable) { RemoveAll(pickables_, pickable); }
std::vector<LockDeviceTerminal*> GameEnvironment::Terminals() const { return LiveOf(terminals_); }
std::vector<PickableBehaviour*> GameEnvironment::Pickables() const { return LiveOf(pickables_); }

void GameEnvironment::Register(EffectVolumeBehaviour* volume) { AddOnce(effectVolumes_, volume); }
void GameEnvironment::Unregister(EffectVolumeBehaviour* volume) { RemoveAll(effectVolumes_, volume); }
std::vector<EffectVolumeBehaviour*> GameEnvironment::EffectVolumes() const { return LiveOf(effectVolumes_); }

std::vector<LockDeviceTerminal*> GameEnvironment::FindTerminals(const Vector3& center, float range) const {
    auto all = Terminals();
    // Squared once to avoid a root per terminal. The edge counts as inside: at range 5, a terminal
    // exactly 5 away has 25 > 25 false and stays.
    const float sqrRange = range * range;
    std::erase_if(all, [&](auto* t) { return (t->transform()->position() - center).sqrMagnitude() > sqrRange; });
    return all;
}

CharacterBehaviour* GameEnvironment::MimicSurvivor() const {
    for (auto* character : characters())
        if (character->IsMimicSurvivor()) return character;
    return nullptr;
}

std::vector<CharacterBehaviour*> GameEnvironment::FindCharacters(const CharacterBehaviour* from, float radius) const {
    std::vector<CharacterBehaviour*> found;
    if (!from) return found;
    const Vector3 origin = from->transform()->position();
    const float sqrRadius = radius * radius;
    for (auto* character : characters()) {
        if (character == from) continue;
        // Without an AreSameContext set on from, distance alone decides.
        if (from->AreSameContext && !from->AreSameContext(character->gameObject())) continue;
        if ((character->transform()->position() - origin).sqrMagnitude() <= sqrRadius) found.push_back(character);
    }
    return found;
}

// Unlike the overload above, this ignores context and leaves nobody out, so a character standing
// at the centre is found too.
std::vector<CharacterBehaviour*> GameEnvironment::FindCharacters(const Vector3& center, float radius) const {
    std::vector<CharacterBehaviour*> found;
    const float sqrRadius = radius * radius;
    for (auto* character : characters())
        if ((character->transform()->position() - center).sqrMagnitude() <= sqrRadius) found.push_back(character);
    return found;
}

std::vector<CharacterBehaviour*> GameEnvironment::FindCharacters(const CharacterBehaviour* from,
                                                                 InGameCharacterRole role) const {
    auto all = characters();
    // A null from excludes nobody and gives everyone of the role, where the radius overload gives
    // an empty list.
    std::erase_if(all, [&](auto* c) { return c == from || c->CharacterRole != role; });
    return all;
}

std::vector<CharacterBehaviour*> GameEnvironment::FindCharactersBySensor(const CharacterBehaviour* from) const {
    std::vector<CharacterBehaviour*> found;
    if (!from) return found;
    auto* eye = from->Eye();
    if (!eye) return found;
    // A missing field of view adds nothing. With an eye range of 20 and an ear range of 30 the cut
    // is 30, so a character 25 away goes on to both tests, each of which applies its own range.
    float range = 0.0f;
    if (auto* fov = from->EyeFov()) range = std::max(range, fov->CurrentRange());
    if (auto* fov = from->EarFov()) range = std::max(range, fov->CurrentRange());
    const Vector3 origin = eye->position();
    const float sqrRange = range * range;
    for (auto* character : characters()) {
        if (character == from) continue;
        if ((character->transform()->position() - origin).sqrMagnitude() > sqrRange) continue;
        // Hearing is tested only for those not seen. Neither test ignores the view angle here.
        if (Visible(from, character, false) || NoiseComing(from, character, 0.1f, false)) found.push_back(character);
    }
    return found;
}

bool GameEnvironment::NoiseComing(const CharacterBehaviour* from, const CharacterBehaviour* to, float threshold,
                                  bool ignoreFov) const {
    if (!from || !to) return false;
    auto* ear = from->EarFov();
    auto* fromEye = from->Eye();
    auto* toEye = to->Eye();
    if (!ear || !fromEye || !toEye) return false;
    if (!ignoreFov && !ear->InAngle(*fromEye, *toEye)) return false;
    // Stealth is not asked about, so a hidden character can still be heard. The noise must exceed
    // the threshold: a level equal to it is not heard.
    return ear->InRange(*fromEye, *toEye) && to->NoiseLevel() > threshold;
}

bool GameEnvironment::Visible(const CharacterBehaviour* from, const CharacterBehaviour* to, bool ignoreFov) const {
    if (!from || !to || !from->IsInitialized() || !to->IsInitialized()) return false;
    auto* fov = from->EyeFov();
    auto* fromEye = from->Eye();
    auto* toEye = to->Eye();
    if (!fov || !fromEye || !toEye) return false;
    if (!ignoreFov && !fov->InAngle(*fromEye, *toEye)) return false;
    // The line test comes last because it casts a ray, which the cheaper checks before it often
    // spare.
    return fov->InRange(*fromEye, *toEye) && !to->IsStealth() && Visible(from, toEye, ignoreFov);
}

bool GameEnvironment::Visible(const CharacterBehaviour* from, const Platform::Core::Transform* to,
                              bool /*ignoreFov*/) const {
    if (!from || !to) return false;
    auto* eye = from->Eye();
    if (!eye) return false;
    const Vector3 start = to->position();
    const Vector3 toEye = eye->position() - start;
    const float distance = toEye.magnitude();
    // Coinciding points count as visible; returning here also keeps the division below from
    // dividing by zero.
    if (distance <= 0.0f) return true;
    // The ray runs from the target to the eye and is exactly as long as the gap, so colliders
    // beyond the eye do not block. Triggers do not block either.
    return !Platform::Physics::Physics::Raycast(start, toEye / distance, distance, DefaultLayerMask(),
                                                Platform::Physics::QueryTriggerInteraction::Ignore);
}

void GameEnvironment::Register(IHighlightable* highlightable) {
    if (!highlightable || std::find(highlightables_.begin(), highlightables_.end(), highlightable) != highlightables_.end())
        return;
    // Stored as a plain pointer that cannot go null by itself, so the owner must unregister before
    // it is destroyed.
    highlightables_.push_back(highlightable);
    // The collider is looked up once, at registration; one added later is not picked up. Without a
    // collider the object is still listed in Highlightables().
    if (auto* t = highlightable->GetTransform())
        if (auto* collider = t->GetComponent<Platform::Physics::Collider>())
            highlightableColliderEntries_.push_back({highlightable, Platform::Core::Ref<Platform::Physics::Collider>(collider)});
}

void GameEnvironment::Unregister(IHighlightable* highlightable) {
    // The pointer is only compared, never followed, and one that was not registered changes
    // nothing.
    std::erase(highlightables_, highlightable);
    // By owner: its collider may be gone already.
    std::erase_if(highlightableColliderEntries_, [&](const HighlightableCollider& entry) { return entry.owner == highlightable; });
}

// The list returned is one shared buffer, so the next call rewrites what an earlier caller still
// refers to. Copy it to keep it.
const std::vector<Platform::Physics::Collider*>& GameEnvironment::HighlightableColliders() const {
    highlightableColliders_.clear();
    for (const auto& entry : highlightableColliderEntries_)
        if (auto* collider = entry.collider.get()) highlightableColliders_.push_back(collider);
    return highlightableColliders_;
}

}  // namespace Orvik::Battle
