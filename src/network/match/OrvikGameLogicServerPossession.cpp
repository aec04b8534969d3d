/*
 * Hands a player's control from one character to another on the server and back: the killer into a
 * mob, or a character into a body spawned for its transformation. A hand-over detaches the player,
 * sets a transitional state, waits, then marks the old body as a bot and attaches the player to
 * the new one. OnReleasePossession is the shared way back to the player's main character. The
 * transformations raise immortalKillerActive or mimicActive before the spawn, so a second request
 * is refused meanwhile. Code that runs after a wait first tests alive_ and its Ref handles,
 * because the match or the characters may have gone by then.
 */
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/ImmortalKillerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/data/CharacterWithSkin.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/network/NetworkPlayer.h"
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
using MasterData::InGameCharacterRole;
using Platform::Core::Debug;
using Platform::Core::Ref;
using Sound::InGameVoiceTarget;
using Sound::VoiceId;

// Null at any step gives null: no player, no main object, or an object without a NetworkCharacter.
// Callers read that as "no body to return to".
NetworkCharacter* PossessionMainOf(NetworkPlayer* player) {
    auto* object = player ? player->MainCharacterObject.Get() : nullptr;
    return object ? object->GetComponent<NetworkCharacter>() : nullptr;
}

Platform::Realtime::NetworkObject* PossessionObjectOf(NetworkCharacter* character) {
    return character ? character->Object() : nullptr;
}

// The player steers `character` now: attached to it and holding its input authority.
bool PossessionSteers(NetworkPlayer* player, NetworkCharacter* character) {
    auto* object = PossessionObjectOf(character);
    // Attachment and input authority must both hold. A null player or character gives false, so
    // callers can pass the result of FindPlayerFromCharacter straight in.
    return player && object && player->AttachedObject.Get() == object && object->InputAuthority() == player->PlayerRef.Get();
}

// Turns a configured time into a wait that can be used: 2.5 stays 2.5, while -1, 0, NaN and
// infinity all become 0, so a bad setting shortens the wait and never blocks the hand-over.
float PossessionWait(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

// Keeps the killer from staying stunned with its flag set when a transformation never gets its
// character: runs `onFailed` once the last copy of the spawn callback goes unless it was called.
class TransformSpawnWatch {
public:
    explicit TransformSpawnWatch(std::function<void()> onFailed) : onFailed_(std::move(onFailed)) {}
    // A copy would run onFailed_ a second time when it is destroyed, so the watch is shared
    // through a shared_ptr instead.
    TransformSpawnWatch(const TransformSpawnWatch&) = delete;
    TransformSpawnWatch& operator=(const TransformSpawnWatch&) = delete;
    ~TransformSpawnWatch() {
        // An empty function is skipped as well, since calling it would throw.
        if (delivered_ || !onFailed_) return;
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // process; it is logged here instead.
        try {
            onFailed_();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("OrvikGameLogicServer transformation clean-up failed: ") + e.what());
        } catch (...) {
            Debug::LogError("OrvikGameLogicServer transformation clean-up failed");
        }
    }
    // Disarms the clean-up. From this call on, the code that received the character answers for
    // the flag and the killer's state.
    void Delivered() { delivered_ = true; }

private:
    std::function<void()> onFailed_;
    bool delivered_ = false;
};

}  // namespace

// ---- possession ---------------------------------------------------------------------------------

