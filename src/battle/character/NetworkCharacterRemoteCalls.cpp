/*
 * Carries a character's remote calls: sender methods turn plain arguments into calls, C2S bodies
 * judge a peer's request on the host, and S2C bodies apply what the host announces to the local
 * CharacterBehaviour. A request typically passes a sender check, then checks against the host's
 * own copy of the character, and ends in a relay to the peers or in an event for the host's rules.
 * A refused request returns early, usually with a warning or a log line. Little state lasts
 * between calls: currentHp, the inventory, the time of the last sensing, and the last emergency
 * answer with its forbidden seconds. The behaviour, its body or its voice controller may be absent
 * when a call arrives, so bodies look them up again each time and skip what is not there.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/character/SilhouetteDetector.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/AttackParameter.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/battle/skill/WeaponTriggerParameter.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/network/NetworkPlayer.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

namespace {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Sound::InGameVoiceTarget;
using Sound::VoiceId;

// Null gives "None", so a log line can be built from a message's reference before the reference
// itself is checked.
std::string ObjectName(const Platform::Realtime::NetworkObject* object) { return object ? object->name() : "None"; }
std::string CharacterName(const NetworkCharacter* character) { return character ? character->name() : "None"; }
// std::to_string prints six decimals, so the point (1, 0, 0.5) is logged as "(1.000000, 0.000000,
// 0.500000)".
std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
std::string Text(bool value) { return value ? "True" : "False"; }
// A hit lands on or near its object: a point farther out is no hit of a body or a stage object.
constexpr float kMaxLocalHitOffset = 16.0f;
// Null passes through as null, so a message that names no character hands nullptr on to the
// setter, as S2C_ChangeWatchTarget and S2C_SetPossessionTarget do.
Battle::CharacterBehaviour* BehaviourOf(const NetworkCharacter* character) {
    return character ? character->CharacterBehaviour() : nullptr;
}
::Orvik::CharacterWithSkin PairOf(const Guid& characterId, const Guid& skinId) {
    return ::Orvik::CharacterWithSkin(CharacterId(characterId), CharacterSkinId(skinId));
}
// The value arrives in a message and may match no enumerator. The switch has no default, so such a
// value falls out of it and is logged as its number.
std::string ResultName(EmergencyCheckResult result) {
    switch (result) {
        case EmergencyCheckResult::NeedEmergency: return "NeedEmergency";
        case EmergencyCheckResult::Cancel: return "Cancel";
        case EmergencyCheckResult::None: return "None";
    }
    return std::to_string(static_cast<std::int32_t>(result));
}
// An empty id becomes an empty string and not the text of an empty GUID. S2C_ChangeItem depends on
// this, because it passes the result on as the item id and not only to the log.
std::string IdText(const Guid& id) { return id.IsEmpty() ? std::string() : id.ToString(); }
// This has to run before any range test: NaN makes every ordering comparison false, so a test such
// as "squared length > limit, then refuse" would let a NaN point through.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A missing character or state machine reads as Initial. That is neither a held state nor a work
// state, so AcceptsWhileFree lets such a character through, while C2S_CancelUnlocking finds no
// work to end.
CharacterStateType StateOf(const Battle::CharacterBehaviour* character) {
    auto* machine = character ? character->StateMachine() : nullptr;
    return machine ? machine->CurrentStateType() : CharacterStateType::Initial;
}

// The states a character's own requests never take it out of: the host's rules end them.
bool IsHeldState(CharacterStateType state) {
    // Work states are not in this set: a character that is Unlocking still counts as free and may,
    // for instance, ask for a contextual action.
    return state == CharacterStateType::Stun || state == CharacterStateType::Dying || state == CharacterStateType::Dead ||
           state == CharacterStateType::Escaped;
}

// The work states whose break-off sends the cancel request.
bool IsWorkState(CharacterStateType state) {
    // C2S_CancelUnlocking sets the state to Default only from one of these four. A state added
    // here becomes one that the controlling peer can end by itself.
    return state == CharacterStateType::Unlocking || state == CharacterStateType::Unboxing ||
           state == CharacterStateType::Healing || state == CharacterStateType::SelfHealing;
}

// Weapon master ids are GUID texts; anything longer names no weapon.
constexpr std::size_t MaxWeaponIdLength = 64;
// The chain bound for a weapon whose model this peer has not loaded.
constexpr std::int32_t MaxUnloadedChainCount = 8;
// Shorter forwards carry no direction.
constexpr float MinTriggerForward = 1e-3f;

// Whether the host's copy of the character holds the weapon: in hand, as its default weapon, or
// in its inventory.
bool HoldsWeapon(const Battle::CharacterBehaviour& character, const std::string& weaponId) {
    // The id comes from a message, so its form is judged before any lookup. Without the empty
    // test, an empty id would match a character whose current weapon id is empty too. A text of 64
    // characters still passes, one of 65 does not.
    if (weaponId.empty() || weaponId.size() > MaxWeaponIdLength) return false;
    if (static_cast<const ICharacterCommandContext&>(character).CurrentWeaponId() == weaponId) return true;
    auto fallback = static_cast<const ICharacterCommandContext&>(character).DefaultWeaponMasterData();
    if (fallback && fallback->Id() == weaponId) return true;
    if (!character.Inventory) return false;
    // Both conditions count: an item that is not a weapon does not match, even if its master id
    // equals the text asked for.
    for (const auto& item : character.Inventory->Items())
        if (std::dynamic_pointer_cast<InGameWeaponItem>(item) && item->MasterId() == weaponId) return true;
    return false;
}

// How many chain steps a trigger of the weapon may name: the loaded melee model's motions, one
// for a loaded gun, a small bound for a model not loaded here.
std::int32_t ChainCountOf(const Battle::CharacterBehaviour& character, const std::string& weaponId) {
    // The result is an exclusive upper bound. The caller accepts 0 <= chainIndex < result, so a
    // melee model with three motions allows 0, 1 and 2, and a gun allows only 0.
    auto* weapon = character.Weapon();
    const auto& item = weapon ? weapon->AttachedWeaponItem() : nullptr;
    // The attached model speaks only for its own id. A weapon that is held but not attached, such
    // as a second one in the inventory, gets the fixed bound of 8, so steps 0 to 7 pass.
    if (!item || item->MasterId() != weaponId) return MaxUnloadedChainCount;
    // The floor of 1 keeps step 0 valid for a melee model that reports no motions; a bound of 0
    // would refuse each of its swings.
    if (auto* melee = dynamic_cast<const MeleeWeapon*>(weapon)) return std::max<std::int32_t>(melee->MaxChainCount(), 1);
    return 1;
}

// The current item is a medical kit with a use left.
bool HoldsUsableMedicalKit(const Battle::CharacterBehaviour& character) {
    if (!character.Inventory) return false;
    // The cast gives null both for an item that is not found and for one of another kind, so the
    // single null test below covers the two cases.
    auto kit = std::dynamic_pointer_cast<InGameMedicalKitItem>(character.Inventory->Find(character.CurrentItemId()));
    return kit && kit->UseCount() > 0;
}

// The survivor of that look whom the killer can copy on the host: visible to it and strictly
// nearer than the copy distance.
Battle::CharacterBehaviour* CopyableSurvivor(const Battle::CharacterBehaviour& killer, const ::Orvik::CharacterWithSkin& look) {
    auto* environment = GameEnvironment::Instance();
    // An empty look is what ClearMimicTarget sends to stand for no target, so it must not be
    // matched against survivors.
    if (!environment || look.IsEmpty()) return nullptr;
    const float reach = GameSetting::MaxCopyMimicTargetDistance();
    const Vector3 at = killer.transform()->position();
    for (auto* candidate : environment->FindCharacters(&killer, InGameCharacterRole::Survivor)) {
        if (!candidate || candidate->IsDestroyed() || !(candidate->CharacterWithSkin == look)) continue;
        if (!killer.AreSameContext(candidate->gameObject())) continue;
        // Squared lengths are compared, which spares a root: with a reach of 5, a survivor at
        // distance 4 gives 16 < 25 and stays, one at distance 5 gives 25 and is skipped. The
        // negated form also skips a distance that is NaN, which "distance >= reach" would keep.
        if (!((candidate->transform()->position() - at).sqrMagnitude() < reach * reach)) continue;
        // Visibility is asked last, only for candidates that already match in look, context and
        // distance. The first match is returned and not the nearest, which is enough because the
        // caller only asks whether there is one.
        if (environment->Visible(&killer, candidate->transform(), false)) return candidate;
    }
    return nullptr;
}

}  // namespace

// ---- who may make a call ----------------------------------------------------------------------

bool NetworkCharacter::AcceptsFromController(const Platform::Realtime::RpcBase& rpc, const RpcInfo& info) {
    // A call the host makes on itself passes without a look at authority. This lets the host act
    // for a character that no player controls, such as a bot.
    if (info.IsInvokeLocal) return true;
    auto* object = Object();
    // The source must be valid before it is compared. Otherwise a call without a valid source
    // could equal the authority of an object that no player controls.
    if (object && info.Source.IsValid() && object->InputAuthority() == info.Source) return true;
    DropCall(rpc, info, "the sender has no input authority over " + ObjectName(object));
    return false;
}

// Spawn and load reports may come from any peer, not just the controller, so the rule is a
// different one: the player named in the message has to be the one who sent it. A local call gets
// no exemption here.
bool NetworkCharacter::AcceptsOwnReport(const Platform::Realtime::RpcBase& rpc, const RpcInfo& info,
                                        Platform::Realtime::PlayerRef player) {
    if (player == info.Source) return true;
    DropCall(rpc, info, "it reports for " + player.ToString());
    return false;
}

// The state is read from the host's own copy, so a sender cannot pass by claiming another state.
// Callers put this after AcceptsFromController in a short-circuit condition, so a refused call is
// reported once, for the first rule it breaks.
bool NetworkCharacter::AcceptsWhileFree(const Platform::Realtime::RpcBase& rpc, const RpcInfo& info) {
    if (!IsHeldState(StateOf(CharacterBehaviour()))) return true;
    DropCall(rpc, info, "the character is held in " + std::string(CharacterStateTypeName(StateOf(CharacterBehaviour()))));
    return false;
}

// This only reports; the caller must still return by itself. With a runner the warning goes
// through the runner together with the source, and without one it goes straight to the debug log.
void NetworkCharacter::DropCall(const Platform::Realtime::RpcBase& rpc, const RpcInfo& info, const std::string& why) {
    if (auto* runner = Runner()) {
        runner->WarnDroppedCall(rpc, info.Source, why);
        return;
    }
    Platform::Core::Debug::LogWarning("[Realtime] Dropped " + NetworkTypeName() + "." + rpc.Name() + ": " + why, this);
}

// The sensing cooldown and the emergency wait both subtract earlier readings of this clock from
// later ones, so stamps and comparisons must all come from here.
double NetworkCharacter::GameTime() const { return Platform::Core::Time::time(); }

// ---- host-side senders ------------------------------------------------------------------------

void NetworkCharacter::LoadCharacter(const ::Orvik::CharacterWithSkin& characterWithSkin, const NetworkSkills& learnedSkills,
                                     const NetworkSkills& equippedSkills, const std::vector<std::string>& supportItemIds) {
    // The support item ids travel as GUIDs and are turned back into text in S2C_LoadCharacter, in
    // the same order.
    std::vector<Guid> items;
    items.reserve(supportItemIds.size());
    for (const auto& id : supportItemIds) items.push_back(Guid::Parse(id));
    RPC_S2C_LoadCharacter(characterWithSkin.CharacterId().Guid(), characterWithSkin.SkinId().Guid(), learnedSkills,
                          equippedSkills, items);
}

void NetworkCharacter::LoadMob(const std::string& mobMasterDataId) { RPC_S2C_LoadMob(Guid::Parse(mobMasterDataId)); }

void NetworkCharacter::LoadImmoralKiller(const ::Orvik::CharacterWithSkin& characterWithSkin) {
    RPC_S2C_LoadImmortalKiller(characterWithSkin.CharacterId().Guid(), characterWithSkin.SkinId().Guid());
}

void NetworkCharacter::LoadMimic(const ::Orvik::CharacterWithSkin& characterWithSkin) {
    RPC_S2C_LoadMimic(characterWithSkin.CharacterId().Guid(), characterWithSkin.SkinId().Guid());
}

void NetworkCharacter::SetPlayerName(const std::string& name) { RPC_S2C_SetPlayerName(Name64(name)); }

// The message carries a plain behaviour reference, which S2C_SetInventory casts back to
// NetworkInventory. A null inventory stays null through both casts and takes the inventory away
// from the character.
void NetworkCharacter::SetInventory(NetworkInventory* inventory) {
    RPC_S2C_SetInventory(dynamic_cast<Platform::Realtime::NetworkBehaviour*>(inventory));
}

// Sends the stored hit points again without changing them, so peers that missed an update or
// joined later can be brought in line through S2C_HpChanged.
void NetworkCharacter::SynchronizeParameter() { RPC_S2C_HpChanged(currentHp); }

void NetworkCharacter::LoadBrain(const std::string& runtimeKey) { RPC_S2C_LoadBrain(Name256(runtimeKey)); }

// This starts the announcement in S2C_StartSkillFlow, not the effect itself: a skill with a walk
// or a timeline takes effect only when S2C_InvokeSkill follows.
void NetworkCharacter::InvokeSkill(const std::string& skillId) { RPC_S2C_StartSkillFlow(Guid::Parse(skillId)); }

void NetworkCharacter::SetCameraRotation(float pitch, float yaw) { RPC_S2C_SetCameraRotation(pitch, yaw); }

void NetworkCharacter::SetPossessed(bool value) { RPC_S2C_SetPossessed(value); }

void NetworkCharacter::SetPossessionTarget(NetworkCharacter* to) { RPC_S2C_SetPossessionTarget(to); }

void NetworkCharacter::ReleasePossessionTarget() { RPC_S2C_ReleasePossessionTarget(); }

// Clearing takes the same path as copying, with two empty ids as the look, so S2C_SetMimicTarget
// also makes its voice request for it.
void NetworkCharacter::ClearMimicTarget() { RPC_S2C_SetMimicTarget(Guid{}, Guid{}); }

// Harmed makes the voice request on the calling peer alone, while the relayed call lets each
// receiving peer run the character's own Attacked reaction. Harm that is no attack can use Harmed
// by itself.
void NetworkCharacter::Attacked(NetworkCharacter* from) {
    Harmed(from);
    RPC_S2C_Attacked(from);
}

void NetworkCharacter::Harmed(NetworkCharacter* /*from*/) {
    auto* character = CharacterBehaviour();
    if (auto* voice = character ? character->VoiceController() : nullptr)
        voice->Request(VoiceId::TakeDamage, InGameVoiceTarget::All, 0.0f, false);
}

