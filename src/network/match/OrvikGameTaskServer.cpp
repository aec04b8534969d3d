/*
 * Turns characters' and auto unlockers' start and end events into work for three host tasks, and
 * the tasks' reports into game effects. FixedUpdate moves the tasks on; what they report comes
 * back through the subscriptions made in OnStart and leads to feeds, voices, item spawns and
 * recovery. Ended unlockings and completed heals are published again as this module's own events,
 * with the player they belong to. OnStart must have run before character events arrive, because
 * their handlers use the Server pointer it sets.
 */
#include "src/network/match/OrvikGameTaskServer.h"

#include <exception>
#include <functional>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/IUnlocker.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/NetworkInventory.h"
#include "platform/core/Transform.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/world/HealingInfo.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/InGameServerHealingTask.h"
#include "src/battle/world/InGameServerUnboxTask.h"
#include "src/battle/world/InGameServerUnlockTask.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/sound/InGameVoiceTarget.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Network {

namespace {

using Platform::Reactive::AddTo;
using FeedType = MasterData::FeedMessageType;

// A handler that fails is logged here; the task or character that published goes on.
template <class T>
std::function<void(const T&)> TaskGuarded(std::function<void(const T&)> handler) {
    // The wrapper owns the handler, so it can outlive the call that made it. The second catch
    // takes what is not a std::exception, so nothing thrown by the handler reaches the publisher.
    return [handler = std::move(handler)](const T& value) {
        try {
            handler(value);
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogException(e);
        } catch (...) {
            Platform::Core::Debug::LogException(std::current_exception());
        }
    };
}

// Null for a null behaviour and for one whose object has no network character, so callers need no
// test of their own before asking.
Battle::NetworkCharacter* TaskNetworkCharacterOf(const Battle::CharacterBehaviour* behaviour) {
    return behaviour ? behaviour->GetComponent<Battle::NetworkCharacter>() : nullptr;
}

void TaskRequestVoice(Battle::NetworkCharacter* character, Sound::VoiceId voice, Sound::InGameVoiceTarget listener) {
    if (auto* controller = character ? character->VoiceController() : nullptr) controller->Request(voice, listener, 0.0f, false);
}

}  // namespace

// The tasks exist from construction on, so OnStart can subscribe to them and the accessors can
// dereference them without a null test.
OrvikGameTaskServer::OrvikGameTaskServer()
    : unlockTask(std::make_unique<Battle::InGameServerUnlockTask>()),
      unboxTask(std::make_unique<Battle::InGameServerUnboxTask>()),
      healingTask(std::make_unique<Battle::InGameServerHealingTask>()) {}

// Defined here because the header only forward-declares the task types, and unique_ptr needs the
// complete type to delete its object.
OrvikGameTaskServer::~OrvikGameTaskServer() = default;

// Null until OnStart has found the game server, and still null if the server has none; callers
// must test it.
Battle::InGameSituation* OrvikGameTaskServer::Situation() const { return GameServer ? GameServer->Situation() : nullptr; }

