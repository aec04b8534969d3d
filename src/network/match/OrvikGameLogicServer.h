#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "src/data/BattleResult.h"
#include "src/network/IServerComponent.h"
#include "src/network/match/AttackWitness.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/settings/ImmortalPowerTriggerType.h"
#include "src/sound/InGameVoiceTarget.h"
#include "src/sound/VoiceId.h"

namespace Platform::Realtime {
class NetworkRunner;
}
namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
class WeaponMasterData;
}
namespace Orvik::Battle {
class CharacterBehaviour;
class Harmful;
class HealSkillEffectApplier;
class IDamageReceiver;
class InGameSkill;
class InGameDyingCharacterObserver;
class InGameSituation;
class NetworkCharacter;
class NetworkDynamicObstacle;
class PickableBehaviour;
enum class GameState : std::int32_t;
}  // namespace Orvik::Battle

namespace Orvik::Network {

class NetworkPlayer;
class OrvikGameServer;

// The rules of a running battle, on the host only. It starts the battle, follows the situation and
// the stage world's requests, and serves every registered character's notifications, one rule each.
// Every rule logs its own failure: publishers (message handlers, shared streams) never see one.
class OrvikGameLogicServer : public IServerComponent {
public:
    using WeaponLookup =
        std::function<Platform::Async::Task<std::shared_ptr<const MasterData::WeaponMasterData>>(const std::string&)>;
    using WeaponReach = std::function<float(const MasterData::WeaponMasterData&)>;

    OrvikGameLogicServer();
    ~OrvikGameLogicServer() override;

    // ---- module contract
    Platform::Async::Task<> OnStart(OrvikServer& server) override;
    void FixedUpdate() override {}
    void OnCharacterAdd(AbstractNetworkCharacter* networkCharacter) override;
    void OnCharacterRemove(AbstractNetworkCharacter* /*networkCharacter*/) override {}
    void Dispose() override;

    // ---- fields
    OrvikServer* Server = nullptr;
    std::shared_ptr<Network::OrvikGameServer> GameServer;
    // Per-character subscriptions.
    Platform::Reactive::CompositeDisposable CompositeDisposable;
    // Dying timers of downed characters.
    std::unique_ptr<Battle::InGameDyingCharacterObserver> DyingCharacterObserver;
    // Transformation state, kept for the whole battle by the possession rules.
    bool immortalKillerActive = false;
    std::int32_t immortalActualHp = 0;
    bool mimicActive = false;
    // How the attack cap finds a skill attack's weapon record; the item repository by default.
    WeaponLookup weaponLookup;
    // How far a skill attack's weapon reaches from its holder; read from the weapon's model by default.
    WeaponReach skillWeaponReach;

    // Taken from the game server by OnStart; a host without one (a bench) sets them itself.
    Battle::InGameSituation* situation = nullptr;
    std::function<std::vector<Battle::NetworkCharacter*>()> mainCharacters;

    Battle::InGameSituation* Situation() const { return situation; }
    std::vector<Battle::NetworkCharacter*> MainCharacters() const;
    Platform::Realtime::NetworkRunner* Runner() const;

    // ---- game flow
    void UpdateSituation(Battle::GameState state);
    void GameSet(SharedModels::BattleResult battleResult);
    void RemoveCharacter(Battle::NetworkCharacter* character);
    void AddImmortalPower(ImmortalPowerTriggerType triggerType);
    void OnExitOpened();

    // ---- small rules
    void OnActiveSkillAction(Battle::NetworkCharacter* character);
    void OnDyingSkillAction(Battle::NetworkCharacter* character);
    void OnInvokeSkill(Battle::NetworkCharacter* character, const std::string& skillId);
    void OnRequestOffensive(Battle::NetworkCharacter* networkCharacter);
    void OnInvokeSensing(Battle::NetworkCharacter* invoker);
    void OnOutOfPlayField(Battle::CharacterBehaviour* characterBehaviour);
    void OnEscape(Battle::NetworkCharacter* character);
    void OnHealStart(Battle::HealSkillEffectApplier* applier);
    void OnHealApply(Battle::HealSkillEffectApplier* applier);
    // Whether a world request of `requester` belongs to this host's network context.
    bool IsSameContext(const Battle::CharacterBehaviour* requester) const;

    // ---- attacks, HP and downing
    // Completes at once unless the attacker's skill-attack weapon record has to be looked up.
    Platform::Async::Task<> OnAttack(Battle::NetworkCharacter* character, Battle::IDamageReceiver* target,
                                     std::int32_t damage, bool fatal);
    // The largest damage the attacker's weapons allow against `target`, with its attack correction.
    std::int32_t MaxAttackDamage(Battle::CharacterBehaviour& attacker, const Battle::IDamageReceiver& target,
                                 const MasterData::WeaponMasterData* skillAttackWeapon) const;
    void OnHarmed(Battle::NetworkCharacter* character, Battle::Harmful* harmful);
    void OnHpChanged(Battle::NetworkCharacter* character);
    void ExitMob(Battle::NetworkCharacter* character);
    Platform::Async::Task<> StunImmortalKiller(Battle::CharacterBehaviour* characterBehaviour);
    void OnTimeUpDamage();
    void OnPossessionTimeOut(Battle::NetworkCharacter* character);

