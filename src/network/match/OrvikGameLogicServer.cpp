/*
 * Applies the rules of a running battle by turning events into changes of state, HP and voices.
 * OnStart connects the rules of the whole match, and OnCharacterAdd connects those of one
 * character; the handlers run through Guarded, and asynchronous rules also through StartGuarded. A
 * hit enters at OnAttack, is checked and capped there, and the HP event that follows leads to
 * OnHpChanged, which decides by role between downing, stun and release. Rules that wait share the
 * alive_ flag, which the destructor and Dispose clear, and the hit checks share attackWitness_ and
 * the cached weapon reaches.
 */
#include "src/network/match/OrvikGameLogicServer.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/assets/Addressables.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/SilhouetteDetector.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/GunWeapon.h"
#include "src/battle/skill/IGunBullet.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Harmful.h"
#include "src/battle/world/HealSkillEffectApplier.h"
#include "src/battle/world/InGameDyingCharacterObserver.h"
#include "src/battle/world/InGameSituation.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/settings/GameSetting.h"
#include "src/sound/InGameVoiceTarget.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Network {

namespace {

// A skill weapon's reach as its model tells it: a gun's bullet, or what the weapon was authored to
// reach; nothing for a model that cannot be read.
float ModelReach(const MasterData::WeaponMasterData& weapon) {
    // A model that cannot be loaded counts as a reach of 0, the same as a missing model or one
    // without a weapon, so the attack being judged goes on with that value instead of failing.
    try {
        // Loads without suspending the caller, which is why OnAttack asks once per weapon id and
        // keeps the answer.
        auto model = Platform::Assets::Addressables::LoadAssetImmediate<Platform::Core::GameObject>(
            Platform::Assets::RuntimeKey(weapon.WeaponTemplateAsset()));
        auto* held = model ? model->GetComponentInChildren<Battle::AbstractWeapon>(true) : nullptr;
        if (!held) return 0.0f;
        // The bullet decides a gun's reach. Without a bullet template, or with one that carries no
        // IGunBullet, the gun falls through to its own authored reach below.
        if (auto* gun = dynamic_cast<const Battle::GunWeapon*>(held); gun && gun->bulletTemplate) {
            if (auto* bullet = gun->bulletTemplate->GetComponentInChildren<Battle::IGunBullet>(true)) return bullet->Reach();
        }
        return held->Reach();
    } catch (const std::exception& error) {
        Platform::Core::Debug::LogWarning(std::string("The skill weapon's model could not be read: ") + error.what());
        return 0.0f;
    }
}

using Battle::CharacterBehaviour;
using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using MasterData::InGameCharacterRole;
using Platform::Core::Debug;
using Platform::Reactive::AddTo;
using Platform::Reactive::DisposablePtr;
using Sound::InGameVoiceTarget;
using Sound::VoiceId;

// Serves the log lines: prefers the name of the body's object, falls back to the character's own
// object, and gives an empty string when there is neither.
std::string BodyName(const CharacterBehaviour* character) {
    if (!character) return {};
    if (auto* body = character->Body(); body && body->gameObject()) return body->gameObject()->name();
    return character->gameObject() ? character->gameObject()->name() : std::string();
}

}  // namespace

// A null character, or one without a voice controller, is passed over in silence, so callers can
// hand in the result of a lookup without checking it first.
void OrvikGameLogicServer::Say(CharacterBehaviour* character, VoiceId voice, InGameVoiceTarget target) {
    if (!character) return;
    if (auto* controller = character->VoiceController()) controller->Request(voice, target, 0.0f, false);
}

// The networked side sits on the same object as the behaviour. The result is null for a null
// character or one that is not networked, and callers must check it.
NetworkCharacter* OrvikGameLogicServer::NetworkFace(CharacterBehaviour* character) {
    return character ? character->GetComponent<NetworkCharacter>() : nullptr;
}

// A missing character or state machine reads as Initial, so tests for Default or for the healing
// states simply fail for it.
CharacterStateType OrvikGameLogicServer::StateOf(const CharacterBehaviour* character) {
    auto* machine = character ? character->StateMachine() : nullptr;
    return machine ? machine->CurrentStateType() : CharacterStateType::Initial;
}

// The weapon lookup and the reach reader are held as replaceable functions with defaults set here.
// A record that exists but is no weapon comes out of the cast as null, and OnAttack then treats
// the hit as having no skill weapon.
OrvikGameLogicServer::OrvikGameLogicServer()
    : DyingCharacterObserver(std::make_unique<Battle::InGameDyingCharacterObserver>()),
      weaponLookup([](const std::string& id) -> Platform::Async::Task<std::shared_ptr<const MasterData::WeaponMasterData>> {
          MasterData::InGameItemMasterDataRepository repository;
          auto record = co_await repository.Get(id);
          co_return std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(record);
      }),
      skillWeaponReach(ModelReach) {}

// Rules that are waiting hold their own copy of the alive_ pointer and read it before touching the
// module again, so the flag has to be cleared here too, for a module destroyed without Dispose.
OrvikGameLogicServer::~OrvikGameLogicServer() {
    *alive_ = false;
    moduleSubscriptions_.Dispose();
}

