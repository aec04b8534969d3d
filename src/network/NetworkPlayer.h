/*
 * Declares the object through which the owner, the host and the other peers share one player's
 * state. A request runs in a loop: an owner-side method sends a call to the host, its handler
 * feeds a private subject, a guarded subscription writes the replicated property, and for
 * readiness and the character pair a change callback publishes the new value on an observable.
 * Skills are not sent by the owner; the host loads them after accepting a character.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/realtime/NetworkString.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/NetworkedList.h"
#include "platform/realtime/Rpc.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterSkinId.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/PlayerRole.h"
#include "src/data/PortableItemId.h"
#include "src/data/SkillSlotStatus.h"
#include "src/data/SkillStairsStatus.h"
#include "src/masterdata/FeedMessageMasterData.h"
#include "src/models/PortableItemSelectionContext.h"
#include "src/network/AbstractNetworkCharacter.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"
#include "src/network/NetworkCharacterWithSkin.h"
#include "src/network/NetworkEnums.h"
#include "src/network/NetworkGuid.h"
#include "src/network/NetworkSkill.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Network {

// The networked record of one player of a battle session: identity, side, character and skin,
// skills, the two portable items, the room's ready flag and the objects the player controls. The
// host spawns it with the player's peer as input authority; the owner reports its identity and
// choices to the host, which writes every property.
class NetworkPlayer : public AbstractOrvikNetworkBehaviour {
public:
    // The capacities are part of the list types below, so they bound how many skills of each kind
    // can be replicated.
    static constexpr std::size_t LearnedSkillCapacity = 10;
    static constexpr std::size_t EquippedSkillCapacity = 4;
    using Text16 = Platform::Realtime::NetworkString<16>;
    using Text128 = Platform::Realtime::NetworkString<128>;
    using NetworkObjectPtr = Platform::Realtime::NetworkObject*;
    using FeedMessageType = MasterData::FeedMessageType;

    NetworkPlayer();
    NetworkPlayer(const NetworkPlayer& other);
    ~NetworkPlayer() override;

    // --- replicated: the host writes, every peer reads ---
    Platform::Realtime::Networked<Text16> PlayerId{this, "PlayerId"};
    // The member's name hides the type's inside this class, so the type has to be written with its
    // namespace. The same holds for PlayerRole, CharacterId, CharacterSkinId and
    // CharacterWithSkin.
    Platform::Realtime::Networked<Platform::Realtime::PlayerRef> PlayerRef{this, "PlayerRef"};
    Platform::Realtime::Networked<Text16> DisplayName{this, "DisplayName"};
    // Starts as Killer, so IsKiller() holds until another side is written. The side must be set
    // before a character choice is checked, because the check compares the two.
    Platform::Realtime::Networked<SharedModels::PlayerRole> PlayerRole{this, "PlayerRole", SharedModels::PlayerRole::Killer};
    // The player's own character. It stays set while AttachedObject moves to something else, and
    // feed messages take their face from it.
    Platform::Realtime::Networked<NetworkObjectPtr> MainCharacterObject{this, "MainCharacterObject"};
    Platform::Realtime::Networked<NetworkObjectPtr> AttachedObject{this, "AttachedObject"};
    // Both skill lists are rebuilt by queued loads after an accepted choice, so they lag behind
    // CharacterAndSkinGuid.
    Platform::Realtime::NetworkedList<NetworkSkill, LearnedSkillCapacity> LearnedSkillList{this, "LearnedSkillList"};
    Platform::Realtime::NetworkedList<NetworkSkill, EquippedSkillCapacity> EquippedSkillList{this, "EquippedSkillList"};
    // An empty entry is an empty slot.
    Platform::Realtime::NetworkedArray<Text128, 2> PortableItemArray{this, "PortableItemArray"};
    Platform::Realtime::Networked<bool> Ready{this, "Ready", false, &NetworkPlayer::ReadyChanged};
    Platform::Realtime::Networked<NetworkCharacterWithSkin> CharacterAndSkinGuid{
        this, "CharacterAndSkinGuid", NetworkCharacterWithSkin(), &NetworkPlayer::CharacterAndSkinChanged};

    // --- read side ---
    Orvik::CharacterWithSkin CharacterWithSkin() const { return CharacterAndSkinGuid.Get().ToCharacterWithSkin(); }
    Orvik::CharacterId CharacterId() const { return Orvik::CharacterId(CharacterAndSkinGuid.Get().CharacterGuid); }
    Orvik::CharacterSkinId CharacterSkinId() const { return Orvik::CharacterSkinId(CharacterAndSkinGuid.Get().SkinGuid); }
    // Host: each replaces its half of the pair.
    void SetCharacterId(const Orvik::CharacterId& id);
    void SetCharacterSkinId(const Orvik::CharacterSkinId& id);
    std::vector<NetworkSkill> LearnedSkills() const { return LearnedSkillList.Entries(); }
    std::vector<NetworkSkill> EquippedSkills() const { return EquippedSkillList.Entries(); }
    // The filled slots, in slot order.
    std::vector<std::string> PortableItemIds() const;
    bool IsKiller() const { return PlayerRole.Get() == SharedModels::PlayerRole::Killer; }
    bool IsSurvivor() const { return PlayerRole.Get() == SharedModels::PlayerRole::Survivor; }

    // Host only: the owner's initialized report (one value, then completed), and attachments.
    Platform::Reactive::Observable<Platform::Realtime::PlayerRef> OnInitialized() const { return onInitialized_; }
    // Neither attachment event is replayed: an observer that subscribes late has to read
    // AttachedObject for the current state.
    Platform::Reactive::Observable<NetworkObjectPtr> OnObjectAttached() const { return onObjectAttached_; }
    Platform::Reactive::Observable<NetworkObjectPtr> OnObjectDetached() const { return onObjectDetached_; }
    // Every peer: the replicated values after each change (the last one replayed).
    Platform::Reactive::Observable<bool> OnReadyChanged() const { return onReadyChanged_; }
    Platform::Reactive::Observable<Orvik::CharacterWithSkin> OnCharacterAndSkinIdChanged() const {
        return onCharacterAndSkinIdChanged_;
    }

    // --- owner side ---
    void SetCharacterWithSkin(const Orvik::CharacterWithSkin& characterWithSkin);
    // The index has to name one of the two entries; the host ignores any other.
    void SetPortableItem(PortableItemSlotIndex index, const PortableItemId& itemId);
    void RemovePortableItem(PortableItemSlotIndex index);
    void NotifyReady(bool value);

    // --- host side ---
    void AttachMainCharacter(NetworkObjectPtr target);
    void AttachObject(NetworkObjectPtr target);
    void DetachObject();
    void Feed(FeedMessageType feedMessageType);
    // Kept in a local map that is not replicated, so it must be set on the same peer that later
    // calls Feed. A second override for a type replaces the first.
    void SetOverrideFeedMessage(FeedMessageType feedMessageType, std::string feedMessageId);
    void TransitCharacterCamera(AbstractNetworkCharacter* networkCharacter);

    // --- remote calls ---
    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    using Info = Platform::Realtime::RpcInfo;

    // The handler also takes the call's Info, which lets it compare the claimed id with the user
    // the sender is known as.
    Platform::Realtime::Rpc<Text128> RPC_C2S_SetPlayerId{this, "RPC_C2S_SetPlayerId", Sources::InputAuthority,
                                                         Targets::StateAuthority, &NetworkPlayer::OnSetPlayerId};
    Platform::Realtime::Rpc<Platform::Realtime::PlayerRef> RPC_C2S_Initialized{
        this, "RPC_C2S_Initialized", Sources::InputAuthority, Targets::StateAuthority, &NetworkPlayer::OnInitializedReport};
    // Only the player's own peer may say it is ready.
    Platform::Realtime::Rpc<bool> RPC_C2S_NotifyReady{this, "RPC_C2S_NotifyReady", Sources::InputAuthority,
                                                      Targets::StateAuthority, &NetworkPlayer::OnNotifyReady};
    // Second leg of the ready report: the host repeats the owner's value to all peers.
    Platform::Realtime::Rpc<bool> RPC_S2C_SetReady{this, "RPC_S2C_SetReady", Sources::StateAuthority, Targets::All,
                                                   &NetworkPlayer::OnSetReady};
    // The order is character, then skin. Both are plain Guids, so a swap would compile.
    Platform::Realtime::Rpc<Guid, Guid> RPC_C2S_SetCharacterAndSkinId{this, "RPC_C2S_SetCharacterAndSkinId",
                                                                      Sources::InputAuthority, Targets::StateAuthority,
                                                                      &NetworkPlayer::OnSetCharacterAndSkinId};
    Platform::Realtime::Rpc<std::int32_t, std::string> RPC_C2S_SetPortableItem{
        this, "RPC_C2S_SetPortableItem", Sources::InputAuthority, Targets::StateAuthority, &NetworkPlayer::OnSetPortableItem};
    // Sent to all peers; each decides in OnFeed whether its own player should see the message.
    Platform::Realtime::Rpc<FeedMessageType, Guid> RPC_S2C_Feed{this, "RPC_S2C_Feed", Sources::StateAuthority, Targets::All,
                                                                &NetworkPlayer::OnFeed};
    // Runs only on the peer that controls this player, so no other peer's camera is moved.
    Platform::Realtime::Rpc<AbstractNetworkCharacter*> RPC_S2C_TransitCharacterCamera{
        this, "RPC_S2C_TransitCharacterCamera", Sources::StateAuthority, Targets::InputAuthority,
        &NetworkPlayer::OnTransitCharacterCamera};

    void Spawned() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using StairsMap = std::unordered_map<Orvik::CharacterId, SharedModel::SkillStairsStatus>;
    using SlotMap = std::unordered_map<Orvik::CharacterId, SharedModel::SkillSlotStatus>;

    void Initialize();
    void ReadyChanged();
    void CharacterAndSkinChanged();

    void OnSetPlayerId(const Info& info, Text128 playerId);
    void OnInitializedReport(const Info& info, Platform::Realtime::PlayerRef player);
    void OnNotifyReady(bool value);
    void OnSetReady(bool value);
    void OnSetCharacterAndSkinId(Guid characterGuid, Guid skinGuid);
    void OnSetPortableItem(std::int32_t index, std::string itemId);
    void OnFeed(FeedMessageType feedMessageType, Guid id);
    void OnTransitCharacterCamera(AbstractNetworkCharacter* target);

    // The host applies a request only after the owner's initialized report.
    // Only a character master data holds, of the player's side, with one of its skins or none;
    // anything else keeps the previous choice. A later request supersedes one still being checked.
    void ApplyCharacterChoice(const Orvik::CharacterWithSkin& choice);
    // Takes the choice by value: the coroutine goes on after its caller has returned, when a
    // reference might no longer be valid.
    Platform::Async::Task<> CheckAndApplyCharacterChoice(Orvik::CharacterWithSkin choice, std::uint64_t sequence);
    void ApplyPortableItem(std::int32_t index, const std::string& itemId);
    void LoadSkillStairsLearnedSkills(Orvik::CharacterId characterId);
    void LoadEquippedSkills(Orvik::CharacterId characterId);
    Platform::Async::Task<> RunLearnedSkillsLoad(Orvik::CharacterId characterId, Platform::Async::CancellationToken token);
    Platform::Async::Task<> RunEquippedSkillsLoad(Orvik::CharacterId characterId, Platform::Async::CancellationToken token);
    // Both loads await this before they dereference skillStairsStatusMap_.
    Platform::Async::Task<> EnsureStairsStatus(Platform::Async::CancellationToken token);

    // Keeps one value: a late subscriber gets the latest at once, and nothing if there has been no
    // change yet.
    Platform::Reactive::ReplaySubject<bool> onReadyChanged_{1};
    Platform::Reactive::ReplaySubject<Orvik::CharacterWithSkin> onCharacterAndSkinIdChanged_{1};
    // Replays the report and its completion, so code that subscribes after the owner has reported
    // is not left waiting.
    Platform::Reactive::ReplaySubject<Platform::Realtime::PlayerRef> onInitialized_{1};
    Platform::Reactive::Subject<NetworkObjectPtr> onObjectAttached_;
    Platform::Reactive::Subject<NetworkObjectPtr> onObjectDetached_;
    // This subject and the two below link the remote call handlers to the guarded subscriptions
    // made in Awake.
    Platform::Reactive::Subject<bool> onSetReady_;
    Platform::Reactive::Subject<Orvik::CharacterWithSkin> onSetCharacterAndSkinId_;
    Platform::Reactive::Subject<std::pair<std::int32_t, std::string>> onSetPortableItem_;
    // Set by the first accepted report and never reset. That call targets the state authority, so
    // the flag stays false on other peers.
    bool initializedReported_ = false;
    // Number of the latest character request; the first one gets 1. A check holding a lower number
    // has been superseded.
    std::uint64_t characterChoiceSequence_ = 0;
    // Null until Awake has run, which is why Update and OnDestroy test it.
    std::unique_ptr<TaskQueue> taskQueue_;
    std::map<FeedMessageType, std::string> feedMessageOverride_;
    // No value means not fetched yet, which differs from a fetched map without an entry for a
    // character. The first leads to a backend request, the second to an empty learned list or to
    // default statuses for the equipped skills.
    std::optional<StairsMap> skillStairsStatusMap_;
    std::optional<SlotMap> skillSlotStatusMap_;
};

}  // namespace Orvik::Network