    // ---- possession and transformations (OrvikGameLogicServerPossession.cpp)
    // The player of `from` takes over the mob `target` after the total possession period. Only a
    // killer, or the mob it possesses, steered by its player asks; the target is a standing mob
    // within the asker's target-detection range.
    Platform::Async::Task<> OnRequestPossession(Battle::NetworkCharacter* from, Battle::CharacterBehaviour* target);
    // The player steering `from` returns to its own body one unit above `from`. A character no
    // player steers (or the player's own body) has nothing to release.
    void OnReleasePossession(Battle::NetworkCharacter* from);
    // A player's own release request: only for the possessed mob it steers.
    void OnRequestReleasePossession(Battle::NetworkCharacter* from);
    // A player's own mimic release request: only for the mimic survivor it steers.
    void OnRequestReleaseMimicTransform(Battle::NetworkCharacter* from);
    Platform::Async::Task<> Despawn(Battle::NetworkCharacter* character);
    void OnRequestImmortalTransform(Battle::NetworkCharacter* character);
    Platform::Async::Task<> TransformIntoImmortalKiller(Battle::NetworkCharacter* from, Battle::CharacterBehaviour* target);
    void OnRequestReleaseImmortalTransform(Battle::NetworkCharacter* character);
    void OnRequestMimicTransform(Battle::NetworkCharacter* character);
    Platform::Async::Task<> TransformIntoMimicSurvivor(Battle::NetworkCharacter* from, Battle::CharacterBehaviour* target);
    void TakeOverTransformed(Battle::NetworkCharacter* from, Battle::NetworkCharacter* to, NetworkPlayer* player);
    // Room for the replicated pose lagging behind the asker's own view of a possession target.
    static constexpr float PossessionRangeMargin = 1.5f;
    static constexpr float DefaultTransformationTime = 3.0f;
    static constexpr float ReleasedDespawnDelay = 3.0f;
    // ---- end of possession and transformations

    // ---- contextual actions, items and spawn requests (OrvikGameLogicServerActions.cpp)
    void OnContextualAction(Battle::NetworkCharacter* character);
    void OnPickItem(Battle::NetworkCharacter* character, Battle::PickableBehaviour* pickable);
    void OnDropItem(Battle::NetworkCharacter* character, const std::string& itemId);
    void OnReloadWeapon(Battle::NetworkCharacter* character);
    void OnDropTreasure(Platform::Math::Vector3 spawnPoint);
    void OnSpawnTreasure();
    Platform::Async::Task<> OnSpawnItem(std::shared_ptr<const MasterData::AbstractInGameItemMasterData> itemMasterData,
                                        Platform::Math::Vector3 position, std::int32_t useCount, std::int32_t maxUseCount);
    // Only a mob that a spawn effect of the requester's skills names, within its reach; the
    // requester is stunned for that effect's spawnEffectDuration from the queueing (the client's
    // stunTime is not used); a stunned, dying or dead requester is not heard.
    Platform::Async::Task<> OnSpawnMob(Battle::CharacterBehaviour* characterBehaviour, std::string masterDataId,
                                       Platform::Math::Vector3 position, float stunTime);
    // Only a volume that a spawn effect of the owner's skills names, within its reach. The volume
    // and the obstacle live for their lifetime from when every peer has them.
    Platform::Async::Task<> OnSpawnEffectVolume(std::string masterDataId, Battle::NetworkCharacter* owner,
                                                Platform::Math::Vector3 position, Platform::Math::Quaternion rotation);
    // A client's obstacle: only a template one of the requester's skills names by that address,
    // within that skill's reach, for that skill's lifetime.
    Platform::Async::Task<> OnSpawnDynamicObstacle(Battle::CharacterBehaviour* characterBehaviour,
                                                   std::string templateAddress, Platform::Math::Vector3 position,
                                                   Platform::Math::Quaternion rotation);
    Platform::Async::Task<> OnSpawnObstacle(const Battle::NetworkDynamicObstacle* obstacleTemplate,
                                            Platform::Math::Vector3 position, Platform::Math::Quaternion rotation,
                                            float lifetime);

private:
    // A line of the character's voice for the listeners (no cool time, not only when idle).
    static void Say(Battle::CharacterBehaviour* character, Sound::VoiceId voice, Sound::InGameVoiceTarget target);
    static Battle::NetworkCharacter* NetworkFace(Battle::CharacterBehaviour* character);
    static Battle::CharacterStateType StateOf(const Battle::CharacterBehaviour* character);

    // The stage world's heal and damage requests.
    void SubscribeWorld(const std::function<void(Platform::Reactive::DisposablePtr)>& keep);
    void DefeatLine(Battle::NetworkCharacter* attacker, Battle::CharacterBehaviour* target);
    // Logs a rule's failure instead of handing it to the publisher.
    void Guarded(const char* rule, const std::function<void()>& body) const;
    void StartGuarded(const char* rule, Platform::Async::Task<> task) const;
    // Each skill's activation whose spawn was taken last, by the skill's activation time: a spawn
    // skill places one thing per activation on the host, so its cool time and uses hold.
    std::map<const Battle::InGameSkill*, float> spawnActivationsTaken_;

    // Situation and world rules; they end with the server object or with the module.
    Platform::Reactive::CompositeDisposable moduleSubscriptions_;
    // The attacks each character's weapon made here, that reported hits are counted against.
    AttackWitness attackWitness_;
    // The reach of each skill weapon met so far, by weapon id: the hit effects cannot wait for a lookup.
    std::map<std::string, float> skillWeaponReaches_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvik::Network