void NetworkCharacter::NotifyStartHealing(NetworkCharacter* target) { RPC_C2S_NotifyStartHealing(target); }

// The event is raised only here, on the peer that calls this method; the receiving peers get the
// silhouette through S2C_DetectedBySensing and no event.
void NetworkCharacter::DetectedBySensing(Network::NetworkPlayer* invoker) {
    RPC_S2C_DetectedBySensing(invoker);
    onDetectedBySensing.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::PlayVoice(Sound::VoiceId voiceId) {
    // The host takes a voice only from the character's controller or from its own copy: a client's
    // copy of someone else's character stays quiet instead of sending a call the host drops.
    if (!HasStateAuthority() && !HasInputAuthority()) return;
    RPC_C2S_PlayVoice(voiceId);
}

void NetworkCharacter::DropItem(const std::string& itemId) { RPC_C2S_DropItem(Guid::Parse(itemId)); }

// The weapon id is taken from the character and not from the parameter. Without a character it is
// empty, which HoldsWeapon refuses on the host.
void NetworkCharacter::WeaponTriggered(const WeaponTriggerParameter& parameter) {
    auto* character = CharacterBehaviour();
    RPC_C2S_NotifyWeaponTriggered(character ? static_cast<const ICharacterCommandContext&>(*character).CurrentWeaponId() : std::string(), parameter.Position,
                                  parameter.Forward, parameter.ChainIndex);
}

// Asks only for the visible effect of a hit; damage goes separately through Attack. A hit without
// a receiver is still sent, with a null object.
void NetworkCharacter::Hit(const HitParameter& hitParameter) {
    Platform::Realtime::NetworkObject* hitObject = nullptr;
    if (auto* receiver = hitParameter.Receiver) {
        auto* object = receiver->DamageReceiverObject();
        hitObject = object ? object->GetComponent<Platform::Realtime::NetworkObject>() : nullptr;
        // A receiver of another runner is not ours to show.
        if (hitObject && !IsSameNetworkContext(hitObject)) return;
        // Hits on killers show no effect.
        if (auto* character = receiver->AsCharacter(); character && character->IsKiller()) return;
    }
    RPC_C2S_NotifyHit(hitObject, hitParameter.EffectType, hitParameter.OnHitEffectType, hitParameter.Position,
                      hitParameter.Normal);
}

// Sends one call per target, so the host judges each target by itself in C2S_Attack and refusing
// one does not stop the others. Of three targets, one without a NetworkObject is passed over and
// two calls go out.
void NetworkCharacter::Attack(const AttackParameter& attackParameter) {
    for (auto* target : attackParameter.Targets) {
        auto* object = target ? target->DamageReceiverObject() : nullptr;
        auto* networkObject = object ? object->GetComponent<Platform::Realtime::NetworkObject>() : nullptr;
        if (networkObject) RPC_C2S_Attack(networkObject, attackParameter.Damage);
    }
}

// ---- bodies -----------------------------------------------------------------------------------

void NetworkCharacter::S2C_SetCameraRotation(float pitch, float yaw) {
    auto* character = CharacterBehaviour();
    if (auto* body = character ? character->Body() : nullptr) body->UpdateCameraTarget(pitch, yaw);
}

void NetworkCharacter::C2S_NotifyHit(const RpcInfo& info, ObjectRef hitObject, HitEffectType effectType,
                                     OnHitEffectType onHitEffectType, Vector3 position, Vector3 normal) {
    // The order of the tests matters: first the sender, then finite numbers, then the distance,
    // then the optional witness, and only then the relay.
    if (!AcceptsFromController(RPC_C2S_NotifyHit, info)) return;
    // Every peer places the effect there: a point far off its object is refused.
    if (!Finite(position) || !Finite(normal)) return;
    // With an object, the position is an offset from that object. An offset of (0, 15, 0) gives
    // 225, under the limit of 256, and passes; (0, 17, 0) gives 289 and is refused. Without an
    // object the position is a world point, to which this limit cannot apply.
    if (hitObject && position.sqrMagnitude() > kMaxLocalHitOffset * kMaxLocalHitOffset) return;
    // The witness is an optional callback that has the last word on a hit; while none is set, the
    // hit goes on to the relay. It gets a world point, so the offset is first turned by the
    // object's rotation and then added to its position: an unrotated object at (10, 0, 0) with
    // offset (0, 1, 0) gives (10, 1, 0).
    if (hitEffectWitness) {
        auto* object = hitObject ? hitObject->gameObject() : nullptr;
        auto* receiver = object ? object->GetComponent<IDamageReceiver>() : nullptr;
        const auto point = object ? object->transform()->position() + object->transform()->rotation() * position : position;
        if (!hitEffectWitness(receiver, point)) return;
    }
    // The offset is relayed as it came, not the world point worked out for the witness, so a peer
    // can place the effect on its own copy of the object even where that copy stands slightly
    // elsewhere.
    RPC_S2C_Hit(hitObject, effectType, onHitEffectType, position, normal);
}

void NetworkCharacter::S2C_Hit(ObjectRef hitObject, HitEffectType effectType, OnHitEffectType onHitEffectType,
                               Vector3 position, Vector3 normal) {
    // The effect is started and left to run; this method returns without waiting for it, as do the
    // load calls below that end in Forget.
    PlayHitEffect(hitObject, effectType, onHitEffectType, position, normal).Forget();
}

void NetworkCharacter::S2C_PlayRecoveryEffect() { PlayRecoveryEffect().Forget(); }

void NetworkCharacter::S2C_HpChanged(std::int32_t value) {
    // The field is stored on the host as well, because SynchronizeParameter sends it from there.
    // Only the other peers go on to write the value into the behaviour.
    currentHp = value;
    if (IsOnHost()) return;
    if (auto* character = CharacterBehaviour()) character->SetActualHp(value);
}

void NetworkCharacter::C2S_NotifySpawned(const RpcInfo& info, Platform::Realtime::PlayerRef player) {
    if (!AcceptsOwnReport(RPC_C2S_NotifySpawned, info, player)) return;
    Logger().Log("RPC_C2S_NotifySpawned " + player.ToString());
    // The rotation is sent before the event is raised, so whatever the listeners of onSpawned send
    // comes after it.
    RPC_S2C_InitializeRotation(transform()->rotation());
    onSpawned.OnNext(player);
}

void NetworkCharacter::S2C_InitializeRotation(Quaternion rotation) {
    Logger().Log("RPC_S2C_InitializeRotation");
    transform()->SetRotation(rotation);
}

void NetworkCharacter::C2S_NotifyLoaded(const RpcInfo& info, Platform::Realtime::PlayerRef player) {
    if (!AcceptsOwnReport(RPC_C2S_NotifyLoaded, info, player)) return;
    Logger().Log("RPC_C2S_NotifyLoaded " + player.ToString());
    onLoaded.OnNext(player);
}

void NetworkCharacter::C2S_NotifyAnimationStateChanged(const RpcInfo& info, Name64 state) {
    if (!AcceptsFromController(RPC_C2S_NotifyAnimationStateChanged, info)) return;
    std::string name = state.ToString();
    Logger().Log("RPC_C2S_NotifyAnimationStateChanged " + name);
    auto* character = CharacterBehaviour();
    if (auto* voice = character ? character->VoiceController() : nullptr) {
        // These voices are requested on the host, by the name of the reported state. A character
        // with low hit points makes no idle request.
        if (name == "Jump") {
            voice->Request(VoiceId::Jump, InGameVoiceTarget::Self, 0.0f, false);
        } else if (name == "Look" && !character->IsLowHp()) {
            voice->Request(VoiceId::Idle, InGameVoiceTarget::Self, 120.0f, true);
        }
    }
    // The relay does not depend on the voice branch: a state name with no voice, or a character
    // without a voice controller, is still passed on to the peers.
    RPC_S2C_SynchronizeAnimationState(state);
}

void NetworkCharacter::S2C_SynchronizeAnimationState(Name64 state) {
    Logger().Log("RPC_S2C_SynchronizeAnimationState " + state.ToString());
    // The peer that plays the animation itself must not replay it from the echo. For a player's
    // character that is the controlling peer, for a bot it is the host. The host still replays the
    // animations of characters that other players control.
    if (HasInputAuthority() || (IsOnHost() && IsBot)) return;
    if (auto* character = CharacterBehaviour()) character->ReplicateAnimationState(state.ToString());
}

void NetworkCharacter::S2C_SynchronizeCharacterState(CharacterStateType state) {
    Logger().Log("RPC_S2C_SynchronizeCharacterState " + std::string(CharacterStateTypeName(state)));
    // The announced state is the host's own, so the host's copy is not set a second time from its
    // announcement.
    if (IsOnHost()) return;
    if (auto* character = CharacterBehaviour()) character->SetState(state);
}

void NetworkCharacter::S2C_LoadCharacter(Guid characterId, Guid skinId, NetworkSkills learnedSkills,
                                         NetworkSkills equippedSkills, std::vector<Guid> supportItemIds) {
    Logger().Log("RPC_S2C_LoadCharacter " + characterId.ToString() + " " + skinId.ToString());
    std::vector<std::string> items;
    items.reserve(supportItemIds.size());
    for (const auto& id : supportItemIds) items.push_back(id.ToString());
    // The load runs on after this method returns, so the character cannot be taken as loaded here.
    // The lists are moved into it and must not be read below this point.
    LoadCharacterInternal(PairOf(characterId, skinId), std::move(learnedSkills), std::move(equippedSkills), std::move(items))
        .Forget();
}

void NetworkCharacter::S2C_SetPlayerName(Name64 name) {
    Logger().Log("RPC_S2C_SetPlayerName " + name.ToString());
    if (auto* character = CharacterBehaviour()) character->SetPlayerName(name.ToString());
}

void NetworkCharacter::S2C_LoadMob(Guid mobId) {
    Logger().Log("RPC_S2C_LoadMob " + mobId.ToString());
    LoadMobInternal(mobId.ToString()).Forget();
}

void NetworkCharacter::S2C_LoadImmortalKiller(Guid characterId, Guid skinId) {
    Logger().Log("RPC_S2C_LoadImmortalKiller " + characterId.ToString() + " " + skinId.ToString());
    LoadImmortalKillerInternal(PairOf(characterId, skinId)).Forget();
}

void NetworkCharacter::S2C_LoadMimic(Guid characterId, Guid skinId) {
    Logger().Log("RPC_S2C_LoadMimic  " + characterId.ToString() + " " + skinId.ToString());
    LoadMimicInternal(PairOf(characterId, skinId)).Forget();
}

void NetworkCharacter::S2C_SetInventory(InventoryRef reference) {
    // A reference to some other kind of behaviour fails the cast and is then handled just like
    // null.
    auto* networkInventory = dynamic_cast<NetworkInventory*>(reference);
    Logger().Log("RPC_S2C_SetInventory " + (networkInventory ? networkInventory->name() : std::string("None")));
    inventory = networkInventory;
    // The host lets only this character's controller change the inventory's counts.
    if (networkInventory) networkInventory->SetHolder(Object());
    // The character gets a pointer to the inventory inside the network object and no copy. The
    // network object must therefore outlive that use, or a call with a null reference has to come
    // first.
    if (auto* character = CharacterBehaviour())
        character->SetInventory(networkInventory ? &networkInventory->inventory : nullptr);
}

// Every peer plays the announced skill; an active skill with a walk or a timeline is held back by
// the host's flow, which invokes it everywhere with call 19.
void NetworkCharacter::S2C_StartSkillFlow(Guid skillId) {
    Logger().Log("RPC_S2C_StartSkillFlow " + skillId.ToString());
    auto* character = CharacterBehaviour();
    auto* skills = character ? character->Skill() : nullptr;
    std::shared_ptr<InGameSkill> skill;
    // A skill this peer does not find on the character ends the call here, before any event, voice
    // or motion.
    if (!skills || !skills->TryGet(skillId.ToString(), skill) || !skill) return;
    if (skill->IsActiveSkill()) {
        // Raised when an active skill is announced. Its counterpart onActiveSkillInvoked is raised
        // in S2C_InvokeSkill, when the effect runs, so listeners can tell the two moments apart.
        onActiveSkill.OnNext(Platform::Reactive::Unit{});
        if (auto* voice = character->VoiceController()) voice->Request(VoiceId::Skill, InGameVoiceTarget::Self, 0.0f, false);
        // The environment is looked up only for a killer. For a survivor it stays null, and with
        // it the local character, so the notices below are skipped.
        auto* environment = character->IsKiller() ? GameEnvironment::Instance() : nullptr;
        if (auto* local = environment ? environment->LocalCharacter() : nullptr) {
            local->FeelKillerAction(character, false);
            local->FeelKillerPoem(character, skill->ActivationMessage(), false);
        }
        // How a case ends decides who applies the skill: a break goes on to the invocation at the
        // end of this method, while a return leaves it to the started flow. A new motion type that
        // plays at once needs a break, one that takes time first needs a return.
        switch (skill->ActiveSkillMotionType()) {
            case ActiveSkillMotionType::SkillMotion:
                if (auto* body = character->Body()) body->Skill();
                break;
            case ActiveSkillMotionType::ApproachTerminal: StartApproachTerminalSkillFlowOnHost(skill).Forget(); return;
            case ActiveSkillMotionType::BeforeTimeline: StartTimelineActiveSkillFlowOnHost(skill, true).Forget(); return;
            case ActiveSkillMotionType::AfterTimeline: StartTimelineActiveSkillFlowOnHost(skill, false).Forget(); return;
            case ActiveSkillMotionType::None:
            case ActiveSkillMotionType::AttackSkill: break;
            default:
                // An unknown motion type is logged as an exception object and not thrown, so the
                // remote call ends normally, but the skill is not invoked.
                Platform::Core::Debug::LogException(
                    std::out_of_range("ActiveSkillMotionType " +
                                      std::to_string(static_cast<std::int32_t>(skill->ActiveSkillMotionType()))),
                    this);
                return;
        }
    }
    // Reached by passive skills and by active ones whose motion does not hold them back; the same
    // call applies both kinds.
    character->InvokePassiveSkill(skillId.ToString());
}

void NetworkCharacter::S2C_InvokeSkill(Guid skillId) {
    Logger().Log("RPC_S2C_InvokeSkill " + skillId.ToString());
    auto* character = CharacterBehaviour();
    auto* skills = character ? character->Skill() : nullptr;
    std::shared_ptr<InGameSkill> skill;
    if (!skills || !skills->TryGet(skillId.ToString(), skill) || !skill) return;
    // The second half for skills that were held back. Voice, motion and notices belong to the
    // announcement and are not repeated. The event follows the invocation, so its listeners run
    // after the effect was applied.
    character->InvokePassiveSkill(skillId.ToString());
    if (skill->IsActiveSkill()) onActiveSkillInvoked.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::C2S_ContextualAction(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_ContextualAction, info) || !AcceptsWhileFree(RPC_C2S_ContextualAction, info)) return;
    Logger().Log("RPC_C2S_ContextualAction");
    // The request only raises an event; which action is meant is decided by the event's listeners,
    // and nothing is relayed from here.
    onContextualAction.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::C2S_ActiveSkillAction(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_ActiveSkillAction, info) || !AcceptsWhileFree(RPC_C2S_ActiveSkillAction, info))
        return;
    Logger().Log("RPC_C2S_ActiveSkillAction");
    onActiveSkillAction.OnNext(Platform::Reactive::Unit{});
}