Platform::Async::Task<> OrvikGameTaskServer::OnStart(OrvikServer& server) {
    Server = &server;
    GameServer = server.GetServerComponent<Network::OrvikGameServer>().get();
    auto* situation = Situation();
    // Gives the clients the starting number of towers; OnUnlocked sends the new number after each
    // unlocking.
    if (auto* session = server.NetworkSession(); session && situation) session->NotifyTowersSum(situation->RemainedTowerCountToUnlock());

    AddTo(unlockTask->OnUnlocked().Subscribe(TaskGuarded<Battle::InGameServerUnlockTask::UnlockedEvent>(
              [this](const auto& unlocked) { OnUnlocked(unlocked.unlocker, unlocked.lockDevice); })),
          &server);
    AddTo(unlockTask->OnHalfUnlocked().Subscribe(
              TaskGuarded<Battle::IUnlocker*>([this](Battle::IUnlocker* unlocker) { OnHalfUnlocked(unlocker); })),
          &server);
    AddTo(unboxTask->OnUnboxed().Subscribe(
              TaskGuarded<Battle::ItemBoxBehaviour*>([this](Battle::ItemBoxBehaviour* box) { OnUnboxed(box); })),
          &server);
    AddTo(healingTask->OnHealing().Subscribe(TaskGuarded<Battle::HealingInfo>(
              [this](const Battle::HealingInfo& info) { OnHealCompleted(info.From, info.Target); })),
          &server);
    if (auto* environment = Battle::GameEnvironment::Instance()) {
        AddTo(environment->OnAutoUnlockerSpawned().Subscribe(TaskGuarded<Battle::AutoUnlocker*>([this](Battle::AutoUnlocker* autoUnlocker) {
                  if (!autoUnlocker) return;
                  // The player is looked up now, while the owner can still be found, and stored
                  // under the unlocker's instance id before its work starts.
                  auto* owner = TaskNetworkCharacterOf(autoUnlocker->Owner());
                  // The share is its owner's player's even when the owner's character is gone by its end.
                  autoUnlockerPlayers[autoUnlocker->GetInstanceID()] = Server->FindPlayerFromCharacter(owner);
                  Server->Feed(owner, FeedType::StartUnlock);
                  unlockTask->Start(autoUnlocker);
              })),
              &server);
        AddTo(environment->OnAutoUnlockerDespawned().Subscribe(TaskGuarded<Battle::AutoUnlocker*>([this](Battle::AutoUnlocker* autoUnlocker) {
                  if (!autoUnlocker) return;
                  auto* terminal = autoUnlocker->Target();
                  NetworkPlayer* player = nullptr;
                  // The player stored at the start is preferred. If that player has left, the Ref
                  // gives null and the share is published without one. The entry is erased so that
                  // the map holds working unlockers only.
                  if (auto it = autoUnlockerPlayers.find(autoUnlocker->GetInstanceID()); it != autoUnlockerPlayers.end()) {
                      player = it->second.get();
                      autoUnlockerPlayers.erase(it);
                  } else {
                      // No stored start for this unlocker, so the player is sought through its
                      // present owner.
                      player = Server->FindPlayerFromCharacter(TaskNetworkCharacterOf(autoUnlocker->Owner()));
                  }
                  const float amount = unlockTask->End(autoUnlocker);
                  auto* device = terminal ? terminal->LockDevice() : nullptr;
                  // For example, an auto unlocker that contributed 40 percent to a device still
                  // locked publishes its owner's player, 40 and false, even if the owner's
                  // character is already gone. With no terminal or no device the last value is
                  // false.
                  onEndUnlocking.OnNext(EndUnlocking{player, amount, device && device->Unlocked()});
              })),
              &server);
    } else {
        Platform::Core::Debug::LogWarning("The task module started without a game environment: no auto unlockers");
    }
    co_return;
}

void OrvikGameTaskServer::FixedUpdate() {
    unlockTask->Update();
    unboxTask->Update();
    healingTask->Update();
}

