/*
 * Counts what each player does in a match by subscribing to events of the characters and the task
 * module and adding to that player's PlayerScoreRecorder. OnStart has to run first, as it stores
 * the server in which recorders are looked up. OnCharacterAdd then sends survivors to rules for
 * their own player and other characters to rules for the killer player. The killer player changes
 * bodies, so most of its rules first check that it is attached to the character that raised the
 * event. onDetectedBySensing links the two sides: survivors report a detection through it and the
 * killer is credited.
 */
#include "src/network/match/OrvikGameScoringServer.h"

#include <exception>
#include <functional>
#include <string>
#include <tuple>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/InGameSituation.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/PlayerScoreRecorder.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/network/match/OrvikGameTaskServer.h"

namespace Orvik::Network {

namespace {

using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;

// A counting rule that fails is logged here; the publisher and its later subscribers go on.
template <class T>
std::function<void(const T&)> ScoringGuarded(std::function<void(const T&)> rule) {
    // Callers name T themselves, because it cannot be deduced from a lambda passed as a
    // std::function.
    return [rule = std::move(rule)](const T& value) {
        try {
            rule(value);
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogException(e);
        } catch (...) {
            Platform::Core::Debug::LogException(std::current_exception());
        }
    };
}

}  // namespace

// Null means "do not score": no player, no server yet, or an id without an entry in the map. The
// shared pointer is captured by the handlers, which keeps the recorder alive as long as they are
// subscribed.
std::shared_ptr<PlayerScoreRecorder> OrvikGameScoringServer::RecorderOf(const NetworkPlayer* player) const {
    if (!player || !Server) return nullptr;
    const auto& map = Server->PlayerScoreMap();
    auto it = map.find(player->PlayerId.Get().ToString());
    return it == map.end() ? nullptr : it->second;
}

Platform::Async::Task<> OrvikGameScoringServer::OnStart(OrvikServer& server) {
    Server = &server;
    GameServer = server.GetServerComponent<Network::OrvikGameServer>().get();
    OrvikGameTaskServer = server.GetServerComponent<Network::OrvikGameTaskServer>().get();
    if (OrvikGameTaskServer) {
        // Both task subscriptions are tied to the server, not to a character, since they cover all
        // players for the whole match.
        AddTo(OrvikGameTaskServer->OnEndUnlocking().Subscribe(
                  ScoringGuarded<Network::OrvikGameTaskServer::EndUnlocking>([this](const auto& ended) {
                      auto recorder = RecorderOf(ended.player);
                      if (!recorder) return;
                      // The amount counts for every attempt that ends, the unlock only for the one
                      // that finishes. Attempts of 30 and then 70, the second one unlocking, give
                      // an amount of 100 and a count of 1.
                      recorder->UnlockAmount.Add(ended.amount);
                      if (ended.unlocked) recorder->UnlockCount.Add(1);
                  })),
              &server);
        AddTo(OrvikGameTaskServer->OnHeal().Subscribe(ScoringGuarded<Network::OrvikGameTaskServer::Heal>([this](const auto& heal) {
                  auto recorder = RecorderOf(heal.player);
                  if (!recorder) return;
                  // The counters overlap: healing a dying survivor with a medical kit raises all
                  // three.
                  recorder->HealCount.Add(1);
                  if (heal.targetWasDying) recorder->HealDyingSurvivorCount.Add(1);
                  if (heal.medicalKitUsed) recorder->MedicalKitCount.Add(1);
              })),
              &server);
    } else {
        // Only unlocks and heals go uncounted then; the character rules do not depend on the task
        // module.
        Platform::Core::Debug::LogError("The scoring module started without the task module");
    }
    // Nothing is awaited, but this statement is what makes the function a coroutine and produces
    // its Task.
    co_return;
}

void OrvikGameScoringServer::OnCharacterAdd(AbstractNetworkCharacter* networkCharacter) {
    auto* character = dynamic_cast<Battle::NetworkCharacter*>(networkCharacter);
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour || !Server) return;
    // Everything that is not a survivor counts as the killer's side, mobs included, and is
    // observed only if a killer player is known at this moment.
    if (behaviour->IsSurvivor()) {
        ObserveSurvivor(networkCharacter);
    } else if (Server->KillerPlayer()) {
        ObserveKillerSide(networkCharacter);
    }
}