// There is no AcceptsWhileFree here, unlike in the other skill action: Dying is itself a held
// state, so that test would refuse the very character this request is meant for.
void NetworkCharacter::C2S_DyingSkillAction(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_DyingSkillAction, info)) return;
    Logger().Log("RPC_C2S_DyingSkillAction");
    onDyingSkillAction.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::C2S_Attack(const RpcInfo& info, ObjectRef target, std::int32_t damage) {
    if (!AcceptsFromController(RPC_C2S_Attack, info)) return;
    auto* character = CharacterBehaviour();
    auto* object = target ? target->gameObject() : nullptr;
    auto* receiver = object ? object->GetComponent<IDamageReceiver>() : nullptr;
    // A negative damage would heal.
    if (!character || !receiver || damage < 0) return;
    // Compares with the hit points before the hit: with 30 left, a damage of 30 is fatal and 29 is
    // not. It is worked out ahead of CanAttack, so the log line also appears for attacks that are
    // then refused.
    bool fatal = damage >= receiver->ActualHp();
    Logger().Log("RPC_C2S_Attack " + ObjectName(target) + " " + std::to_string(damage) + " fatal: " + Text(fatal));
    if (!character->CanAttack(receiver)) return;
    // The hit points are not changed here. The event carries the receiver, the damage and the
    // fatal flag to the listeners that settle the attack.
    onAttack.OnNext(AttackEvent{receiver, damage, fatal});
}

