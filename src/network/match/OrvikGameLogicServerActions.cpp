// What a character does with the stage on the host: the context button, items and the treasure,
// and the requests that put mobs, items, effect volumes and obstacles into the battle.
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/NetworkDynamicObstacle.h"
#include "src/battle/world/NetworkEffectVolume.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/battle/world/TreasureSpawnPoint.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/EffectVolumeMasterData.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "src/masterdata/FeedMessageMasterData.h"
#include "src/masterdata/ImmediateRecoveryMasterData.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/masterdata/TreasureMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameLogicServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/settings/GameSetting.h"
#include "src/sound/InGameVoiceTarget.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Network {

namespace {

using Battle::CharacterBehaviour;
using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Core::Debug;
using Platform::Core::Ref;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// A dropped item lands at least this far from its dropper.
constexpr float ActionsDropDistance = 3.0f;

bool ActionsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool ActionsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Whether the point lies within `reach` of the character across the ground: a placed point
// falls to the ground, so height does not count.
bool ActionsWithinReach(const CharacterBehaviour* character, const Vector3& point, float reach) {
    if (!character) return false;
    const auto at = character->transform()->position();
    const float dx = point.x - at.x;
    const float dz = point.z - at.z;
    return dx * dx + dz * dz <= reach * reach;
}

using ActionsActivations = std::map<const Battle::InGameSkill*, float>;

// The skill has an activation on the host whose spawn was not taken yet.
bool ActionsUnspent(const ActionsActivations& taken, const Battle::InGameSkill& skill) {
    const float at = skill.LastInvokedAt();
    if (!(at > std::numeric_limits<float>::lowest())) return false;
    auto found = taken.find(&skill);
    return found == taken.end() || found->second != at;
}

// What the requester's skills allow for the request, or none with the refusal in the log. A skill
// allows one spawn per activation on the host, which its cool time and uses already bound; the
// activation taken is marked in `taken`.
template <class Lookup>
std::optional<Battle::CharacterBehaviourSkill::SpawnAllowance> ActionsAllowance(const char* what,
                                                                                const CharacterBehaviour* requester,
                                                                                const std::string& id,
                                                                                const Vector3& position, Lookup lookup,
                                                                                ActionsActivations& taken) {
    auto* skills = requester ? requester->Skill() : nullptr;
    // The id is the client's: only its head goes to the log.
    const auto shown = id.substr(0, 64);
    auto allowance = skills ? lookup(*skills, Battle::CharacterBehaviourSkill::SkillFilter()) : std::nullopt;
    if (!allowance) {
        Debug::LogWarning(std::string(what) + " refused: no skill of the requester names " + shown);
        return std::nullopt;
    }
    allowance = lookup(*skills, [&](const Battle::InGameSkill& skill) { return ActionsUnspent(taken, skill); });
    if (!allowance || !allowance->skill) {
        Debug::LogWarning(std::string(what) + " refused: no activation of a skill naming " + shown + " is left");
        return std::nullopt;
    }
    if (!ActionsWithinReach(requester, position, allowance->reach)) {
        Debug::LogWarning(std::string(what) + " refused: the point is beyond the reach of " + shown);
        return std::nullopt;
    }
    // Keyed by address: a skill lives as long as its character, and a new skill at a freed
    // address has its own activation times.
    taken[allowance->skill.get()] = allowance->skill->LastInvokedAt();
    return allowance;
}

// A span that never ends counts as "for ever"; a negative or unreadable one as none.
double ActionsLifetime(double seconds) { return seconds >= 0.0 ? seconds : 0.0; }

const Platform::Core::Component* ActionsComponentOf(Battle::IContextualActionTarget* target) {
    if (auto* component = dynamic_cast<const Platform::Core::Component*>(target)) return component;
    auto* root = target ? target->ObjectRoot() : nullptr;
    return root ? root->transform() : nullptr;
}

// The host's network object of a spawned thing is taken away unless something already did.
void ActionsDespawn(Platform::Realtime::NetworkRunner* runner, Platform::Realtime::NetworkBehaviour* behaviour) {
    auto* object = behaviour ? behaviour->Object() : nullptr;
    if (runner && object) runner->Despawn(object);
}

}  // namespace