Platform::Async::Task<> OrvikGameLogicServer::OnRequestPossession(NetworkCharacter* from, CharacterBehaviour* target) {
    // The refusals down to the main body check come before the first change, so a refused request
    // leaves player and characters as they were.
    auto* fromBehaviour = from ? from->CharacterBehaviour() : nullptr;
    if (!fromBehaviour || !target || !Server) co_return;
    // Tested again after the wait, since the target can die while the transition runs.
    if (target->IsDeadOrDying()) co_return;
    auto* to = NetworkFace(target);
    if (!to || to == from) co_return;
    auto* player = Server->FindPlayerFromCharacter(from);
    if (!player) co_return;
    // Whatever a peer sends, only the killer's player takes over, from its own body or from the
    // mob it possesses, and only a mob in front of it.
    if (!player->IsKiller() || !PossessionSteers(player, from)) co_return;
    // Two starting points are accepted: the killer's own body, and a mob that is already
    // possessed, which lets the player hop from mob to mob. The flag also decides below whether
    // the possession voice is heard.
    const bool asKiller = fromBehaviour->CharacterRole == InGameCharacterRole::Killer;
    if (!asKiller && !(fromBehaviour->IsMob() && fromBehaviour->IsPossessed())) co_return;
    if (!target->IsMob()) co_return;
    auto* body = fromBehaviour->Body();
    auto* view = body ? body->TargetDetectionFieldOfView() : nullptr;
    if (!view) co_return;
    auto* eye = fromBehaviour->Eye();
    // Measured from the eye where the body has one, otherwise from the character's own position.
    const auto origin = eye ? eye->position() : fromBehaviour->transform()->position();
    const float range = view->MaxDistance() + PossessionRangeMargin;
    // Squares are compared, which saves the root. With a view distance of 10 and a margin of 2 the
    // range is 12: a target 11 away gives 121 against 144 and passes, one 13 away gives 169 and is
    // refused.
    if ((target->transform()->position() - origin).sqrMagnitude() > range * range) co_return;
    auto* main = PossessionMainOf(player);
    auto* mainBehaviour = main ? main->CharacterBehaviour() : nullptr;
    if (!mainBehaviour) co_return;

    // PossessionSteers compares the attached object, so the detach comes before the wait: until
    // the player is attached again, requests from it do not count as steering.
    player->DetachObject();
    to->SetBot(false);
    if (asKiller) Say(mainBehaviour, VoiceId::Possession, InGameVoiceTarget::SelfAndNotSurvivor);
    // The main body is recorded as the possessor even when the request came from a mob, because
    // the way back always leads to the main body.
    main->SetPossessionTarget(to);
    mainBehaviour->StopCameraFollowing();
    mainBehaviour->SetState(CharacterStateType::StartPossession);

    // The coroutine holds only a plain pointer to this object. Its own copy of alive_ can still be
    // read after the match logic is gone, and has to be tested before any member is touched.
    const auto alive = alive_;
    const Ref<NetworkCharacter> fromRef(from), toRef(to), mainRef(main);
    const Ref<NetworkPlayer> playerRef(player);
    co_await Platform::Async::Delay(PossessionWait(GameSetting::Possession().TotalPossessionPeriod()));
    if (!*alive || !mainRef || !playerRef) co_return;
    main = mainRef.get();
    // Fetched again, because the pointer taken before the wait may no longer be valid.
    mainBehaviour = main->CharacterBehaviour();
    if (!mainBehaviour) co_return;

    // The character that asked lets go.
    if (auto* previous = fromRef.get(); previous && previous != main) {
        if (auto* previousBehaviour = previous->CharacterBehaviour()) {
            if (previousBehaviour->DespawnOnReleasePossession) {
                // Despawn waits ReleasedDespawnDelay before it removes the body, so the state set
                // on the next line still reaches it.
                StartGuarded("Despawn", Despawn(previous));
                previousBehaviour->SetState(CharacterStateType::ReleasePossession);
            } else {
                // A mob that stays in the match goes back to being an unpossessed bot and can be
                // taken again.
                previous->SetBot(true);
                previousBehaviour->SetState(CharacterStateType::ReleasePossession);
                previous->SetPossessed(false);
            }
        }
    }
    auto* taken = toRef.get();
    auto* takenBehaviour = taken ? taken->CharacterBehaviour() : nullptr;
    if (!takenBehaviour) {
        // The target went away during the wait: the player comes back to its own body.
        mainBehaviour->SetState(CharacterStateType::ReleasePossession);
        main->ReleasePossessionTarget();
        playerRef->AttachObject(main->Object());
        co_return;
    }
    // Completes the take-over in the same order as TakeOverTransformed: possessor state, bot flag,
    // possessed flag, and the attachment last, so the player arrives at a body that is already
    // marked as possessed.
    mainBehaviour->SetState(CharacterStateType::Possessing);
    main->SetBot(true);
    taken->SetPossessed(true);
    playerRef->AttachObject(taken->Object());
    // The target died during the wait. Releasing after the attachment lets the normal way back
    // undo a complete take-over, not half of one.
    if (takenBehaviour->IsDeadOrDying()) OnReleasePossession(taken);
}