void NetworkCharacter::S2C_Attacked(NetworkCharacter* attacker) {
    if (auto* character = CharacterBehaviour()) character->Attacked(BehaviourOf(attacker));
}

void NetworkCharacter::C2S_NotifyWeaponTriggered(const RpcInfo& info, std::string weaponId, Vector3 position,
                                                 Vector3 forward, std::int32_t chainIndex) {
    if (!AcceptsFromController(RPC_C2S_NotifyWeaponTriggered, info)) return;
    auto* character = CharacterBehaviour();
    // Every peer replays what is relayed: only a weapon the character holds, pointed somewhere, at
    // a chain step the weapon has. The id is the sender's and stays out of the warning.
    if (!character || !HoldsWeapon(*character, weaponId)) {
        DropCall(RPC_C2S_NotifyWeaponTriggered, info, "it names a weapon the character does not hold");
        return;
    }
    // A direction with a bad component is given an infinite length, so the one isfinite test below
    // catches it together with a direction whose components are finite but whose length overflows.
    // Dividing by such a length would give zero or NaN.
    const float length = Finite(forward) ? forward.magnitude() : std::numeric_limits<float>::infinity();
    if (!Finite(position) || !std::isfinite(length)) {
        DropCall(RPC_C2S_NotifyWeaponTriggered, info, "its position or direction is not finite");
        return;
    }
    // Example: for a loaded melee weapon with three motions, steps 0 to 2 pass and 3 is refused;
    // for a loaded gun, 1 is refused already.
    if (chainIndex < 0 || chainIndex >= ChainCountOf(*character, weaponId)) {
        DropCall(RPC_C2S_NotifyWeaponTriggered, info, "its chain index " + std::to_string(chainIndex) + " is outside the weapon");
        return;
    }
    // A swing with no target nor stick has no direction of its own: it goes the way the character faces.
    forward = length < MinTriggerForward ? transform()->forward() : forward / length;
    Logger().Log("RPC_C2S_NotifyWeaponTriggered " + weaponId + " " + Text(position) + " " + Text(forward) + " " +
                 std::to_string(chainIndex));
    // The peers receive the normalized direction and not the sender's: (3, 0, 4) has length 5 and
    // goes out as (0.6, 0, 0.8). A direction shorter than 0.001 has been replaced by the way the
    // host's copy faces, which also avoids dividing by a length near zero.
    RPC_S2C_WeaponTriggered(weaponId, position, forward, chainIndex);
}

