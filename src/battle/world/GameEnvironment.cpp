#include "src/battle/world/GameEnvironment.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/world/HeightLimit.h"
#include "src/battle/world/IHighlightable.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/battle/world/Territory.h"
#include "src/battle/world/TreasureSpawnPoint.h"

namespace Orvik::Battle {

void GameEnvironment::Register(CharacterBehaviour* character) {
    if (!character) return;
    for (const auto& entry : characters_)
        if (entry->character.get() == character) return;
    auto entry = std::make_shared<Entry>();
    entry->character = character;
    entry->subscriptions.Add(character->OnStartWatcher().Subscribe([this](auto) { isCharacterWatcherActive_ = true; }));
    entry->subscriptions.Add(character->OnStopWatcher().Subscribe([this](auto) { isCharacterWatcherActive_ = false; }));
    characters_.push_back(std::move(entry));
    onCharacterSpawned_.OnNext(character);
}

void GameEnvironment::Unregister(CharacterBehaviour* character) {
    auto it = std::find_if(characters_.begin(), characters_.end(),
                           [&](const auto& entry) { return entry->character.get() == character; });
    if (it == characters_.end()) return;
    auto entry = *it;
    onCharacterDespawned_.OnNext(character);
    characters_.erase(std::find(characters_.begin(), characters_.end(), entry));
    entry->subscriptions.Dispose();
}

void GameEnvironment::OnDestroy() {
    for (const auto& entry : characters_) entry->subscriptions.Dispose();
    characters_.clear();
    UniqueBehaviour::OnDestroy();
}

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
    metaRepository_.Fetch();
    auto* limit = metaRepository_.First<Battle::HeightLimit>();
    heightLimit = limit ? limit->Height() : std::numeric_limits<float>::infinity();
    co_return;
}

std::vector<Battle::SpawnPoint*> GameEnvironment::SpawnPoints() const { return metaRepository_.Get<Battle::SpawnPoint>(); }
std::vector<Battle::SpawnPointGroup*> GameEnvironment::SpawnPointGroups() const {
    return metaRepository_.Get<Battle::SpawnPointGroup>();
}
std::vector<Battle::Territory*> GameEnvironment::Territories() const { return metaRepository_.Get<Battle::Territory>(); }
std::vector<Battle::TreasureSpawnPoint*> GameEnvironment::TreasureSpawnPoint() const {
    return metaRepository_.Get<Battle::TreasureSpawnPoint>();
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
    return candidates[static_cast<std::size_t>(Platform::Math::Random::Range(0, static_cast<int>(candidates.size())))];
}

Battle::SpawnPointGroup* GameEnvironment::GetNearestSpawnPointGroup(InGameCharacterRole role, const Vector3& position) const {
    Battle::SpawnPointGroup* nearest = nullptr;
    float best = 0.0f;
    for (auto* group : SpawnPointGroups()) {
        if (group->TargetRole() != role) continue;
        float distance = (group->transform()->position() - position).sqrMagnitude();
        if (!nearest || distance < best) nearest = group, best = distance;
    }
    return nearest;
}

Platform::Core::Transform* GameEnvironment::SpawnPoint(InGameCharacterRole role, const Battle::SpawnPointGroup* group,
                                                       std::size_t index) const {
    if (role != InGameCharacterRole::Survivor && role != InGameCharacterRole::Killer)
        throw std::out_of_range("no spawn point for the role " + std::to_string(static_cast<int>(role)));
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
    const Vector3 fallback = Quaternion::Euler(0.0f, Platform::Math::Random::Range(-15.0f, 15.0f), 0.0f) * body->forward();
    Vector3 down = body->forward() - body->up() * 0.5f;
    down = down.magnitude() < 0.00001f ? Vector3() : down.normalized();
    static const int defaultMask = Platform::Core::LayerMask::GetMask("Default");
    Vector3 candidate = body->position() + fallback * minDistance;
    Platform::Physics::RaycastHit hit;
    if (auto* eye = dropper->Eye();
        eye && down.sqrMagnitude() > 0.0f &&
        Platform::Physics::Physics::Raycast(eye->position(), down, hit, 100.0f, defaultMask,
                                            Platform::Physics::QueryTriggerInteraction::Ignore))
        candidate = hit.point;
    Platform::Navigation::NavMeshHit sampled;
    static const int walkable = [] {
        const int area = Platform::Navigation::NavMesh::GetAreaFromName("Walkable");
        return area < 0 ? Platform::Navigation::NavMesh::AllAreas : 1 << area;
    }();
    if (Platform::Navigation::NavMesh::SamplePosition(candidate, sampled, minDistance, walkable)) return sampled.position;
    return candidate;
}