// Brings the player back from a mob, an immortal form or a mimic to its main character. It does
// not check who asked; the OnRequest handlers do that before they call it, and the server's own
// calls need no such check.
void OrvikGameLogicServer::OnReleasePossession(NetworkCharacter* from) {
    auto* fromBehaviour = from ? from->CharacterBehaviour() : nullptr;
    if (!fromBehaviour || !Server) return;
    // Comes before the player check, so the mimic is released even when its player has already
    // left.
    if (fromBehaviour->IsMimicSurvivor()) fromBehaviour->InvokeReleaseMimic();
    // With no player there is no body to return to; with the player's own body nothing to leave.
    auto* player = Server->FindPlayerFromCharacter(from);
    auto* main = PossessionMainOf(player);
    auto* mainBehaviour = main ? main->CharacterBehaviour() : nullptr;
    // Stops when the main body itself is passed in, which would otherwise be teleported onto
    // itself and possibly despawned.
    if (!mainBehaviour || main == from) return;

    // Only a mob brought down, with less than 1 hit point left, can trigger the line, and only
    // while its possession timer reports rest time. A mob left voluntarily is silent.
    if (fromBehaviour->IsMob() && fromBehaviour->ActualHp() < 1) {
        auto* timer = fromBehaviour->PossessionTimer();
        if (timer && timer->IsRestTime()) Say(mainBehaviour, VoiceId::ReleasePossession, InGameVoiceTarget::All);
    }
    // One unit above the body being left: a mob at (4, 0, 7) puts the main character at (4, 1, 7).
    // Read here because the left body may be on its way out afterwards.
    const auto returnAt = fromBehaviour->transform()->position() + Platform::Math::Vector3(0.0f, 1.0f, 0.0f);
    mainBehaviour->Teleport(returnAt);
    // The host's own order: the player's next reports are measured from there.
    main->ResetPositionReach(returnAt);
    // Spawned bodies and mobs take the same path; this flag alone decides whether the left body
    // leaves the match or carries on as a bot.
    if (fromBehaviour->DespawnOnReleasePossession) {
        StartGuarded("Despawn", Despawn(from));
    } else {
        from->SetPossessed(false);
        from->SetBot(true);
    }
    fromBehaviour->SetState(CharacterStateType::ReleasePossession);
    mainBehaviour->SetState(CharacterStateType::ReleasePossession);
    // The link to the left body is dropped before the player is attached, so the main character no
    // longer counts as a possessor when control returns.
    main->ReleasePossessionTarget();
    player->AttachObject(main->Object());
    // Lets the next mimic request through. Early returns above do not reach this line.
    mimicActive = false;
}

void OrvikGameLogicServer::OnRequestReleasePossession(NetworkCharacter* from) {
    auto* behaviour = from ? from->CharacterBehaviour() : nullptr;
    // Mobs only: mimic and immortal bodies have their own handlers, which check for their own
    // kind.
    if (!behaviour || !Server || !behaviour->IsMob() || !behaviour->IsPossessed()) return;
    if (!PossessionSteers(Server->FindPlayerFromCharacter(from), from)) return;
    OnReleasePossession(from);
}