// ---- contextual action -----------------------------------------------------------------------

void OrvikGameLogicServer::OnContextualAction(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour || !Server || behaviour->IsMob() || behaviour->IsMimicSurvivor()) return;
    auto* sensor = behaviour->Sensor();
    if (!sensor || !sensor->HasContextualActionTarget()) return;
    auto* target = sensor->ContextualActionTarget();
    if (!Server->IsServerObject(ActionsComponentOf(target))) return;
    if (auto* pickable = dynamic_cast<Battle::PickableBehaviour*>(target)) {
        OnPickItem(character, pickable);
        return;
    }
    // A terminal, an interactive object, a heal or an item box: the character's own action.
    character->ContextualAction();
}

void OrvikGameLogicServer::OnPickItem(NetworkCharacter* character, Battle::PickableBehaviour* pickable) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour || !pickable || !Server || !Server->IsServerObject(pickable)) return;
    if (behaviour->IsDeadOrDying() || !behaviour->CanPick(pickable->ItemMasterData().get())) return;
    auto* networkPickable = pickable->GetComponent<Battle::NetworkPickable>();
    if (!networkPickable || !networkPickable->IsInitialized()) return;
    const auto& offered = pickable->ItemMasterData();
    const bool goesToInventory = std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(offered) ||
                                 std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(offered);
    auto* inventory = character->Inventory();
    // A weapon or kit with nowhere to go stays on the ground rather than vanish.
    if (goesToInventory && !inventory) return;
    Battle::PickableBehaviour::PickedItem picked;
    if (!pickable->TryPick(picked)) return;

    if (auto weapon = std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(picked.master)) {
        inventory->Add(*Battle::InGameItemFactory::CreateNewWeapon(weapon, picked.useCount, picked.maxUseCount));
        Server->Feed(character, MasterData::FeedMessageType::GetWeapon);
    } else if (auto kit = std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(picked.master)) {
        inventory->Add(*Battle::InGameItemFactory::CreateNewMedicalKit(kit, picked.useCount, picked.maxUseCount));
        Server->Feed(character, MasterData::FeedMessageType::GetMedicalKit);
    } else if (std::dynamic_pointer_cast<const MasterData::TreasureMasterData>(picked.master)) {
        if (auto* situation = Situation()) situation->AllTowerUnlock(behaviour);
        behaviour->SetTreasure(true);
    } else if (auto recovery = std::dynamic_pointer_cast<const MasterData::ImmediateRecoveryMasterData>(picked.master)) {
        behaviour->RecoverDamage(recovery->RecoveryAmount());
        behaviour->PlayRecoveryEffect();
    }
    networkPickable->PickAndDestroy(character);
    if (auto* voice = behaviour->VoiceController()) voice->Request(Sound::VoiceId::GotItem, Sound::InGameVoiceTarget::Self, 0.0f, false);
}

// ---- inventory -------------------------------------------------------------------------------

void OrvikGameLogicServer::OnDropItem(NetworkCharacter* character, const std::string& itemId) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    auto* inventory = character ? character->Inventory() : nullptr;
    if (!behaviour || !inventory || !GameServer) return;
    auto item = inventory->InGameInventory().Find(itemId);
    if (!item) return;
    std::string masterId = item->MasterId();
    const auto useCount = item->UseCount();
    const auto maxUseCount = item->MaxUseCount();
    inventory->Remove(itemId);
    auto* environment = Battle::GameEnvironment::Instance();
    const Vector3 position = environment ? environment->DropItemPosition(behaviour, ActionsDropDistance)
                                         : behaviour->transform()->position();
    StartGuarded("OnDropItem", [](std::shared_ptr<Network::OrvikGameServer> gameServer, std::string id, Vector3 at,
                                  std::int32_t uses, std::int32_t maxUses) -> Platform::Async::Task<> {
        co_await gameServer->SpawnItem(std::move(id), at, uses, maxUses, true);
    }(GameServer, std::move(masterId), position, useCount, maxUseCount));
}