void GameEnvironment::SpawnItem(CharacterBehaviour* invoker,
                                std::shared_ptr<const MasterData::AbstractInGameItemMasterData> item, const Vector3& position,
                                int useCount, int maxUseCount) {
    onSpawnItem_.OnNext({invoker, std::move(item), position, useCount, maxUseCount});
}

void GameEnvironment::SpawnDynamicObstacle(CharacterBehaviour* invoker, const NetworkDynamicObstacle* obstacleTemplate,
                                           const Vector3& position, const Platform::Math::Quaternion& rotation,
                                           float lifetime) {
    onSpawnDynamicObstacle_.OnNext({invoker, obstacleTemplate, position, rotation, lifetime});
}

void GameEnvironment::HealOverTime(CharacterBehaviour* target, int healAmount) { onHealOverTime_.OnNext({target, healAmount}); }
void GameEnvironment::DamageOverTime(CharacterBehaviour* target, int damageAmount) {
    onDamageOverTime_.OnNext({target, damageAmount});
}
void GameEnvironment::NotifyHealSkillEffectApplierSpawned(HealSkillEffectApplier* applier) {
    onHealSkillEffectApplierSpawned_.OnNext(applier);
}
void GameEnvironment::NotifyHealSkillEffectApplierDespawned(HealSkillEffectApplier* applier) {
    onHealSkillEffectApplierDespawned_.OnNext(applier);
}
void GameEnvironment::NotifyAutoUnlockerSpawned(AutoUnlocker* unlocker) { onAutoUnlockerSpawned_.OnNext(unlocker); }
void GameEnvironment::NotifyAutoUnlockerDespawned(AutoUnlocker* unlocker) { onAutoUnlockerDespawned_.OnNext(unlocker); }

CharacterBehaviour* GameEnvironment::Killer() const {
    for (auto* character : characters())
        if (character->IsKiller()) return character;
    return nullptr;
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
        if (from->AreSameContext && !from->AreSameContext(character->gameObject())) continue;
        if ((character->transform()->position() - origin).sqrMagnitude() <= sqrRadius) found.push_back(character);
    }
    return found;
}

std::vector<CharacterBehaviour*> GameEnvironment::FindCharacters(const Vector3& center, float radius) const {
    std::vector<CharacterBehaviour*> found;
    const float sqrRadius = radius * radius;
    for (auto* character : characters())
        if ((character->transform()->position() - center).sqrMagnitude() <= sqrRadius) found.push_back(character);
    return found;
}

bool GameEnvironment::Visible(const CharacterBehaviour* from, const CharacterBehaviour* to, bool ignoreFov) const {
    if (!from || !to || !from->IsInitialized() || !to->IsInitialized()) return false;
    auto* fov = from->EyeFov();
    auto* fromEye = from->Eye();
    auto* toEye = to->Eye();
    if (!fov || !fromEye || !toEye) return false;
    if (!ignoreFov && !fov->InAngle(*fromEye, *toEye)) return false;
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
    if (distance <= 0.0f) return true;
    static const int defaultMask = Platform::Core::LayerMask::GetMask("Default");
    return !Platform::Physics::Physics::Raycast(start, toEye / distance, distance, defaultMask,
                                                Platform::Physics::QueryTriggerInteraction::Ignore);
}

void GameEnvironment::Register(IHighlightable* highlightable) {
    if (!highlightable || std::find(highlightables_.begin(), highlightables_.end(), highlightable) != highlightables_.end())
        return;
    highlightables_.push_back(highlightable);
    if (auto* t = highlightable->GetTransform())
        if (auto* collider = t->GetComponent<Platform::Physics::Collider>()) highlightableColliders_.push_back(collider);
}

void GameEnvironment::Unregister(IHighlightable* highlightable) {
    std::erase(highlightables_, highlightable);
    if (auto* t = highlightable ? highlightable->GetTransform() : nullptr)
        if (auto* collider = t->GetComponent<Platform::Physics::Collider>()) std::erase(highlightableColliders_, collider);
}

}  // namespace Orvik::Battle