// The list is empty until OnStart has found a game server, so loops over it need no check of their
// own.
std::vector<NetworkCharacter*> OrvikGameLogicServer::MainCharacters() const {
    return mainCharacters ? mainCharacters() : std::vector<NetworkCharacter*>();
}

// Looked up afresh on each call instead of being stored; null when the server or its session is
// missing.
Platform::Realtime::NetworkRunner* OrvikGameLogicServer::Runner() const {
    auto* session = Server ? Server->NetworkSession() : nullptr;
    return session ? session->Runner() : nullptr;
}

// Keeps a failing rule from unwinding into the event source that called it, where it could also
// cut off other listeners. It covers only what the body throws while it runs; failures after a
// suspension belong to StartGuarded.
void OrvikGameLogicServer::Guarded(const char* rule, const std::function<void()>& body) const {
    try {
        body();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("OrvikGameLogicServer ") + rule + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string("OrvikGameLogicServer ") + rule + " failed");
    }
}

// Runs a task nobody waits for and logs what it throws, since a detached task has no caller to
// receive the exception.
void OrvikGameLogicServer::StartGuarded(const char* rule, Platform::Async::Task<> task) const {
    // The lambda captures nothing on purpose. Its temporary object ends with this statement while
    // the coroutine may still be suspended, so the name and the task travel as parameters, which
    // live in the coroutine's own frame. The name is copied into a string for the same reason.
    [](std::string name, Platform::Async::Task<> running) -> Platform::Async::Task<> {
        try {
            co_await running;
        } catch (const std::exception& e) {
            Debug::LogError("OrvikGameLogicServer " + name + " failed: " + e.what());
        } catch (...) {
            Debug::LogError("OrvikGameLogicServer " + name + " failed");
        }
    }(rule, std::move(task)).Forget();
}

// ---- module contract ------------------------------------------------------------------------

Platform::Async::Task<> OrvikGameLogicServer::OnStart(OrvikServer& server) {
    // Runner, the character rules and the lifetime of the subscriptions below all go through this
    // pointer, so it is set before anything else.
    Server = &server;
    GameServer = server.GetServerComponent<Network::OrvikGameServer>();
    if (GameServer) {
        situation = GameServer->Situation();
        // The stored function holds the game server weakly, so it does not extend that component's
        // life; once the component is gone the function gives an empty list.
        mainCharacters = [gameServer = std::weak_ptr<Network::OrvikGameServer>(GameServer)] {
            auto held = gameServer.lock();
            return held ? held->MainCharacters() : std::vector<NetworkCharacter*>();
        };
    }
    if (auto* session = server.NetworkSession()) session->StartBattle();
    auto* situation = Situation();
    // A missing session is tolerated above, but no rule can work without a situation. The
    // exception leaves before a single subscription is made, so a failed start leaves no handlers
    // behind.
    if (!situation) throw std::runtime_error("OrvikGameLogicServer needs the game server's situation");
    situation->GameStart();

    // Module-level rules end with the server object, and with the module, whose rules must not
    // outlive it.
    auto keep = [this](DisposablePtr subscription) {
        AddTo(subscription, Server);
        moduleSubscriptions_.Add(std::move(subscription));
    };
    keep(situation->OnTimeUpDamage().Subscribe([this](auto) { Guarded("OnTimeUpDamage", [&] { OnTimeUpDamage(); }); }));
    keep(situation->OnStateChange().Subscribe(
        [this](Battle::GameState state) { Guarded("UpdateSituation", [&] { UpdateSituation(state); }); }));
    // A dying survivor and an unlocked tower both feed the killer's immortal power. A third
    // trigger, the cancelled possession, is raised directly in ExitMob.
    keep(situation->OnDying().Subscribe([this](CharacterBehaviour*) {
        Guarded("AddImmortalPower", [&] { AddImmortalPower(ImmortalPowerTriggerType::SurvivorDying); });
    }));
    keep(situation->OnTowerUnlocked().Subscribe([this](const auto&) {
        Guarded("AddImmortalPower", [&] { AddImmortalPower(ImmortalPowerTriggerType::TowerUnlocked); });
    }));
    keep(situation->OnExitOpened().Subscribe([this](auto) { Guarded("OnExitOpened", [&] { OnExitOpened(); }); }));
    keep(situation->OnSpawnTreasure().Subscribe([this](auto) { Guarded("OnSpawnTreasure", [&] { OnSpawnTreasure(); }); }));
    if (auto* environment = Battle::GameEnvironment::Instance()) {
        keep(environment->OnSpawnItem().Subscribe([this](const Battle::GameEnvironment::SpawnItemRequest& request) {
            Guarded("OnSpawnItem", [&] {
                // The environment is a shared instance, so a spawn request is served only when its
                // invoker belongs to the same context as this server's session. A request without
                // an invoker is dropped.
                if (!IsSameContext(request.invoker)) return;
                StartGuarded("OnSpawnItem",
                             OnSpawnItem(request.itemMasterData, request.position, request.useCount, request.maxUseCount));
            });
        }));
        keep(environment->OnSpawnDynamicObstacle().Subscribe(
            [this](const Battle::GameEnvironment::SpawnDynamicObstacleRequest& request) {
                // Guarded covers the check and the making of the task, StartGuarded whatever the
                // task throws later.
                Guarded("OnSpawnObstacle", [&] {
                    if (!IsSameContext(request.invoker)) return;
                    StartGuarded("OnSpawnObstacle",
                                 OnSpawnObstacle(request.obstacleTemplate, request.position, request.rotation, request.lifetime));
                });
            }));
    }
    // The same keep function is passed on, so the world's rules end together with the ones above.
    SubscribeWorld(keep);
    Debug::Log("OrvikGameLogicServer Started");
    co_return;
}