// Characters of another type, characters without a behaviour, and characters arriving after
// Dispose are ignored. A character that is added gets its six subscriptions here.
void OrvikGameTaskServer::OnCharacterAdd(AbstractNetworkCharacter* networkCharacter) {
    auto* character = dynamic_cast<Battle::NetworkCharacter*>(networkCharacter);
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour || disposed_) return;
    // Each ends with the character or with this module, whichever goes first.
    auto keep = [this, character](Platform::Reactive::DisposablePtr subscription) {
        AddTo(subscription, character);
        CompositeDisposable.Add(subscription);
    };
    // The device in the event is not used: the behaviour itself is the unlocker handed to Start,
    // and the same pointer must reach End in PublishEndUnlocking for the two to match.
    keep(behaviour->OnStartUnlocking().Subscribe(TaskGuarded<Battle::LockDeviceBehaviour*>([this, character, behaviour](auto*) {
        Server->Feed(character, FeedType::StartUnlock);
        unlockTask->Start(behaviour);
    })));
    keep(behaviour->OnEndUnlocking().Subscribe(TaskGuarded<Battle::LockDeviceBehaviour*>(
        [this, character, behaviour](Battle::LockDeviceBehaviour* device) { PublishEndUnlocking(character, behaviour, device); })));
    keep(behaviour->OnStartUnboxing().Subscribe(
        TaskGuarded<Battle::ItemBoxBehaviour*>([this, behaviour](auto*) { unboxTask->Start(behaviour); })));
    // The event's bool makes no difference here; End is called for either value.
    keep(behaviour->OnEndUnboxing().Subscribe(TaskGuarded<bool>([this, behaviour](bool) { unboxTask->End(behaviour); })));
    keep(behaviour->OnStartHealing().Subscribe(TaskGuarded<Battle::CharacterBehaviour*>(
        [this, behaviour](Battle::CharacterBehaviour* target) { healingTask->Start(behaviour, target); })));
    // A heal is started with healer and target but ended by the target alone, so the healer is not
    // needed here.
    keep(behaviour->OnEndHealing().Subscribe(
        TaskGuarded<Battle::CharacterBehaviour*>([this](Battle::CharacterBehaviour* target) { healingTask->End(target); })));
}

// Nothing to undo: the subscriptions made in OnCharacterAdd are tied to the character and end with
// it.
void OrvikGameTaskServer::OnCharacterRemove(AbstractNetworkCharacter*) {}

void OrvikGameTaskServer::Dispose() {
    if (disposed_) return;
    // Set before the subscriptions are released, so a second or nested call returns at once and
    // OnCharacterAdd takes no more characters.
    disposed_ = true;
    CompositeDisposable.Dispose();
}

void OrvikGameTaskServer::PublishEndUnlocking(Battle::NetworkCharacter* character, Battle::IUnlocker* unlocker,
                                              Battle::LockDeviceBehaviour* device) {
    auto* player = Server->FindPlayerFromCharacter(character);
    // End both stops the work and returns the contributed share, so it is called even when no
    // player was found. If a character adds 25 percent and the device is open by then, the event
    // carries its player, 25 and true; a null device gives false.
    float amount = unlockTask->End(unlocker);
    onEndUnlocking.OnNext(EndUnlocking{player, amount, device && device->Unlocked()});
}

void OrvikGameTaskServer::OnUnlocked(Battle::IUnlocker* unlocker, Battle::LockDeviceBehaviour* device) {
    auto* situation = Situation();
    Platform::Core::Debug::Log("UnlockLog//" + std::string(device ? device->gameObject()->name() : "a tower") + " unlocked, " +
                               std::to_string(situation ? situation->RemainedTowerCountToUnlock() : 0) + " to go");
    // The situation is told before the count is read for the clients, so the number they get
    // includes whatever this call changes. The log line above reads the count earlier.
    if (situation) situation->NotifyTowerUnlocked(unlocker, device);
    if (auto* session = Server->NetworkSession(); session && situation)
        session->NotifyTowerUnlocked(situation->RemainedTowerCountToUnlock());
    // The interface does not say who unlocked, so the concrete type decides: a character speaks
    // and is named in the feed, while an auto unlocker only puts its owner's name there.
    if (auto* behaviour = dynamic_cast<Battle::CharacterBehaviour*>(unlocker)) {
        auto* character = TaskNetworkCharacterOf(behaviour);
        TaskRequestVoice(character, Sound::VoiceId::Unlocked, Sound::InGameVoiceTarget::Self);
        Server->Feed(character, FeedType::Unlocked);
    } else if (auto* autoUnlocker = dynamic_cast<Battle::AutoUnlocker*>(unlocker)) {
        Server->Feed(TaskNetworkCharacterOf(autoUnlocker->Owner()), FeedType::Unlocked);
    }
}

