#include "src/battle/world/GameEnvironment.h"

#include <algorithm>

#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/world/IHighlightable.h"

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

const GameEnvironment::SpawnPointGroup* GameEnvironment::GetNearestSpawnPointGroup(InGameCharacterRole role,
                                                                                  const Vector3& position) const {
    const SpawnPointGroup* nearest = nullptr;
    float best = 0.0f;
    for (const auto& group : spawnPointGroups) {
        if (group.role != role || group.points.empty()) continue;
        float distance = (group.points.front() - position).sqrMagnitude();
        if (!nearest || distance < best) nearest = &group, best = distance;
    }
    return nearest;
}

std::optional<GameEnvironment::Vector3> GameEnvironment::SpawnPoint(InGameCharacterRole role, const SpawnPointGroup* group,
                                                                    std::size_t index) const {
    if (role == InGameCharacterRole::Survivor && group) {
        if (index < group->points.size()) return group->points[index];
        return std::nullopt;
    }
    for (const auto& candidate : spawnPointGroups)
        if (candidate.role == role && !candidate.points.empty()) return candidate.points.front();
    return std::nullopt;
}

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