// Connects heals and effects over time. The environment is looked up once, at the start, so
// without one at that moment none of these rules are connected.
void OrvikGameLogicServer::SubscribeWorld(const std::function<void(DisposablePtr)>& keep) {
    auto* environment = Battle::GameEnvironment::Instance();
    if (!environment) return;
    keep(environment->OnHealSkillEffectApplierSpawned().Subscribe(
        [this](Battle::HealSkillEffectApplier* applier) { Guarded("OnHealStart", [&] { OnHealStart(applier); }); }));
    // The applier's despawn is the moment the heal is paid out; its spawn only announces that
    // healing began.
    keep(environment->OnHealSkillEffectApplierDespawned().Subscribe(
        [this](Battle::HealSkillEffectApplier* applier) { Guarded("OnHealApply", [&] { OnHealApply(applier); }); }));
    keep(environment->OnHealOverTime().Subscribe([this](const Battle::GameEnvironment::OverTimeRequest& request) {
        Guarded("OnHealOverTime", [&] {
            if (request.target) request.target->RecoverDamage(request.amount);
        });
    }));
    // The requested amount goes straight to the target. There is no attacker here, so none of
    // OnAttack's checks or caps apply.
    keep(environment->OnDamageOverTime().Subscribe([this](const Battle::GameEnvironment::OverTimeRequest& request) {
        Guarded("OnDamageOverTime", [&] {
            if (request.target) request.target->TakeActualDamage(request.amount);
        });
    }));
}