void OrvikGameLogicServer::OnReloadWeapon(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    auto* inventory = character ? character->Inventory() : nullptr;
    if (!behaviour || !inventory) return;
    auto item = inventory->InGameInventory().Find(behaviour->CurrentItemId());
    if (item) item->Reload();
}

// ---- treasure --------------------------------------------------------------------------------

void OrvikGameLogicServer::OnDropTreasure(Vector3 spawnPoint) {
    const auto& treasure = GameSetting::TreasureMasterData();
    if (!GameServer || treasure.empty()) return;
    StartGuarded("OnDropTreasure", [](std::shared_ptr<Network::OrvikGameServer> gameServer, std::string id,
                                      Vector3 at) -> Platform::Async::Task<> {
        co_await gameServer->SpawnItem(std::move(id), at, 1, 1, true);
    }(GameServer, treasure, spawnPoint));
}

void OrvikGameLogicServer::OnSpawnTreasure() {
    auto* environment = Battle::GameEnvironment::Instance();
    const auto& treasure = GameSetting::TreasureMasterData();
    if (!environment || !GameServer || treasure.empty()) return;
    const auto points = environment->TreasureSpawnPoint();
    if (points.empty()) return;
    auto* point = points[static_cast<std::size_t>(Platform::Math::Random::Range(0, static_cast<int>(points.size())))];
    StartGuarded("OnSpawnTreasure", [](std::shared_ptr<Network::OrvikGameServer> gameServer, std::string id,
                                       Vector3 at) -> Platform::Async::Task<> {
        co_await gameServer->SpawnItem(std::move(id), at, 1, 1, false);
    }(GameServer, treasure, point->transform()->position()));
    // Announced at once: the item shows up only when every peer has it.
    if (auto* session = Server ? Server->NetworkSession() : nullptr) session->NotifySpawnTreasure();
}

// ---- spawn requests --------------------------------------------------------------------------

Platform::Async::Task<> OrvikGameLogicServer::OnSpawnItem(
    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> itemMasterData, Vector3 position,
    std::int32_t useCount, std::int32_t maxUseCount) {
    if (!itemMasterData || !GameServer) co_return;
    auto gameServer = GameServer;
    auto spawn = gameServer->SpawnItem(itemMasterData->Id(), position, useCount, maxUseCount, false);
    co_await spawn;
}

Platform::Async::Task<> OrvikGameLogicServer::OnSpawnMob(CharacterBehaviour* characterBehaviour, std::string masterDataId,
                                                         Vector3 position, float /*stunTime*/) {
    if (!characterBehaviour || !GameServer || !ActionsFinite(position)) co_return;
    // A requester that cannot act has nothing to ask for, and a stunned one would cut its stun short.
    if (characterBehaviour->IsDeadOrDying() || StateOf(characterBehaviour) == CharacterStateType::Stun) co_return;
    // Only a mob that one of the requester's skills spawns, within that skill's reach; the stun
    // lasts as that skill says, whatever the client sent.
    const auto allowance = ActionsAllowance("SpawnMob", characterBehaviour, masterDataId, position,
                                            [&](const Battle::CharacterBehaviourSkill& skills, const auto& usable) {
                                                return skills.MobAllowance(masterDataId, usable);
                                            },
                                            spawnActivationsTaken_);
    if (!allowance) co_return;
    const float duration = allowance->spawnEffectDuration;
    const double stun = std::isfinite(duration) && duration > 0.0f ? static_cast<double>(duration) : 0.0;
    const Ref<CharacterBehaviour> requester(characterBehaviour);
    const auto alive = alive_;
    auto gameServer = GameServer;
    std::shared_ptr<const MasterData::MobMasterData> mob;
    {
        MasterData::MobMasterDataRepository repository;
        mob = co_await repository.Get(masterDataId);
    }
    if (!*alive || !mob) co_return;
    gameServer->SpawnMob(mob, position, [](CharacterBehaviour*) {});
    if (!requester || requester->IsDeadOrDying()) co_return;
    requester->SetState(CharacterStateType::Stun);
    co_await Platform::Async::Delay(stun);
    // Only the stun this request began ends here: a character downed meanwhile stays down.
    if (requester && StateOf(requester.get()) == CharacterStateType::Stun)
        requester->SetState(CharacterStateType::Default);
}