// Same choice by concrete type as in OnUnlocked, but with a feed message only.
void OrvikGameTaskServer::OnHalfUnlocked(Battle::IUnlocker* unlocker) {
    if (auto* behaviour = dynamic_cast<Battle::CharacterBehaviour*>(unlocker))
        Server->Feed(TaskNetworkCharacterOf(behaviour), FeedType::HalfUnlocked);
    else if (auto* autoUnlocker = dynamic_cast<Battle::AutoUnlocker*>(unlocker))
        Server->Feed(TaskNetworkCharacterOf(autoUnlocker->Owner()), FeedType::HalfUnlocked);
}

void OrvikGameTaskServer::OnUnboxed(Battle::ItemBoxBehaviour* box) {
    // A box without item data spawns nothing, and neither does one opened while there is no game
    // server.
    if (!box || !GameServer || !box->ItemMaster()) return;
    auto* spawnPoint = box->SpawnPosition();
    auto position = spawnPoint ? spawnPoint->position() : box->transform()->position();
    // The box's use count is passed both as the current and as the maximum count, so a box with 3
    // uses gives an item at 3 of 3. The spawn is not awaited: the handler returns while it is
    // still under way.
    GameServer->SpawnItem(box->ItemMaster()->Id(), position, box->UseCount(), box->UseCount(), false).Forget();
}

void OrvikGameTaskServer::OnHealCompleted(Battle::CharacterBehaviour* from, Battle::CharacterBehaviour* target) {
    if (!from || !target) return;
    auto* healer = TaskNetworkCharacterOf(from);
    auto* healed = TaskNetworkCharacterOf(target);
    // Read before RestoreDying can change it, because the skill trigger and the published event
    // below need the state from before the heal.
    bool targetWasDying = target->IsDying();
    bool medicalKitUsed = false;
    // Reviving a dying target costs no medical kit; the kit is looked at only for a target that is
    // not dying.
    if (targetWasDying) {
        target->RestoreDying();
    } else if (auto* inventory = healer ? healer->Inventory() : nullptr) {
        // The kit must be the item the healer currently holds. The cast gives null for another
        // kind of item, and then nothing is used up or recovered, though the heal is still
        // published with medicalKitUsed false.
        auto kit = std::dynamic_pointer_cast<Battle::InGameMedicalKitItem>(inventory->inventory.Find(from->CurrentItemId()));
        if (kit && kit->UseCount() >= 1) {
            kit->SetUseCount(kit->UseCount() - 1);
            // A kit with 2 uses drops to 1 and stays; one with 1 use drops to 0 and leaves the
            // inventory. The local shared pointer keeps the removed kit alive for the lines below.
            if (kit->UseCount() < 1) inventory->Remove(kit->Id());
            const auto& master = kit->MasterData();
            // Healing oneself and healing another have separate amounts in the master data.
            if (master) target->RecoverDamage(target == from ? master->SelfRecoveryAmount() : master->RecoveryAmount());
            medicalKitUsed = true;
        }
    }
    if (auto* skills = from->Skill()) skills->TriggerOnHeal(targetWasDying);
    // Someone healing themselves stays silent; the two lines belong to a healer and a different
    // target.
    if (from != target) {
        TaskRequestVoice(healer, Sound::VoiceId::Heal, Sound::InGameVoiceTarget::SelfAndSurvivor);
        TaskRequestVoice(healed, Sound::VoiceId::Healed, Sound::InGameVoiceTarget::SelfAndSurvivor);
    }
    target->PlayRecoveryEffect();
    onHeal.OnNext(Heal{Server->FindPlayerFromCharacter(healed), targetWasDying, medicalKitUsed});
    // Last, so the item lookup above still sees the healer as they were during the heal, and
    // subscribers hear of the heal before the healer's state changes.
    from->SetState(Battle::CharacterStateType::Default);
}

}  // namespace Orvik::Network