// Connects everything one character can trigger. OnStart must have run before, because some
// subscriptions are tied to Server. An object of another type, or one without a behaviour, is
// ignored altogether.
void OrvikGameLogicServer::OnCharacterAdd(AbstractNetworkCharacter* networkCharacter) {
    auto* character = dynamic_cast<NetworkCharacter*>(networkCharacter);
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour) return;
    // Tracking starts before the attack event is subscribed, so the witness already knows the
    // attacker when its first hit is judged.
    attackWitness_.Track(behaviour);
    // Hit effects are shown only within an attack seen here, like the hits themselves.
    character->hitEffectWitness = [this, alive = alive_, attacker = Platform::Core::Ref<CharacterBehaviour>(behaviour)](
                                      Battle::IDamageReceiver* receiver, const Platform::Math::Vector3& point) {
        if (!*alive || !attacker) return false;
        if (attackWitness_.Reaches(attacker.get(), receiver, point)) return true;
        // A skill attack's effects are shown once one of its hits told the weapon's reach.
        const auto reach = skillWeaponReaches_.find(attacker->SkillAttackWeaponMasterId);
        return reach != skillWeaponReaches_.end() &&
               attackWitness_.SkillAttackReaches(attacker.get(), receiver, point, reach->second);
    };
    // Ends with the character's object or with the module.
    auto keep = [this, character](DisposablePtr subscription) {
        // The handlers capture raw pointers, so a subscription made through this function must not
        // outlive the character's object.
        AddTo(subscription, character);
        CompositeDisposable.Add(std::move(subscription));
    };
    keep(character->OnContextualAction().Subscribe(
        [this, character](auto) { Guarded("OnContextualAction", [&] { OnContextualAction(character); }); }));
    keep(character->OnActiveSkillAction().Subscribe(
        [this, character](auto) { Guarded("OnActiveSkillAction", [&] { OnActiveSkillAction(character); }); }));
    keep(character->OnDyingSkillAction().Subscribe(
        [this, character](auto) { Guarded("OnDyingSkillAction", [&] { OnDyingSkillAction(character); }); }));
    // The event's tuple holds the target, the proposed damage and the fatal flag, in the order
    // OnAttack takes them.
    keep(character->OnAttack().Subscribe([this, character](const NetworkCharacter::AttackEvent& attack) {
        Guarded("OnAttack", [&] {
            StartGuarded("OnAttack", OnAttack(character, std::get<0>(attack), std::get<1>(attack), std::get<2>(attack)));
        });
    }));
    keep(character->OnDropItem().Subscribe([this, character](const std::string& itemId) {
        Guarded("OnDropItem", [&] { OnDropItem(character, itemId); });
    }));
    // 6-11: possession and transformations.
    keep(character->OnRequestPossession().Subscribe([this, character](CharacterBehaviour* target) {
        Guarded("OnRequestPossession", [&] { StartGuarded("OnRequestPossession", OnRequestPossession(character, target)); });
    }));
    keep(character->OnReleasePossession().Subscribe(
        [this, character](auto) { Guarded("OnReleasePossession", [&] { OnRequestReleasePossession(character); }); }));
    keep(character->OnRequestImmortalTransform().Subscribe(
        [this, character](auto) { Guarded("OnRequestImmortalTransform", [&] { OnRequestImmortalTransform(character); }); }));
    keep(character->OnRequestReleaseImmortalTransform().Subscribe([this, character](auto) {
        Guarded("OnRequestReleaseImmortalTransform", [&] { OnRequestReleaseImmortalTransform(character); });
    }));
    keep(character->OnRequestMimicTransform().Subscribe(
        [this, character](auto) { Guarded("OnRequestMimicTransform", [&] { OnRequestMimicTransform(character); }); }));
    keep(character->OnRequestReleaseMimicTransform().Subscribe(
        [this, character](auto) { Guarded("OnReleasePossession", [&] { OnRequestReleaseMimicTransform(character); }); }));
    keep(character->OnRequestOffensive().Subscribe(
        [this, character](auto) { Guarded("OnRequestOffensive", [&] { OnRequestOffensive(character); }); }));
    // Sensing lasts as long as the module, even past the character's object.
    CompositeDisposable.Add(character->OnInvokeSensing().Subscribe(
        [this, character](auto) { Guarded("OnInvokeSensing", [&] { OnInvokeSensing(character); }); }));
    // The spawn requests end with the server object, or with the module.
    auto keepWithServer = [this](DisposablePtr subscription) {
        AddTo(subscription, Server);
        CompositeDisposable.Add(std::move(subscription));
    };
    keepWithServer(character->OnSpawnEffectVolume().Subscribe(
        [this, character](const NetworkCharacter::SpawnEffectVolumeEvent& request) {
            Guarded("OnSpawnEffectVolume", [&] {
                StartGuarded("OnSpawnEffectVolume", OnSpawnEffectVolume(std::get<0>(request), character,
                                                                        std::get<1>(request), std::get<2>(request)));
            });
        }));
    keepWithServer(character->OnSpawnMob().Subscribe([this, behaviour](const NetworkCharacter::SpawnMobEvent& request) {
        Guarded("OnSpawnMob", [&] {
            StartGuarded("OnSpawnMob", OnSpawnMob(behaviour, std::get<0>(request), std::get<1>(request), std::get<2>(request)));
        });
    }));
    keepWithServer(character->OnSpawnDynamicObstacle().Subscribe(
        [this, behaviour](const NetworkCharacter::SpawnDynamicObstacleEvent& request) {
            Guarded("OnSpawnDynamicObstacle", [&] {
                StartGuarded("OnSpawnDynamicObstacle", OnSpawnDynamicObstacle(behaviour, std::get<0>(request),
                                                                              std::get<1>(request), std::get<2>(request)));
            });
        }));
    keep(behaviour->OnHarmed().Subscribe(
        [this, character](Battle::Harmful* harmful) { Guarded("OnHarmed", [&] { OnHarmed(character, harmful); }); }));
    // The last HP seen, to tell a rise from below 1.
    auto lastHp = std::make_shared<std::int32_t>(behaviour->ActualHp());
    // The last value is kept behind a shared pointer so that every copy of the handler sees the
    // same one. Going from 30 to 0 leaves the downing to OnHpChanged; going from 0 to 30 hands a
    // survivor to the observer again, and OnHpChanged then returns at once.
    keep(behaviour->OnActualHpChanged().Subscribe([this, character, behaviour, lastHp](std::int32_t hp) {
        // The new value is stored before any rule runs, so if a rule changes the HP again and this
        // handler is entered a second time, it compares against the value just seen.
        const auto previous = std::exchange(*lastHp, hp);
        Guarded("OnHpChanged", [&] {
            // A survivor raised from down is handed over again, so its old dying timer stops.
            if (previous < 1 && hp >= 1 && behaviour->IsSurvivor() && DyingCharacterObserver)
                DyingCharacterObserver->Observe(behaviour);
            OnHpChanged(character);
        });
    }));
    keep(behaviour->OnOutOfPlayField().Subscribe(
        [this, behaviour](auto) { Guarded("OnOutOfPlayField", [&] { OnOutOfPlayField(behaviour); }); }));
    // Subscribed before StartSkill at the end of this method, so that a skill firing right at its
    // start is still passed on to the network side.
    if (auto* skills = behaviour->Skill())
        keep(skills->OnInvokeSkill().Subscribe([this, character](const std::string& skillId) {
            Guarded("OnInvokeSkill", [&] { OnInvokeSkill(character, skillId); });
        }));
    keep(behaviour->OnExit().Subscribe([this, character, behaviour](auto) {
        Guarded("OnEscape", [&] {
            auto* situation = Situation();
            // Reaching the exit counts only for a character in its Default state and only once the
            // exit is open. A downed or healing character standing there does not escape.
            if (StateOf(behaviour) != CharacterStateType::Default || !situation || !situation->ExitOpened()) return;
            OnEscape(character);
        });
    }));
    // Only Dead removes a character. Dying leaves it in the match, since a downed survivor can
    // still be raised.
    keep(behaviour->OnStateChanged().Subscribe([this, character](CharacterStateType state) {
        if (state != CharacterStateType::Dead) return;
        Guarded("RemoveCharacter", [&] { RemoveCharacter(character); });
    }));
    keep(behaviour->OnReloadWeapon().Subscribe(
        [this, character](auto) { Guarded("OnReloadWeapon", [&] { OnReloadWeapon(character); }); }));
    // The position is read when the event arrives, so the treasure lands where the character is at
    // that moment.
    keep(behaviour->OnDropTreasure().Subscribe([this, behaviour](auto) {
        Guarded("OnDropTreasure", [&] { OnDropTreasure(behaviour->transform()->position()); });
    }));
    // Only characters with a possession timer get the time-out rule.
    if (auto* timer = behaviour->PossessionTimer())
        keep(timer->OnFinished().Subscribe(
            [this, character](auto) { Guarded("OnPossessionTimeOut", [&] { OnPossessionTimeOut(character); }); }));
    // The character's skills fire on the host from here on.
    if (auto* skills = behaviour->Skill()) skills->StartSkill();
}