void NetworkCharacter::S2C_WeaponTriggered(std::string weaponId, Vector3 position, Vector3 forward,
                                           std::int32_t chainIndex) {
    Logger().Log("RPC_S2C_WeaponTriggered " + weaponId + " " + Text(position) + " " + Text(forward) + " " +
                 std::to_string(chainIndex));
    // The trigger is not replayed where IsOrigin holds, since the peer a trigger came from has
    // already carried it out; S2C_ChangeItem keeps the same rule.
    if (IsOrigin()) return;
    if (auto* character = CharacterBehaviour()) character->ReplicateWeaponTrigger(weaponId, position, forward, chainIndex);
}

void NetworkCharacter::C2S_NotifyStartHealing(const RpcInfo& info, NetworkCharacter* target) {
    if (!AcceptsFromController(RPC_C2S_NotifyStartHealing, info)) return;
    Logger().Log("RPC_C2S_NotifyStartHealing " + CharacterName(target));
    RPC_S2C_StartHealing(target);
}

void NetworkCharacter::S2C_StartHealing(NetworkCharacter* target) {
    Logger().Log("RPC_S2C_StartHealing " + CharacterName(target));
    auto* targetCharacter = BehaviourOf(target);
    if (!targetCharacter) return;
    // The healing is received by the target's behaviour, not by the character that carries this
    // call. The healer is looked up afterwards and only for the log, so a missing healer does not
    // stop the healing.
    targetCharacter->ReceiveHealing();
    auto* healer = CharacterBehaviour();
    auto* healerBody = healer ? healer->Body() : nullptr;
    auto* targetBody = targetCharacter->Body();
    Platform::Core::Debug::Log("HealingLog//RPC_S2C_StartHealing=>From:" + (healerBody ? healerBody->name() : std::string()) +
                                   " /To:" + (targetBody ? targetBody->name() : std::string()) +
                                   "=>hp:" + std::to_string(targetCharacter->ActualHp()),
                               this);
}