// Relies on OnCharacterAdd having checked the server, the cast and the behaviour, so it uses them
// without testing again.
void OrvikGameScoringServer::ObserveSurvivor(AbstractNetworkCharacter* networkCharacter) {
    auto* character = dynamic_cast<Battle::NetworkCharacter*>(networkCharacter);
    auto* player = Server->FindPlayerFromCharacter(networkCharacter);
    auto recorder = RecorderOf(player);
    // A survivor without a recorder is not observed at all, so its detections do not reach the
    // killer's count either.
    if (!recorder) return;
    auto* behaviour = character->CharacterBehaviour();
    // The disconnect handler below can run after the character is gone, so it holds references it
    // can test instead of raw pointers.
    Platform::Core::Ref<Battle::CharacterBehaviour> behaviourRef(behaviour);
    Platform::Core::Ref<Battle::NetworkCharacter> characterRef(character);

    // Outlives the character: its going is the event.
    AddTo(character->OnDisconnected().Subscribe(ScoringGuarded<Unit>([this, recorder, behaviourRef, characterRef](const Unit&) {
              // Asks the behaviour while it exists and falls back to the character's state value.
              // If both are gone the survivor counts as not escaped.
              bool escaped = behaviourRef ? behaviourRef->IsEscaped()
                                          : characterRef && characterRef->characterState.Value() == Battle::CharacterStateType::Escaped;
              if (escaped) return;
              auto* situation = GameServer ? GameServer->Situation() : nullptr;
              // Leaving carries no penalty once at least one survivor has escaped: with an escaped
              // count of 1 the state becomes Retired, with 0, or without a situation,
              // RetiredWithPenalty.
              bool anyEscaped = situation && situation->EscapedSurvivorCount() > 0;
              recorder->State = anyEscaped ? SharedModels::PlayerConnectionState::Retired
                                           : SharedModels::PlayerConnectionState::RetiredWithPenalty;
          })),
          Server);
    AddTo(character->OnAttack().Subscribe(ScoringGuarded<Battle::NetworkCharacter::AttackEvent>([recorder](const auto& attack) {
              recorder->AttackCount.Add(1);
              // The third element of the event marks a fatal hit. Three attacks with one fatal
              // give 3 and 1, as a fatal attack counts in both.
              if (std::get<2>(attack)) recorder->FatalAttackCount.Add(1);
          })),
          character);
    AddTo(character->OnActiveSkillInvoked().Subscribe(
              ScoringGuarded<Unit>([recorder](const Unit&) { recorder->ActiveSkillInvokeCount.Add(1); })),
          character);
    AddTo(behaviour->OnDamageTaken().Subscribe(
              ScoringGuarded<std::int32_t>([recorder](const std::int32_t& amount) { recorder->TakenDamage.Add(amount); })),
          character);
    // Passed on instead of counted here, because the credit belongs to the killer, whose recorder
    // is not known to this survivor's rules.
    AddTo(character->OnDetectedBySensing().Subscribe(
              ScoringGuarded<Unit>([this](const Unit&) { onDetectedBySensing.OnNext(Unit{}); })),
          character);
}

void OrvikGameScoringServer::ObserveKillerSide(AbstractNetworkCharacter* networkCharacter) {
    auto* character = dynamic_cast<Battle::NetworkCharacter*>(networkCharacter);
    // All characters on this side share the killer player's recorder, whichever body raised the
    // event.
    auto recorder = RecorderOf(Server->KillerPlayer());
    if (!recorder) return;
    auto* behaviour = character->CharacterBehaviour();
    auto* object = character->Object();
    auto role = behaviour->CharacterRole;

    // Only the Killer character listens. If mobs or the immortal form subscribed too, one
    // detection would be added once for each of them.
    if (role == Battle::InGameCharacterRole::Killer)
        AddTo(onDetectedBySensing.Subscribe(
                  ScoringGuarded<Unit>([recorder](const Unit&) { recorder->SensingSuccessCount.Add(1); })),
              character);

    // The killer player's counters move only while it drives this very character.
    auto controlled = [this, object] {
        auto* killer = Server->KillerPlayer();
        return killer && object && killer->AttachedObject.Get() == object;
    };
    AddTo(character->OnAttack().Subscribe(
              ScoringGuarded<Battle::NetworkCharacter::AttackEvent>([recorder, controlled, role](const auto& attack) {
                  if (!controlled()) return;
                  recorder->AttackCount.Add(1);
                  if (!std::get<2>(attack)) return;
                  recorder->FatalAttackCount.Add(1);
                  // Fatal hits are split by the body that made them. A possessed mob falls into
                  // the second group, together with the killer itself.
                  if (role == Battle::InGameCharacterRole::ImmortalKiller)
                      recorder->ImmortalKillerFatalAttackCount.Add(1);
                  else
                      recorder->KillerFatalAttackCount.Add(1);
              })),
          character);
    AddTo(character->OnActiveSkillInvoked().Subscribe(ScoringGuarded<Unit>([recorder, controlled](const Unit&) {
              if (controlled()) recorder->ActiveSkillInvokeCount.Add(1);
          })),
          character);
    AddTo(behaviour->OnDamageTaken().Subscribe(ScoringGuarded<std::int32_t>([recorder, controlled](const std::int32_t& amount) {
              if (controlled()) recorder->TakenDamage.Add(amount);
          })),
          character);
    // The bool carried by the event is not looked at, so both values count as one use.
    AddTo(character->OnPsychokinesis().Subscribe(ScoringGuarded<bool>([recorder, controlled](const bool&) {
              if (controlled()) recorder->PsychokinesisCount.Add(1);
          })),
          character);
    // Counts each use of sensing; SensingSuccessCount above counts detections, so one use that
    // finds two survivors can give 1 and 2.
    AddTo(character->OnInvokeSensing().Subscribe(ScoringGuarded<Unit>([recorder, controlled](const Unit&) {
              if (controlled()) recorder->SensingCount.Add(1);
          })),
          character);

    // Counted when the immortal character is added, without asking who controls it. The test for 0
    // limits it to one: a second transformation leaves the count at 1.
    if (role == Battle::InGameCharacterRole::ImmortalKiller && recorder->ImmortalKillerTransitionCount.Value() == 0)
        recorder->ImmortalKillerTransitionCount.Add(1);
}

}  // namespace Orvik::Network