// The flag is cleared first, so a waiting OnAttack stops when it resumes; then the characters'
// rules, the match rules and the dying observer are ended.
void OrvikGameLogicServer::Dispose() {
    *alive_ = false;
    CompositeDisposable.Dispose();
    moduleSubscriptions_.Dispose();
    if (DyingCharacterObserver) DyingCharacterObserver->Dispose();
}

// ---- game flow --------------------------------------------------------------------------------

void OrvikGameLogicServer::UpdateSituation(Battle::GameState state) {
    // Of all the state changes only GameSet is handled, and the result is taken from the situation
    // itself.
    if (state != Battle::GameState::GameSet) return;
    if (auto* situation = Situation()) GameSet(situation->BattleResult());
}

// A tutorial ends in its own way, and the battle result passed in is not used for it.
void OrvikGameLogicServer::GameSet(SharedModels::BattleResult battleResult) {
    auto* situation = Situation();
    if (!situation) return;
    if (Server && Server->IsTutorial)
        situation->TutorialFinished();
    else
        situation->GameSet(battleResult);
}

// The character leaves the server's records before its network object is despawned, so that the
// server does not go on holding an object that is about to vanish. Without a runner or a network
// object only the first step happens.
void OrvikGameLogicServer::RemoveCharacter(NetworkCharacter* character) {
    if (!character || !Server) return;
    Server->RemoveCharacter(character);
    if (auto* runner = Runner(); runner && character->Object()) runner->Despawn(character->Object());
}

// The amount depends on the trigger type and comes from the game settings. With no killer present
// the trigger is dropped, not stored for later.
void OrvikGameLogicServer::AddImmortalPower(ImmortalPowerTriggerType triggerType) {
    auto* situation = Situation();
    auto* killer = situation ? situation->Killer() : nullptr;
    if (!killer) return;
    killer->AddImmortalPower(GameSetting::ImmortalPower().GetPower(triggerType));
}

// Goes through all the characters the environment knows, not only the players' main ones, because
// any of them may own a skill that reacts to the exit.
void OrvikGameLogicServer::OnExitOpened() {
    auto* environment = Battle::GameEnvironment::Instance();
    if (!environment) return;
    for (auto* character : environment->Characters())
        if (auto* skills = character ? character->Skill() : nullptr) skills->TriggerOnExitOpened();
}

// ---- small rules ------------------------------------------------------------------------------

void OrvikGameLogicServer::OnActiveSkillAction(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (auto* skills = behaviour ? behaviour->Skill() : nullptr) skills->TriggerActiveSkill();
}

void OrvikGameLogicServer::OnDyingSkillAction(NetworkCharacter* character) {
    // The feed message does not depend on the skill: it goes out even when the character has no
    // skills to trigger.
    if (Server) Server->Feed(character, MasterData::FeedMessageType::Guard);
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (auto* skills = behaviour ? behaviour->Skill() : nullptr) skills->TriggerDyingSkill();
}

// The opposite direction of the action handlers above: here a skill has fired, and the networked
// character is told which one.
void OrvikGameLogicServer::OnInvokeSkill(NetworkCharacter* character, const std::string& skillId) {
    if (character) character->InvokeSkill(skillId);
}

void OrvikGameLogicServer::OnRequestOffensive(NetworkCharacter* networkCharacter) {
    auto* behaviour = networkCharacter ? networkCharacter->CharacterBehaviour() : nullptr;
    // A repeated request while the character is already offensive is ignored, so the state is not
    // entered again.
    if (behaviour && !behaviour->IsOffensive) behaviour->SetState(CharacterStateType::Offensive);
}

// The invoker serves only to find the player. Detection, voice and skill all use that player's
// main character, so it makes no difference which of the killer's characters asked. Players who
// are not the killer are turned away.
void OrvikGameLogicServer::OnInvokeSensing(NetworkCharacter* invoker) {
    auto* player = Server ? Server->FindPlayerFromCharacter(invoker) : nullptr;
    if (!player || !player->IsKiller()) return;
    auto* object = player->MainCharacterObject.Get();
    auto* main = object ? object->GetComponent<NetworkCharacter>() : nullptr;
    auto* body = main ? main->CharacterBehaviour() : nullptr;
    if (!body) return;
    Say(body, VoiceId::Sensing, InGameVoiceTarget::SelfAndNotSurvivor);
    for (auto* survivor : Battle::SilhouetteDetector::DetectSurvivorsBySensing(body))
        if (auto* face = NetworkFace(survivor)) face->DetectedBySensing(player);
    // Triggered whether or not a survivor was detected.
    if (auto* skills = body->Skill()) skills->TriggerOnSenseSkill();
}