void NetworkCharacter::C2S_DropItem(const RpcInfo& info, Guid itemId) {
    if (!AcceptsFromController(RPC_C2S_DropItem, info)) return;
    Logger().Log("RPC_C2S_DropItem " + itemId.ToString());
    onDropItem.OnNext(itemId.ToString());
}

void NetworkCharacter::C2S_CancelUnlocking(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_CancelUnlocking, info)) return;
    auto* character = CharacterBehaviour();
    // Only the work it breaks off ends here; a late cancel finds the work over and does nothing.
    if (!character || !IsWorkState(StateOf(character))) {
        Logger().Log("RPC_C2S_CancelUnlocking : Not at work");
        return;
    }
    // Reached only from a work state. If the character was stunned while the cancel was on its
    // way, the test above has already returned and the stun stays.
    character->SetState(CharacterStateType::Default);
}

void NetworkCharacter::C2S_NotifyItemChanged(const RpcInfo& info, Guid itemId) {
    if (!AcceptsFromController(RPC_C2S_NotifyItemChanged, info)) return;
    Logger().Log("RPC_C2S_NotifyItemChanged " + IdText(itemId));
    // An empty id is relayed like any other and reaches ChangeCurrentItem as an empty string.
    RPC_S2C_ChangeItem(itemId);
}

void NetworkCharacter::S2C_ChangeItem(Guid itemId) {
    Logger().Log("RPC_S2C_ChangeItem " + IdText(itemId));
    if (IsOrigin()) return;
    if (auto* character = CharacterBehaviour()) character->ChangeCurrentItem(IdText(itemId));
}

void NetworkCharacter::S2C_SetPossessed(bool value) {
    Logger().Log("RPC_S2C_SetPossessed " + Text(value));
    auto* character = CharacterBehaviour();
    if (!character) return;
    // The notices are for a mob that becomes possessed. A release, or a character that is no mob,
    // goes straight to the flag below.
    if (value && character->IsMob()) {
        auto* environment = GameEnvironment::Instance();
        auto* local = environment ? environment->LocalCharacter() : nullptr;
        if (local) {
            // The message text belongs to the killer, who may be absent; the notice is then given
            // with an empty text and not left out.
            auto* killer = environment->Killer();
            local->FeelKillerAction(character, false);
            local->FeelKillerPoem(character, killer ? killer->PossessedMessage : std::string(), false);
        }
    }
    // Set after the notices, so FeelKillerAction and FeelKillerPoem run before this call marks the
    // character.
    character->SetPossessed(value);
}

void NetworkCharacter::S2C_SetPossessionTarget(NetworkCharacter* target) {
    Logger().Log("RPC_S2C_StartPossession " + CharacterName(target));
    if (auto* character = CharacterBehaviour()) character->SetPossessionTarget(BehaviourOf(target));
}

void NetworkCharacter::S2C_ReleasePossessionTarget() {
    Logger().Log("RPC_S2C_ReleasePossessionTarget");
    if (auto* character = CharacterBehaviour()) character->SetPossessionTarget(nullptr);
}

void NetworkCharacter::C2S_NotifyWatchTargetChanged(const RpcInfo& info, NetworkCharacter* watchTarget) {
    if (!AcceptsFromController(RPC_C2S_NotifyWatchTargetChanged, info)) return;
    Logger().Log("RPC_C2S_NotifyWatchTargetChanged " + CharacterName(watchTarget));
    RPC_S2C_ChangeWatchTarget(watchTarget);
}

void NetworkCharacter::S2C_ChangeWatchTarget(NetworkCharacter* watchTarget) {
    Logger().Log("RPC_S2C_ChangeWatchTarget " + CharacterName(watchTarget));
    // The controlling peer chose the target itself and keeps its own choice, which may already be
    // newer than this echo.
    if (HasInputAuthority()) return;
    if (auto* character = CharacterBehaviour()) character->SetWatchTarget(BehaviourOf(watchTarget));
}

void NetworkCharacter::C2S_NotifyKillerFound(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_NotifyKillerFound, info)) return;
    onKillerFound.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::C2S_RequestReleasePossession(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_RequestReleasePossession, info)) return;
    onReleasePossession.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::C2S_RequestImmortalTransform(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_RequestImmortalTransform, info)) return;
    auto* character = CharacterBehaviour();
    // Power is read from the host's copy of the character, so the request passes only when the
    // host also counts it as full.
    if (!character || !character->IsImmortalPowerFull()) {
        Logger().Log("RPC_C2S_RequestImmortalTransform : Not full power");
        return;
    }
    Logger().Log("RPC_C2S_RequestImmortalTransform");
    onRequestImmortalTransform.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::C2S_RequestReleaseImmortalTransform(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_RequestReleaseImmortalTransform, info) ||
        !AcceptsWhileFree(RPC_C2S_RequestReleaseImmortalTransform, info))
        return;
    Logger().Log("RPC_C2S_RequestReleaseImmortalTransform");
    onRequestReleaseImmortalTransform.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::C2S_CopyMimicTarget(Guid characterId, Guid skinId) {
    Logger().Log("RPC_C2S_CopyMimicTarget " + IdText(characterId) + " " + IdText(skinId));
    // The host finds the survivor itself: a look is copied only from one standing close in sight.
    auto* character = CharacterBehaviour();
    if (!character || !character->IsKiller() || IsHeldState(StateOf(character)) ||
        !CopyableSurvivor(*character, PairOf(characterId, skinId))) {
        Logger().Log("RPC_C2S_CopyMimicTarget : No survivor of that look in reach");
        return;
    }
    RPC_S2C_SetMimicTarget(characterId, skinId);
}

void NetworkCharacter::S2C_SetMimicTarget(Guid characterId, Guid skinId) {
    Logger().Log("RPC_S2C_SetMimicTarget " + IdText(characterId) + " " + IdText(skinId));
    auto* character = CharacterBehaviour();
    if (!character) return;
    if (auto* voice = character->VoiceController())
        voice->Request(VoiceId::Sensing, InGameVoiceTarget::SelfAndNotSurvivor, 0.0f, false);
    // An empty look from ClearMimicTarget comes through here as well and is replicated in the same
    // way as a copied one.
    character->ReplicateMimicTarget(PairOf(characterId, skinId));
}

void NetworkCharacter::C2S_RequestMimicTransform(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_RequestMimicTransform, info)) return;
    auto* character = CharacterBehaviour();
    // A look must have been copied first. The host asks its own copy, which S2C_SetMimicTarget
    // keeps up to date.
    if (!character || !character->HasMimicTarget()) {
        Logger().Log("RPC_C2S_RequestMimicTransform : Mimic target not copied");
        return;
    }
    Logger().Log("RPC_C2S_RequestMimicTransform");
    onRequestMimicTransform.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::C2S_RequestOffensive(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_RequestOffensive, info) || !AcceptsWhileFree(RPC_C2S_RequestOffensive, info)) return;
    Logger().Log("RPC_C2S_RequestOffensive");
    onRequestOffensive.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::C2S_RequestReleaseMimicTransform(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_RequestReleaseMimicTransform, info) ||
        !AcceptsWhileFree(RPC_C2S_RequestReleaseMimicTransform, info))
        return;
    Logger().Log("RPC_C2S_RequestReleaseMimicTransform");
    onRequestReleaseMimicTransform.OnNext(Platform::Reactive::Unit{});
}