void OrvikGameLogicServer::OnRequestReleaseMimicTransform(NetworkCharacter* from) {
    auto* behaviour = from ? from->CharacterBehaviour() : nullptr;
    if (!behaviour || !Server || !behaviour->IsMimicSurvivor()) return;
    // Refused during the transformation wait, when the player is not yet attached to the mimic.
    if (!PossessionSteers(Server->FindPlayerFromCharacter(from), from)) return;
    OnReleasePossession(from);
}

// Removes a character after ReleasedDespawnDelay, which leaves time for its release state to play.
// Callers start it through StartGuarded and do not wait for it.
Platform::Async::Task<> OrvikGameLogicServer::Despawn(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour) co_return;
    auto* machine = behaviour->StateMachine();
    // A character already in the Despawn state is being removed by an earlier call.
    if (machine && machine->CurrentStateType() == CharacterStateType::Despawn) co_return;
    const auto alive = alive_;
    const Ref<NetworkCharacter> characterRef(character);
    co_await Platform::Async::Delay(ReleasedDespawnDelay);
    // Released twice, or gone with the battle: the first despawn did the work.
    if (!*alive || !characterRef) co_return;
    behaviour = characterRef->CharacterBehaviour();
    if (!behaviour || behaviour->gameObject()->IsDestroyRequested()) co_return;
    auto* runner = Runner();
    // The inventory is an object of its own and would stay behind, so it goes before its owner. It
    // is despawned through the runner if networked, and destroyed locally if it has no network
    // object or there is no runner.
    if (auto* inventory = characterRef->Inventory()) {
        if (runner && inventory->Object())
            runner->Despawn(inventory->Object());
        else
            Platform::Core::Object::Destroy(inventory->gameObject());
    }
    behaviour->Despawn();
    // Every peer drops its copy, and the modules forget the character.
    RemoveCharacter(characterRef.get());
}

// ---- the immortal killer --------------------------------------------------------------------------

void OrvikGameLogicServer::OnRequestImmortalTransform(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour || !GameServer) return;
    // Without this master data the character has no immortal form and the request is ignored.
    const auto master = behaviour->ImmortalKillerMasterData;
    if (!master) return;
    auto* machine = behaviour->StateMachine();
    if (!machine || machine->CurrentStateType() != CharacterStateType::Default) return;
    // The power must be full, and one immortal killer at a time is allowed.
    if (!behaviour->IsImmortalPowerFull() || immortalKillerActive) return;

    // The id comes from the master data, the skin from the character as it is now, so the chosen
    // skin carries over.
    const CharacterWithSkin immortal(CharacterId(master->Id()), behaviour->CharacterWithSkin.SkinId());
    // Raised before the spawn is requested, because the answer may come later and a repeated
    // request must already be refused. The stun holds the killer in place until then.
    immortalKillerActive = true;
    behaviour->SetState(CharacterStateType::Stun);
    const auto alive = alive_;
    const Ref<NetworkCharacter> askerRef(character);
    // Runs if the spawn callback is dropped uncalled, or returns early without a usable character.
    // It undoes both steps above: the flag falls and the killer leaves the stun.
    auto watch = std::make_shared<TransformSpawnWatch>([this, alive, askerRef] {
        if (!*alive) return;
        immortalKillerActive = false;
        Debug::LogWarning("OrvikGameLogicServer OnRequestImmortalTransform: the immortal killer was not spawned");
        if (auto* asker = askerRef.get(); asker && asker->CharacterBehaviour())
            asker->CharacterBehaviour()->SetState(CharacterStateType::Default);
    });
    auto* transform = behaviour->transform();
    GameServer->SpawnImmortalKiller(immortal, transform->position(), transform->rotation(),
                                    [this, alive, askerRef, watch](CharacterBehaviour* spawned) {
                                        // Returning here without Delivered leaves the watch armed,
                                        // so the clean-up still runs once the callback is
                                        // released.
                                        if (!*alive || !askerRef || !spawned) return;
                                        watch->Delivered();
                                        StartGuarded("TransformIntoImmortalKiller", TransformIntoImmortalKiller(askerRef.get(), spawned));
                                    });
}