void OrvikGameLogicServer::OnOutOfPlayField(CharacterBehaviour* characterBehaviour) {
    // Nothing brings such a character back yet: say so and let it play on.
    Debug::LogWarning("OrvikGameLogicServer OnOutOfPlayField: " + BodyName(characterBehaviour) + " left the play field",
                      characterBehaviour);
}

// Does not check the exit or the current state itself; the subscription in OnCharacterAdd does
// that before calling.
void OrvikGameLogicServer::OnEscape(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour) return;
    Say(behaviour, VoiceId::Escaped, InGameVoiceTarget::Self);
    behaviour->SetState(CharacterStateType::Escaped);
}

// Only a notice between the two networked sides; no HP moves until OnHealApply. If either side is
// not networked, nobody is told.
void OrvikGameLogicServer::OnHealStart(Battle::HealSkillEffectApplier* applier) {
    if (!applier) return;
    auto* owner = NetworkFace(applier->Owner);
    auto* target = NetworkFace(applier->Target);
    if (owner && target) owner->NotifyStartHealing(target);
}

void OrvikGameLogicServer::OnHealApply(Battle::HealSkillEffectApplier* applier) {
    if (!applier) return;
    CharacterBehaviour* owner = applier->Owner;
    CharacterBehaviour* target = applier->Target;
    // The target may have gone down or escaped while the heal was running, and then the heal is
    // lost.
    if (target && !target->IsDeadOrDying() && !target->IsEscaped()) target->RecoverDamage(applier->HealAmount);
    const auto ownerState = StateOf(owner);
    // The owner returns to Default only if it is still healing. Otherwise an owner that was downed
    // in the meantime would be put back on its feet by the end of its own heal.
    if (owner && (ownerState == CharacterStateType::Healing || ownerState == CharacterStateType::SelfHealing))
        owner->SetState(CharacterStateType::Default);
}

bool OrvikGameLogicServer::IsSameContext(const CharacterBehaviour* requester) const {
    if (!requester) return false;
    auto* session = Server ? Server->NetworkSession() : nullptr;
    return requester->AreSameContext(session ? session->gameObject() : nullptr);
}

// ---- attacks, HP and downing -----------------------------------------------------------------

std::int32_t OrvikGameLogicServer::MaxAttackDamage(CharacterBehaviour& attacker, const Battle::IDamageReceiver& target,
                                                   const MasterData::WeaponMasterData* skillAttackWeapon) const {
    // A receiver that is no character counts as breakable and is measured by the weapons' separate
    // damage value for breakables.
    const bool breakable = target.AsCharacter() == nullptr;
    std::int32_t largest = 0;
    auto consider = [&](const MasterData::WeaponMasterData* weapon) {
        if (weapon) largest = std::max(largest, breakable ? weapon->DamageToBreakable() : weapon->Damage());
    };
    consider(attacker.CurrentWeapon.get());
    // The default weapon counts beside the current one, so the cap does not depend on which of the
    // two dealt the hit. Only an InGameWeaponItem carries a weapon record; another kind of item
    // adds nothing.
    if (auto* item = dynamic_cast<const Battle::InGameWeaponItem*>(attacker.DefaultWeapon.get())) consider(item->MasterData().get());
    consider(skillAttackWeapon);
    // With weapons of 30 and 25 and a scale of 1.25 the cap is 37.5, which the conversion cuts to
    // 37. Clamping comes before the cast, because converting a double outside the range of the
    // integer is undefined. With no weapon at all the cap is 0.
    const double scaled = static_cast<double>(largest) * attacker.AttackDamageParameterCorrection().Scale();
    return static_cast<std::int32_t>(std::clamp(scaled, 0.0, 2147483647.0));
}