// A sensing is taken at most once per cooldown of the killer body's sensing skill, however often
// a peer asks.
void NetworkCharacter::C2S_RequestSensing(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_RequestSensing, info)) return;
    auto* character = CharacterBehaviour();
    auto* killerBody = character ? dynamic_cast<KillerCharacterBody*>(character->Body()) : nullptr;
    double now = GameTime();
    // The first request finds no stamp and passes. With a cooldown of 10 and a sensing taken at
    // 100, a request at 109 is refused and one at 110 passes, as the comparison is strict. Without
    // a killer body there is no skill to read a cooldown from, so none applies.
    if (killerBody && lastSensingTime_ && now - *lastSensingTime_ < killerBody->SensingSkill().SensingCooldownTime()) {
        Logger().Log("RPC_C2S_RequestSensing : Cooling down");
        return;
    }
    Logger().Log("RPC_C2S_RequestSensing");
    // Only an accepted request moves the stamp. If refused ones did too, a peer that keeps asking
    // would push its own cooldown ahead without end.
    lastSensingTime_ = now;
    RPC_S2C_InvokeSensing();
    onInvokeSensing.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::S2C_InvokeSensing() {
    Logger().Log("RPC_S2C_InvokeSensing");
    if (auto* character = CharacterBehaviour()) character->InvokeSensing();
}

void NetworkCharacter::C2S_RequestRevealTarget(const RpcInfo& info, NetworkCharacter* target, float duration) {
    // Reveals come from skill effects, which run on the host's copy too: the host's own request is
    // the one taken, with its skill's time, and no peer's request reveals anything.
    if (!info.IsInvokeLocal) {
        DropCall(RPC_C2S_RequestRevealTarget, info, "reveals are the host's own skills'");
        return;
    }
    // The log shows the time as it was asked for. What is sent on is never negative: -2 becomes 0,
    // and so does NaN, because it fails the >= test.
    Logger().Log("RPC_C2S_RequestRevealTarget " + CharacterName(target) + " " + std::to_string(duration));
    // A negative time would end the silhouette before it shows.
    RPC_S2C_RevealTarget(this, target, duration >= 0.0f ? duration : 0.0f);
}

void NetworkCharacter::S2C_RevealTarget(NetworkCharacter* revealer, NetworkCharacter* target, float duration) {
    Logger().Log("RPC_S2C_RevealTarget " + CharacterName(revealer) + " " + CharacterName(target) + " " +
                 std::to_string(duration));
    auto* targetCharacter = BehaviourOf(target);
    if (!targetCharacter) return;
    // The revealer is the observer by default and remains so on a peer that has no local
    // character.
    auto* observer = BehaviourOf(revealer);
    auto* environment = GameEnvironment::Instance();
    auto* local = environment ? environment->LocalCharacter() : nullptr;
    // Each peer decides this for itself: where the local character is an enemy of the target or a
    // mimic survivor, the silhouette is applied with that local character as observer instead of
    // the revealer.
    if (local && (local->IsEnemy(*targetCharacter) || local->IsMimicSurvivor())) observer = local;
    targetCharacter->ApplySilhouette(observer, GameSetting::DetectSensingSilhouetteColor(), duration);
}

void NetworkCharacter::S2C_DetectedBySensing(Network::NetworkPlayer* invoker) {
    auto* character = CharacterBehaviour();
    if (!character) return;
    // Runs before the invoker is resolved, so the detection is noted even when the chain below
    // ends in null.
    SilhouetteDetector::Detect(character);
    // The way goes from the player to its main character object, to that object's behaviour and to
    // its body. Each step may give null, and a body that is no killer's ends the call before the
    // silhouette.
    auto* invokerObject = invoker ? invoker->MainCharacterObject.Get() : nullptr;
    auto* invokerCharacter = invokerObject ? invokerObject->GetComponent<Battle::CharacterBehaviour>() : nullptr;
    auto* killerBody = invokerCharacter ? dynamic_cast<KillerCharacterBody*>(invokerCharacter->Body()) : nullptr;
    if (!killerBody) return;
    // The silhouette lasts for the SensingTime of the invoker's skill, which is a different value
    // from the cooldown used in C2S_RequestSensing.
    character->ApplySilhouette(invokerCharacter, GameSetting::DetectSensingSilhouetteColor(),
                               killerBody->SensingSkill().SensingTime());
    character->FeelKillerAction(invokerCharacter, true);
}

void NetworkCharacter::C2S_PlayVoice(const RpcInfo& info, Sound::VoiceId voiceId) {
    if (!AcceptsFromController(RPC_C2S_PlayVoice, info)) return;
    RPC_S2C_PlayVoice(voiceId);
}

void NetworkCharacter::S2C_PlayVoice(Sound::VoiceId voiceId) {
    auto* character = CharacterBehaviour();
    if (auto* voice = character ? character->VoiceController() : nullptr) voice->Play(voiceId);
}

void NetworkCharacter::S2C_SetTreasure(bool value) {
    auto* character = CharacterBehaviour();
    if (!character) return;
    if (value) {
        // An infinite time means the silhouette does not run out by itself; it stays until a call
        // with false arrives. It is tied to no observer.
        character->ApplySilhouette(nullptr, GameSetting::DetectSensingSilhouetteColor(),
                                   std::numeric_limits<float>::infinity());
    } else {
        // This ends all silhouettes of the character, including one from a reveal or a sensing
        // that still had time left.
        character->DisableAllSilhouette();
    }
    if (!IsOnHost()) character->SetTreasure(value);
}

void NetworkCharacter::C2S_SpawnEffectVolume(const RpcInfo& info, std::string id, Vector3 position, Quaternion rotation) {
    if (!AcceptsFromController(RPC_C2S_SpawnEffectVolume, info)) return;
    // The text is moved into the event, so it must not be read after this statement; the same
    // holds for the two spawn requests below.
    onSpawnEffectVolume.OnNext(SpawnEffectVolumeEvent{std::move(id), position, rotation});
}

void NetworkCharacter::C2S_SpawnMob(const RpcInfo& info, std::string id, Vector3 position, float stunTime) {
    if (!AcceptsFromController(RPC_C2S_SpawnMob, info)) return;
    onSpawnMob.OnNext(SpawnMobEvent{std::move(id), position, stunTime});
}

void NetworkCharacter::C2S_SpawnDynamicObstacle(const RpcInfo& info, std::string templateAddress, Vector3 position,
                                                Quaternion rotation) {
    if (!AcceptsFromController(RPC_C2S_SpawnDynamicObstacle, info)) return;
    onSpawnDynamicObstacle.OnNext(SpawnDynamicObstacleEvent{std::move(templateAddress), position, rotation});
}