Platform::Async::Task<> OrvikGameLogicServer::TransformIntoImmortalKiller(NetworkCharacter* from, CharacterBehaviour* target) {
    auto* fromBehaviour = from ? from->CharacterBehaviour() : nullptr;
    auto* to = NetworkFace(target);
    if (!fromBehaviour || !to || !Server) co_return;
    auto* player = Server->FindPlayerFromCharacter(from);
    if (!player) {
        // Its player is gone: the killer goes on as it was and the spare body leaves.
        immortalKillerActive = false;
        fromBehaviour->SetState(CharacterStateType::Default);
        StartGuarded("Despawn", Despawn(to));
        co_return;
    }
    const auto& input = fromBehaviour->CurrentInput();
    // The new body starts with the view direction the player had, so the camera does not jump at
    // the change.
    to->SetCameraRotation(input.Pitch, input.Yaw);
    player->DetachObject();
    to->SetBot(false);
    if (target->IsImmortalKiller()) {
        // Zero stands for "nothing saved", so the first transformation starts at full health. With
        // a maximum of 300 and a release at 120, the next one starts at 120.
        if (immortalActualHp == 0) immortalActualHp = target->MaxHp();
        target->SetGhostHp(immortalActualHp);
        target->SetActualHp(immortalActualHp);
    }
    player->TransitCharacterCamera(to);
    Say(fromBehaviour, VoiceId::TransformImmortalKiller, InGameVoiceTarget::SelfAndNotSurvivor);
    if (auto* session = Server->NetworkSession()) session->NotifyImmortalKillerTransformed(true);
    fromBehaviour->SetState(CharacterStateType::KillerTransformation);
    target->SetState(CharacterStateType::KillerTransformation);

    // The cast gives null for another kind of body or for none, and the default time is used then.
    auto* immortalBody = dynamic_cast<Battle::ImmortalKillerCharacterBody*>(target->Body());
    const float wait = PossessionWait(immortalBody ? immortalBody->TransformationTime() : DefaultTransformationTime);
    const auto alive = alive_;
    const Ref<NetworkCharacter> fromRef(from), toRef(to);
    const Ref<NetworkPlayer> playerRef(player);
    co_await Platform::Async::Delay(wait);
    // A peer, a character or the whole match may have gone during the wait; the take-over needs
    // all of them.
    if (!*alive || !fromRef || !toRef || !playerRef) co_return;
    if (!fromRef->CharacterBehaviour()) co_return;
    TakeOverTransformed(fromRef.get(), toRef.get(), playerRef.get());
}

void OrvikGameLogicServer::OnRequestReleaseImmortalTransform(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour || !behaviour->IsImmortalKiller() || !immortalKillerActive || !Server) return;
    // Not before the take-over: the flag would fall while the player is still on its way over.
    if (!PossessionSteers(Server->FindPlayerFromCharacter(character), character)) return;
    // Saved before the release, which may start removing this body. The next transformation
    // resumes from this value.
    immortalActualHp = behaviour->ActualHp();
    OnReleasePossession(character);
    if (auto* session = Server ? Server->NetworkSession() : nullptr) session->NotifyImmortalKillerTransformed(false);
    immortalKillerActive = false;
}

// ---- the mimic survivor ---------------------------------------------------------------------------