// Judges one proposed hit. The target must be an object of this server, the attacker must be
// allowed to attack it, and the witness must have seen a fitting attack; only then is the damage
// capped and dealt. The defeat voice, the notice to the target and the skill triggers follow, and
// only for networked characters.
Platform::Async::Task<> OrvikGameLogicServer::OnAttack(NetworkCharacter* character, Battle::IDamageReceiver* target,
                                                       std::int32_t damage, bool fatal) {
    auto* attacker = character ? character->CharacterBehaviour() : nullptr;
    if (!attacker || !target || !Server) co_return;
    std::shared_ptr<const MasterData::WeaponMasterData> skillAttackWeapon;
    // The id names the last skill attack's weapon and stays after it: it counts only while the
    // host's copy is in that attack (or its grace), else any later hit could deal the skill
    // weapon's damage.
    if (!attacker->SkillAttackWeaponMasterId.empty() && weaponLookup && attackWitness_.InSkillAttack(attacker)) {
        // Both are taken before the wait: the shared flag stays readable even if the module is
        // destroyed meanwhile, and the reference tells whether the attacker's object still exists.
        const auto alive = alive_;
        const Platform::Core::Ref<NetworkCharacter> attackerRef(character);
        skillAttackWeapon = co_await weaponLookup(attacker->SkillAttackWeaponMasterId);
        // The lookup may outlast the module or the attacker.
        if (!*alive || !attackerRef) co_return;
    }
    // The skill's weapon is only on the steering peer, so its reach comes from its record.
    float skillReach = 0.0f;
    // Asked again because the skill attack may have closed during the lookup; in that case no
    // reach is read.
    if (skillAttackWeapon && attackWitness_.InSkillAttack(attacker)) {
        auto known = skillWeaponReaches_.find(skillAttackWeapon->Id());
        // The model is read once per weapon id, and the answer is kept for later hits and for the
        // hit effect check. Without a reader the reach is 0.
        if (known == skillWeaponReaches_.end())
            known = skillWeaponReaches_.emplace(skillAttackWeapon->Id(), skillWeaponReach ? skillWeaponReach(*skillAttackWeapon) : 0.0f).first;
        skillReach = known->second;
    }
    auto* receiverObject = target->DamageReceiverObject();
    auto* targetCharacter = target->AsCharacter();
    // The ownership test needs a component: the character itself, or else the transform of the
    // object that receives the damage. It stays null when the target offers neither.
    const Platform::Core::Component* receiverComponent = targetCharacter
        ? static_cast<const Platform::Core::Component*>(targetCharacter)
        : (receiverObject ? static_cast<const Platform::Core::Component*>(receiverObject->transform()) : nullptr);
    if (!Server->IsServerObject(receiverComponent)) co_return;
    if (!attacker->CanAttack(target)) co_return;
    // Weapon hits need an attack seen here; a skill's attack, the host's copy in it and in reach.
    if (!attackWitness_.Allows(attacker, target) &&
        !(skillAttackWeapon && attackWitness_.AllowsSkillAttack(attacker, target, skillReach))) {
        Debug::LogWarning("AttackLog//Refused:" + BodyName(attacker) + " has no open attack for this target");
        co_return;
    }

    // The client only proposes the damage: it never exceeds what the attacker's weapons deal.
    const auto allowed = std::min(damage, MaxAttackDamage(*attacker, *target, skillAttackWeapon.get()));
    // A proposal of 80 against a cap of 60 deals 60, and a proposal of -5 deals 0, so a hit can
    // never heal its target. The log shows the proposal as aD and the value returned here as rD.
    const auto applied = target->TakeActualDamage(std::max(allowed, 0));
    auto* targetFace = NetworkFace(targetCharacter);
    // For breakables and other receivers without a networked character the hit ends with the
    // damage.
    if (!targetFace) {
        Debug::Log("AttackLog//From:" + BodyName(attacker) + "=>aD:" + std::to_string(damage) +
                   " /To:NotNetworkCharacter=>rD:" + std::to_string(applied) + "=>hp:" + std::to_string(target->ActualHp()));
        co_return;
    }
    Debug::Log("AttackLog//From:" + BodyName(attacker) + "=>aD:" + std::to_string(damage) + " /To:" +
               BodyName(targetCharacter) + "=>rD:" + std::to_string(applied) + "=>hp:" + std::to_string(target->ActualHp()));
    // Checked straight after the damage and before the skill triggers, so HP changed by those
    // skills plays no part in it.
    if (targetCharacter->ActualHp() < 1) DefeatLine(character, targetCharacter);
    targetFace->Attacked(character);
    // The target's skills react before the attacker's. The fatal flag goes only to the attacker's
    // side.
    if (auto* skills = targetCharacter->Skill()) skills->TriggerOnReceiveAttackSkill(attacker);
    if (auto* skills = attacker->Skill()) skills->TriggerOnHitAttackSkill(targetCharacter, fatal);
}

// Chooses who comments on a defeat. A survivor speaks only when no other threat is left nearby;
// for the forms the killer fights through, the killer speaks.
void OrvikGameLogicServer::DefeatLine(NetworkCharacter* attackerFace, CharacterBehaviour* target) {
    auto* attacker = attackerFace->CharacterBehaviour();
    auto* environment = Battle::GameEnvironment::Instance();
    if (!attacker || !environment) return;
    if (attacker->IsSurvivor()) {
        // The search radius is the attacker's own viewing distance, or 0 without a field of view.
        const float range = attacker->EyeFov() ? attacker->EyeFov()->maxDistance : 0.0f;
        for (auto* other : environment->FindCharacters(attacker, range)) {
            // The target just defeated must not count as a remaining threat, nor may anyone
            // already down.
            if (!other || other == target || other->IsDeadOrDying() || !attacker->IsEnemy(*other)) continue;
            auto* brain = other->Brain();
            // An ordinary mob counts as a threat only while it is possessed or its brain is
            // approaching this very attacker, so an idle mob nearby does not silence the line.
            const bool threat = (other->IsMob() && (other->IsPossessed() || (brain && brain->ApproachingCandidate() == attacker))) ||
                                other->IsImmortalKiller() || other->IsMimicSurvivor();
            if (threat) return;
        }
        Say(attacker, VoiceId::DestroyEnemy, InGameVoiceTarget::SelfAndNotSurvivor);
        return;
    }
    // The voice comes from the killer character, not from the mob or transformed body that struck
    // the blow.
    if (attacker->IsMimicSurvivor() || attacker->IsImmortalKiller() || (attacker->IsMob() && attacker->IsPossessed()))
        Say(environment->Killer(), VoiceId::DestroyEnemy, InGameVoiceTarget::All);
}

void OrvikGameLogicServer::OnHarmed(NetworkCharacter* character, Battle::Harmful* harmful) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour || !harmful) return;
    // There is no attacker to name, so null is passed. The damage is the harmful object's own
    // value, without a weapon cap.
    character->Harmed(nullptr);
    behaviour->TakeActualDamage(harmful->damage);
}