void NetworkCharacter::C2S_UseMedicalKit(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_UseMedicalKit, info)) return;
    auto* character = CharacterBehaviour();
    // Requiring Default rules out held and work states at once, so AcceptsWhileFree is not needed.
    // The kit is looked up in the host's inventory, and no use is taken from it here.
    if (!character || StateOf(character) != CharacterStateType::Default || !HoldsUsableMedicalKit(*character)) {
        Logger().Log("RPC_C2S_UseMedicalKit : No usable medical kit in hand");
        return;
    }
    RPC_S2C_UseMedicalKit();
}

void NetworkCharacter::S2C_UseMedicalKit() {
    auto* character = CharacterBehaviour();
    if (!character) return;
    // Cleared before the state changes, so whatever runs on entering SelfHealing does not find a
    // character from an earlier action.
    character->LastActedCharacter = nullptr;
    // Set on the host too, unlike in S2C_SynchronizeCharacterState: the host's copy enters the
    // state through this same call.
    character->SetState(CharacterStateType::SelfHealing);
}

void NetworkCharacter::S2C_SetHealingTargetProgress(float progress) {
    // Progress is replicated from the host outward, so the host's own healing target is left as it
    // is.
    if (IsOnHost()) return;
    auto* character = CharacterBehaviour();
    if (auto* target = character ? character->HealingTarget() : nullptr) target->ReplicateProgress(progress);
}

void NetworkCharacter::S2C_SetLastActedCharacter(NetworkCharacter* acted) {
    if (auto* character = CharacterBehaviour()) character->LastActedCharacter = BehaviourOf(acted);
}

void NetworkCharacter::C2S_Call() {
    Logger().Log("RPC_C2S_Call");
    RPC_S2C_Call();
}

void NetworkCharacter::S2C_Call() {
    Logger().Log("RPC_S2C_Call");
    auto* character = CharacterBehaviour();
    if (auto* voice = character ? character->VoiceController() : nullptr) voice->Play(VoiceId::Call);
}

// The answer is always for the character that carries the call, whoever the message names; only a
// survivor is warped, and a request inside the forbidden time of the last answer is not warped and
// is told the time still forbidden.
void NetworkCharacter::C2S_RequestEmergency(NetworkCharacter* requester, EmergencyCheckResult result) {
    Logger().Log("RPC_C2S_RequestEmergency " + CharacterName(requester) + " " + ResultName(result));
    const Vector3 zero;
    double now = GameTime();
    if (lastEmergencyAnswerTime_) {
        // Example: an answer at time 100 with 30 forbidden seconds and a request at 110.5 leave
        // 19.5, which is told as 20. Rounding up keeps the told wait from being shorter than the
        // real one. At exactly 130 the rest is 0 and the request goes on.
        double rest = *lastEmergencyAnswerTime_ + lastEmergencyForbiddenSeconds_ - now;
        if (rest > 0.0) {
            // This refusal leaves the stored time and seconds as they are, so asking again neither
            // lengthens nor restarts the wait.
            RPC_S2C_ResultEmergency(this, false, static_cast<std::int32_t>(std::ceil(rest)), zero);
            return;
        }
    }
    bool warp = false;
    std::int32_t forbidden = 0;
    Vector3 spawnPoint = zero;
    auto* character = CharacterBehaviour();
    switch (result) {
        case EmergencyCheckResult::Cancel: forbidden = GameSetting::AfetrCancelingEmrgencyForbiddenTime(); break;
        // Nothing is forbidden and nobody is warped, but the answer is still recorded, with 0
        // seconds, so it does not hold back the next request.
        case EmergencyCheckResult::None: break;
        case EmergencyCheckResult::NeedEmergency: {
            auto* environment = GameEnvironment::Instance();
            // When a condition fails, the break leaves warp false and the forbidden time 0: the
            // character is told no and may ask again at once.
            if (!character || !character->IsSurvivor() || !environment) break;
            auto* group = environment->GetNearestSpawnPointGroup(InGameCharacterRole::Survivor,
                                                                 character->transform()->position());
            if (!group) break;
            // Set only after a spawn point group was found, so that an answer with a warp also
            // carries a place to go to.
            warp = true;
            forbidden = GameSetting::AfetrEmrgencyForbiddenTime();
            spawnPoint = environment->SpawnPoint(InGameCharacterRole::Survivor, group, 0)->position();
            break;
        }
    }
    // Time and seconds form a pair that the test at the top adds together, so they must be stored
    // together. Both are set for each answer that gets this far, warped or not.
    lastEmergencyAnswerTime_ = now;
    lastEmergencyForbiddenSeconds_ = forbidden;
    RPC_S2C_ResultEmergency(this, warp, forbidden, spawnPoint);
}

void NetworkCharacter::S2C_ResultEmergency(NetworkCharacter* target, bool warp, std::int32_t forbiddenSeconds,
                                           Vector3 spawnPoint) {
    Logger().Log("RPC_S2C_ResultEmergency " + CharacterName(target) + " " + Text(warp) + " " +
                 std::to_string(forbiddenSeconds) + " " + Text(spawnPoint));
    auto* character = BehaviourOf(target);
    if (!character) return;
    // The warp is the host's own order: the controlling peer's next reports start from there.
    if (warp && target->IsOnHost()) target->ResetPositionReach(spawnPoint);
    // Refusals are delivered too: the flag is then false, the seconds tell the remaining wait, and
    // the spawn point is only a filler. On the host, the reach is reset before this call so that
    // it already counts from the new place.
    character->ResultEmergency(warp, forbiddenSeconds, spawnPoint);
}

void NetworkCharacter::C2S_RequestApproachingCandidate(const RpcInfo& info, NetworkCharacter* candidate) {
    if (!AcceptsFromController(RPC_C2S_RequestApproachingCandidate, info)) return;
    Logger().Log("RPC_C2S_RequestApproachingCandidate " + CharacterName(candidate));
    RPC_S2C_RequestApproachingCandidate(candidate);
}

void NetworkCharacter::S2C_RequestApproachingCandidate(NetworkCharacter* candidate) {
    Logger().Log("RPC_S2C_RequestApproachingCandidate " + CharacterName(candidate));
    // No peer is left out here, not even the controlling one, so its candidate changes when the
    // host's relay arrives. A null candidate has the same effect as giving up.
    if (auto* character = CharacterBehaviour()) character->SetApproachingCandidate(BehaviourOf(candidate));
}

void NetworkCharacter::C2S_GiveUpApproachingCandidate(const RpcInfo& info) {
    if (!AcceptsFromController(RPC_C2S_GiveUpApproachingCandidate, info)) return;
    Logger().Log("RPC_C2S_GiveUpApproachingCandidate");
    RPC_S2C_GiveUpApproachingCandidate();
}

void NetworkCharacter::S2C_GiveUpApproachingCandidate() {
    Logger().Log("RPC_S2C_GiveUpApproachingCandidate");
    // Giving up uses the same setter with nullptr, so there is no second state to keep in step
    // with the candidate.
    if (auto* character = CharacterBehaviour()) character->SetApproachingCandidate(nullptr);
}

void NetworkCharacter::S2C_LoadBrain(Name256 runtimeKey) {
    Logger().Log("RPC_S2C_LoadBrain " + runtimeKey.ToString());
    // The load is started and not awaited, so the brain may not be ready yet when this returns.
    if (auto* character = CharacterBehaviour()) character->LoadBrain(runtimeKey.ToString()).Forget();
}

}  // namespace Orvik::Battle