void OrvikGameLogicServer::OnRequestMimicTransform(NetworkCharacter* character) {
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    if (!behaviour || !GameServer || !behaviour->HasMimicTarget()) return;
    auto* machine = behaviour->StateMachine();
    // The asker must be in its Default state, so a stunned or already transforming character
    // cannot start, and only one mimic exists at a time.
    if (!machine || machine->CurrentStateType() != CharacterStateType::Default || mimicActive) return;

    const auto copied = behaviour->MimicTarget();
    mimicActive = true;
    behaviour->SetState(CharacterStateType::Stun);
    const auto alive = alive_;
    const Ref<NetworkCharacter> askerRef(character);
    // The same safeguard as for the immortal killer, clearing mimicActive instead.
    auto watch = std::make_shared<TransformSpawnWatch>([this, alive, askerRef] {
        if (!*alive) return;
        mimicActive = false;
        Debug::LogWarning("OrvikGameLogicServer OnRequestMimicTransform: the mimic survivor was not spawned");
        if (auto* asker = askerRef.get(); asker && asker->CharacterBehaviour())
            asker->CharacterBehaviour()->SetState(CharacterStateType::Default);
    });
    auto* transform = behaviour->transform();
    GameServer->SpawnMimicSurvivor(copied, {GameSetting::MimicWeapon()}, transform->position(), transform->rotation(),
                                   [this, alive, askerRef, watch](CharacterBehaviour* spawned) {
                                       if (!*alive || !askerRef || !spawned) return;
                                       watch->Delivered();
                                       StartGuarded("TransformIntoMimicSurvivor", TransformIntoMimicSurvivor(askerRef.get(), spawned));
                                   });
}

Platform::Async::Task<> OrvikGameLogicServer::TransformIntoMimicSurvivor(NetworkCharacter* from, CharacterBehaviour* target) {
    auto* fromBehaviour = from ? from->CharacterBehaviour() : nullptr;
    auto* to = NetworkFace(target);
    if (!fromBehaviour || !to || !Server) co_return;
    auto* player = Server->FindPlayerFromCharacter(from);
    if (!player) {
        // Without a player nobody can use the mimic: the flag falls, the asker leaves its stun and
        // the spawned body is removed.
        mimicActive = false;
        fromBehaviour->SetState(CharacterStateType::Default);
        StartGuarded("Despawn", Despawn(to));
        co_return;
    }
    const auto& input = fromBehaviour->CurrentInput();
    to->SetCameraRotation(input.Pitch, input.Yaw);
    player->DetachObject();
    to->SetBot(false);
    player->TransitCharacterCamera(to);
    fromBehaviour->SetState(CharacterStateType::KillerTransformation);
    target->SetState(CharacterStateType::KillerTransformation);

    const auto alive = alive_;
    const Ref<NetworkCharacter> fromRef(from), toRef(to);
    const Ref<NetworkPlayer> playerRef(player);
    // Uses the fixed default time; unlike the immortal killer, the body is not asked for its own.
    co_await Platform::Async::Delay(DefaultTransformationTime);
    if (!*alive || !fromRef || !toRef || !playerRef) co_return;
    fromBehaviour = fromRef->CharacterBehaviour();
    auto* mimic = toRef->CharacterBehaviour();
    if (!fromBehaviour || !mimic) co_return;
    // Cleared only once the hand-over goes through, so a spawn that failed leaves the target in
    // place for another try.
    fromRef->ClearMimicTarget();
    TakeOverTransformed(fromRef.get(), toRef.get(), playerRef.get());
    // Brought down before the take-over, when no player steered it to release: released now.
    if (mimic->ActualHp() < 1) OnReleasePossession(toRef.get());
}

// The transformed body becomes the player's: the killer follows it as its possessor.
void OrvikGameLogicServer::TakeOverTransformed(NetworkCharacter* from, NetworkCharacter* to, NetworkPlayer* player) {
    // Both callers have checked the pointers and the behaviour of `from` after their wait, so
    // nothing is tested here; a new caller must do the same.
    from->SetPossessionTarget(to);
    from->CharacterBehaviour()->SetState(CharacterStateType::Possessing);
    from->SetBot(true);
    to->SetPossessed(true);
    player->AttachObject(to->Object());
}

}  // namespace Orvik::Network