// Acts only when HP is below 1, and the role then decides what that means. The killer has no
// downed state here, so nothing happens to it.
void OrvikGameLogicServer::OnHpChanged(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour || behaviour->ActualHp() >= 1) return;
    switch (behaviour->CharacterRole) {
        case InGameCharacterRole::Killer:
            return;
        case InGameCharacterRole::Survivor: {
            // Puts the survivor under the observer's watch as it goes down. The HP handler in
            // OnCharacterAdd hands it over again when it is raised.
            if (DyingCharacterObserver) DyingCharacterObserver->Observe(behaviour);
            behaviour->SetState(CharacterStateType::Dying);
            behaviour->SetTreasure(false);
            Say(behaviour, VoiceId::Dying, InGameVoiceTarget::All);
            // Each standing survivor among the main characters comments for its own player only;
            // the downed one and those already down stay silent.
            for (auto* other : MainCharacters()) {
                auto* ally = other ? other->CharacterBehaviour() : nullptr;
                if (!ally || ally == behaviour || !ally->IsSurvivor() || ally->IsDeadOrDying()) continue;
                Say(ally, VoiceId::FoundDyingAlly, InGameVoiceTarget::Self);
            }
            return;
        }
        case InGameCharacterRole::Mob:
            ExitMob(character);
            return;
        case InGameCharacterRole::ImmortalKiller:
            StartGuarded("StunImmortalKiller", StunImmortalKiller(behaviour));
            return;
        // A mimic is not downed: losing its HP ends the transformation through the release of the
        // possession.
        case InGameCharacterRole::MimicSurvivor:
            OnReleasePossession(character);
            return;
    }
    // Every case above returns, so only a role without a rule gets here. Guarded catches the
    // exception and logs the role's number.
    throw std::out_of_range("OnHpChanged: no rule for role " + std::to_string(static_cast<int>(behaviour->CharacterRole)));
}

// Takes a mob out of action, either because its HP ran out or because the possession timed out. A
// possession still held is released first, and then the mob goes down like a survivor, under the
// dying observer.
void OrvikGameLogicServer::ExitMob(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour) return;
    // A mob already released (one that despawns on release stays possessed until it goes) is
    // only brought down again.
    if (behaviour->IsPossessed() && Server && Server->FindPlayerFromCharacter(character)) {
        OnReleasePossession(character);
        AddImmortalPower(ImmortalPowerTriggerType::PossessionCanceled);
    }
    if (DyingCharacterObserver) DyingCharacterObserver->Observe(behaviour);
    behaviour->SetState(CharacterStateType::Dying);
}

// The raw pointer is used only before the wait; afterwards everything goes through the reference,
// which can tell that the object is gone.
Platform::Async::Task<> OrvikGameLogicServer::StunImmortalKiller(CharacterBehaviour* characterBehaviour) {
    if (!characterBehaviour) co_return;
    const Platform::Core::Ref<CharacterBehaviour> behaviour(characterBehaviour);
    auto* face = NetworkFace(characterBehaviour);
    auto* player = Server && face ? Server->FindPlayerFromCharacter(face) : nullptr;
    if (player && player->IsKiller()) {
        auto* object = player->MainCharacterObject.Get();
        auto* main = object ? object->GetComponent<NetworkCharacter>() : nullptr;
        // The voice belongs to the killer's main character, not to the stunned form. Any step of
        // the lookup may fail, since Say accepts null.
        Say(main ? main->CharacterBehaviour() : nullptr, VoiceId::Stun, InGameVoiceTarget::All);
    }
    characterBehaviour->SetState(CharacterStateType::Stun);
    // Read once, so the session's notice and the wait below use the same duration.
    const float stunTime = characterBehaviour->StunTime;
    if (auto* hub = BattleSession::Instance()) hub->StunImmortalKiller(stunTime);
    co_await Platform::Async::Delay(stunTime);
    // A character gone during the stun has nothing left to recover.
    if (!behaviour) co_return;
    // HP is filled before the state returns to Default, so the character does not act again with
    // HP below 1. The HP event this causes ends early in OnHpChanged, because the value is 1 or
    // more.
    behaviour->RecoverDamage(behaviour->MaxHp());
    behaviour->SetState(CharacterStateType::Default);
}

// Each event deals the amount set by the stage's rule, and only to survivors still standing.
// Without a rule nothing is dealt.
void OrvikGameLogicServer::OnTimeUpDamage() {
    auto* situation = Situation();
    auto rule = situation ? situation->Rule() : nullptr;
    if (!rule) return;
    for (auto* character : MainCharacters()) {
        auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
        if (!behaviour || !behaviour->IsSurvivor() || behaviour->IsDeadOrDying()) continue;
        behaviour->TakeTimeUpDamage(rule->TimeUpDamage());
    }
}

void OrvikGameLogicServer::OnPossessionTimeOut(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour) return;
    // Running out of time is treated like running out of HP. If the resulting HP event has already
    // led a mob through ExitMob, the call below relies on the player check there to avoid a second
    // release and a second gain of immortal power.
    behaviour->SetActualHp(0);
    ExitMob(character);
}

}  // namespace Orvik::Network