Platform::Async::Task<> OrvikGameLogicServer::OnSpawnEffectVolume(std::string masterDataId, NetworkCharacter* owner,
                                                                  Vector3 position, Quaternion rotation) {
    if (!GameServer || !owner || !ActionsFinite(position) || !ActionsFinite(rotation)) co_return;
    // Only a volume that one of the owner's skills places, within that skill's reach.
    if (!ActionsAllowance("SpawnEffectVolume", owner->CharacterBehaviour(), masterDataId, position,
                          [&](const Battle::CharacterBehaviourSkill& skills, const auto& usable) {
                              return skills.EffectVolumeAllowance(masterDataId, usable);
                          },
                          spawnActivationsTaken_))
        co_return;
    const Ref<NetworkCharacter> ownerRef(owner);
    const auto alive = alive_;
    auto gameServer = GameServer;
    std::shared_ptr<const MasterData::EffectVolumeMasterData> record;
    {
        MasterData::EffectVolumeMasterDataRepository repository;
        record = co_await repository.Get(masterDataId);
    }
    if (!*alive || !record) co_return;
    auto spawn = gameServer->SpawnEffectVolume(record->Id(), ownerRef.get(), position, rotation);
    auto* volume = co_await spawn;
    if (!volume) co_return;
    const Ref<Battle::NetworkEffectVolume> volumeRef(volume);
    const double lifetime = ActionsLifetime(record->Lifetime());
    if (std::isinf(lifetime)) co_return;
    co_await Platform::Async::Delay(lifetime);
    if (*alive && volumeRef) ActionsDespawn(Runner(), volumeRef.get());
}

Platform::Async::Task<> OrvikGameLogicServer::OnSpawnDynamicObstacle(CharacterBehaviour* characterBehaviour,
                                                                     std::string templateAddress, Vector3 position,
                                                                     Quaternion rotation) {
    if (!characterBehaviour || !ActionsFinite(position) || !ActionsFinite(rotation)) co_return;
    // The template and its lifetime are the skill's, found by the address the client named.
    const auto allowance = ActionsAllowance("SpawnDynamicObstacle", characterBehaviour, templateAddress, position,
                                            [&](const Battle::CharacterBehaviourSkill& skills, const auto& usable) {
                                                return skills.DynamicObstacleAllowance(templateAddress, usable);
                                            },
                                            spawnActivationsTaken_);
    if (!allowance || !allowance->obstacleTemplate) co_return;
    co_await OnSpawnObstacle(allowance->obstacleTemplate, position, rotation, allowance->lifetime);
}

Platform::Async::Task<> OrvikGameLogicServer::OnSpawnObstacle(const Battle::NetworkDynamicObstacle* obstacleTemplate,
                                                              Vector3 position, Quaternion rotation, float lifetime) {
    if (!obstacleTemplate || !GameServer || !ActionsFinite(position) || !ActionsFinite(rotation)) co_return;
    auto* templateObject = obstacleTemplate->gameObject();
    if (!templateObject) co_return;
    const auto alive = alive_;
    auto gameServer = GameServer;
    // The template belongs to the stage; the spawn only reads it before its first wait.
    std::shared_ptr<Platform::Core::GameObject> borrowed(std::shared_ptr<Platform::Core::GameObject>(), templateObject);
    auto* obstacle = co_await gameServer->SpawnObstacle(std::move(borrowed), position, rotation);
    if (!obstacle) co_return;
    const Ref<Battle::NetworkDynamicObstacle> obstacleRef(obstacle);
    const double span = ActionsLifetime(lifetime);
    if (std::isinf(span)) co_return;
    co_await Platform::Async::Delay(span);
    if (*alive && obstacleRef) ActionsDespawn(Runner(), obstacleRef.get());
}

}  // namespace Orvik::Network
