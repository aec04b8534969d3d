/*
 * Carries a player's choices from the owning peer to the host and turns them into replicated
 * state. Owner-side methods only send remote calls; the handlers for choices and readiness end in
 * subjects, whose subscriptions write a property once initializedReported_ is set. A character
 * choice is first checked against master data, then written, and two queued loads fill the skill
 * lists from the backend, sharing cached status maps. Awake must run before any request, since it
 * creates both the subscriptions and the queue.
 */
#include "src/network/NetworkPlayer.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/models/SkillSlot.h"
#include "src/models/SkillSlotFactory.h"
#include "src/models/SkillStairsModel.h"
#include "src/network/ApplicationRepository.h"
#include "src/network/IBattleHud.h"
#include "src/network/OrvikNetwork.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendSkillSlotAPI.h"
#include "src/remoteapi/BackendSkillStairsAPI.h"

namespace Orvik::Network {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

// One applied character choice enqueues two loads, learned skills and equipped skills, so 2 is the
// work of a single choice.
constexpr int kMaxWaitingLoads = 2;

}  // namespace

NetworkPlayer::NetworkPlayer() = default;

// Only the base is copied. The members run their own initializers again, so properties, lists and
// remote calls bind to the new object, and the subjects, caches and queue start fresh.
NetworkPlayer::NetworkPlayer(const NetworkPlayer& other) : AbstractOrvikNetworkBehaviour(other) {}

NetworkPlayer::~NetworkPlayer() = default;

void NetworkPlayer::Awake() {
    // Created before the subscriptions, because an applied choice enqueues into it without a null
    // check.
    taskQueue_ = std::make_unique<TaskQueue>(kMaxWaitingLoads, 1);
    // Requests reach every peer's subjects; only the host, after the owner's initialized report,
    // applies them.
    using Platform::Reactive::AddTo;
    // These subjects do not replay, so a request that arrives before the report is dropped, not
    // kept for later.
    AddTo(onSetCharacterAndSkinId_.Subscribe([this](const Orvik::CharacterWithSkin& choice) {
        if (initializedReported_) ApplyCharacterChoice(choice);
    }),
          this);
    AddTo(onSetPortableItem_.Subscribe([this](const std::pair<std::int32_t, std::string>& item) {
        if (initializedReported_) ApplyPortableItem(item.first, item.second);
    }),
          this);
    // Readiness is the one request that every peer hears, through RPC_S2C_SetReady; the flag
    // leaves the write to the host.
    AddTo(onSetReady_.Subscribe([this](bool value) {
        if (initializedReported_) Ready = value;
    }),
          this);
}

void NetworkPlayer::Update() {
    if (taskQueue_) taskQueue_->Update();
}

void NetworkPlayer::OnDestroy() {
    if (taskQueue_) taskQueue_->Dispose();
}

void NetworkPlayer::Spawned() { Initialize(); }

// Only the input authority goes past the first check, so a player is reported by its own peer
// alone.
void NetworkPlayer::Initialize() {
    Logger().Log("Player Initialize()");
    if (!HasInputAuthority()) return;
    auto* runner = Runner();
    std::string playerId;
    // A single-player runner takes the id from the room request instead. With no network or no
    // request the id stays empty and is still sent.
    if (runner->IsSinglePlayer()) {
        auto* network = Network();
        if (network && network->RoomRequest()) playerId = network->RoomRequest()->BackendId();
    } else {
        // The realtime service's custom authentication makes this the backend player id.
        playerId = runner->UserId();
    }
    Logger().Log("My Player ID is " + playerId);
    // The id first: the initialized report makes the host fill the player from the backend.
    RPC_C2S_SetPlayerId(Text128(playerId));
    RPC_C2S_Initialized(runner->LocalPlayer());
}

// --- read side ---

void NetworkPlayer::SetCharacterId(const Orvik::CharacterId& id) {
    // The pair is copied, changed in one half and written back whole, so the other half survives.
    // The skill loads are not queued from here.
    auto pair = CharacterAndSkinGuid.Get();
    pair.CharacterGuid = id.Guid();
    CharacterAndSkinGuid = pair;
}

void NetworkPlayer::SetCharacterSkinId(const Orvik::CharacterSkinId& id) {
    auto pair = CharacterAndSkinGuid.Get();
    pair.SkinGuid = id.Guid();
    CharacterAndSkinGuid = pair;
}

// Empty slots are left out, so a position in the result is not a slot index: slots {empty, X} give
// {X}, with X at 0.
std::vector<std::string> NetworkPlayer::PortableItemIds() const {
    std::vector<std::string> ids;
    for (const auto& item : PortableItemArray.Entries())
        if (!item.IsEmpty()) ids.push_back(item.ToString());
    return ids;
}

void NetworkPlayer::ReadyChanged() { onReadyChanged_.OnNext(Ready.Get()); }

// Inside the class CharacterWithSkin() calls the member function, not the type's constructor, so
// observers get the pair now held in CharacterAndSkinGuid.
void NetworkPlayer::CharacterAndSkinChanged() { onCharacterAndSkinIdChanged_.OnNext(CharacterWithSkin()); }

// --- owner side ---

void NetworkPlayer::SetCharacterWithSkin(const Orvik::CharacterWithSkin& characterWithSkin) {
    // Changes nothing locally: the new pair shows up only once the host has accepted it and the
    // property has replicated.
    RPC_C2S_SetCharacterAndSkinId(characterWithSkin.CharacterId().Guid(), characterWithSkin.SkinId().Guid());
}

void NetworkPlayer::SetPortableItem(PortableItemSlotIndex index, const PortableItemId& itemId) {
    RPC_C2S_SetPortableItem(static_cast<std::int32_t>(index), itemId.Guid());
}

void NetworkPlayer::RemovePortableItem(PortableItemSlotIndex index) {
    RPC_C2S_SetPortableItem(static_cast<std::int32_t>(index), std::string());
}

// The value makes a round trip: OnNotifyReady on the host sends it on to all peers, OnSetReady
// pushes it into onSetReady_, the host's subscription writes Ready, and the change callback
// publishes it.
void NetworkPlayer::NotifyReady(bool value) { RPC_C2S_NotifyReady(value); }

// --- host side ---

void NetworkPlayer::AttachMainCharacter(NetworkObjectPtr target) {
    // Set before attaching, so an observer of the attachment already finds the main character.
    // Later attachments leave it in place.
    MainCharacterObject = target;
    AttachObject(target);
}

// Detaching first keeps the events paired. With A attached, attaching B reports A as detached,
// clears the property, stores B and then reports B as attached.
void NetworkPlayer::AttachObject(NetworkObjectPtr target) {
    DetachObject();
    AttachedObject = target;
    onObjectAttached_.OnNext(AttachedObject.Get());
}

void NetworkPlayer::DetachObject() {
    auto* attached = AttachedObject.Get();
    if (!attached) return;
    // Reported before clearing, so observers can still read the object from AttachedObject. With
    // nothing attached there is no event.
    onObjectDetached_.OnNext(attached);
    AttachedObject = nullptr;
}

// Without an override for this type a default Guid is sent. Override text is parsed here at each
// send, not when it is stored.
void NetworkPlayer::Feed(FeedMessageType feedMessageType) {
    Guid id;
    if (auto it = feedMessageOverride_.find(feedMessageType); it != feedMessageOverride_.end()) id = Guid::Parse(it->second);
    RPC_S2C_Feed(feedMessageType, id);
}

void NetworkPlayer::SetOverrideFeedMessage(FeedMessageType feedMessageType, std::string feedMessageId) {
    feedMessageOverride_[feedMessageType] = std::move(feedMessageId);
}

void NetworkPlayer::TransitCharacterCamera(AbstractNetworkCharacter* networkCharacter) {
    RPC_S2C_TransitCharacterCamera(networkCharacter);
}

// --- remote calls ---

void NetworkPlayer::OnSetPlayerId(const Info& info, Text128 playerId) {
    Logger().Log("RPC_C2S_SetPlayerId " + playerId.ToString());
    // A client is the player the realtime service authenticated it as, whatever it claims.
    if (playerId.ToString() != info.SourceUserId) {
        Platform::Core::Debug::LogWarning("RPC_C2S_SetPlayerId from " + info.Source.ToString() +
                                              " does not name its authenticated user and was ignored",
                                          this);
        return;
    }
    PlayerId = Text16(playerId.ToString());
}

void NetworkPlayer::OnInitializedReport(const Info& info, Platform::Realtime::PlayerRef player) {
    if (player != info.Source) {
        Platform::Core::Debug::LogWarning("RPC_C2S_Initialized for " + player.ToString() + " from " +
                                              info.Source.ToString() + " was ignored",
                                          this);
        return;
    }
    // A repeated report must not reach onInitialized_, which completes after its single value.
    if (initializedReported_) return;
    Logger().Log("RPC_C2S_Initialized " + player.ToString());
    PlayerRef = player;
    // The reference and the flag are both set before observers are told, so code run from OnNext
    // reads the final PlayerRef and finds requests already accepted.
    initializedReported_ = true;
    onInitialized_.OnNext(player);
    onInitialized_.OnCompleted();
}

void NetworkPlayer::OnNotifyReady(bool value) { RPC_S2C_SetReady(value); }

void NetworkPlayer::OnSetReady(bool value) { onSetReady_.OnNext(value); }

void NetworkPlayer::OnSetCharacterAndSkinId(Guid characterGuid, Guid skinGuid) {
    Logger().Log("RPC_C2S_SetCharacterMasterDataId " + characterGuid.ToString());
    onSetCharacterAndSkinId_.OnNext(Orvik::CharacterWithSkin(Orvik::CharacterId(characterGuid), Orvik::CharacterSkinId(skinGuid)));
}

void NetworkPlayer::OnSetPortableItem(std::int32_t index, std::string itemId) {
    Logger().Log("RPC_C2S_SetPortableItem " + std::to_string(index) + " " + itemId);
    onSetPortableItem_.OnNext({index, std::move(itemId)});
}

void NetworkPlayer::OnFeed(FeedMessageType feedMessageType, Guid id) {
    // Shown to survivors only.
    auto* runner = Runner();
    // The test is on the receiving peer's own player, not on this one, which is the subject of the
    // message. A peer whose player object is not found shows nothing.
    auto* own = runner ? runner->GetPlayerObject(runner->LocalPlayer()) : nullptr;
    auto* ownPlayer = own ? own->GetComponent<NetworkPlayer>() : nullptr;
    if (!ownPlayer || !ownPlayer->IsSurvivor()) return;
    Logger().Log("RPC_S2C_Feed " + id.ToString());
    auto* hud = IBattleHud::Installed();
    auto* mainCharacter = MainCharacterObject.Get();
    auto* face = mainCharacter ? mainCharacter->GetComponent<AbstractNetworkCharacter>() : nullptr;
    // The empty id asks for the type's own message; any other names the character's override.
    if (hud) hud->Feed(face ? face->CharacterBehaviour() : nullptr, feedMessageType, id.IsEmpty() ? std::string() : id.ToString());
}

void NetworkPlayer::OnTransitCharacterCamera(AbstractNetworkCharacter* target) {
    Logger().Log("RPC_C2S_TransitCharacterCamera " + std::string(target ? target->gameObject()->name() : "null"));
    auto* hud = IBattleHud::Installed();
    if (hud && target) hud->TransitCharacterCamera(*target);
}

// --- requests applied by the host ---

void NetworkPlayer::ApplyCharacterChoice(const Orvik::CharacterWithSkin& choice) {
    // The number is taken before the first wait, so it records the order of requests even if
    // lookups finish in another order. Choice A gets 1 and B gets 2; when A's lookups return, 1
    // differs from 2 and A is dropped, whether or not B is accepted.
    CheckAndApplyCharacterChoice(choice, ++characterChoiceSequence_).Forget();
}

Task<> NetworkPlayer::CheckAndApplyCharacterChoice(Orvik::CharacterWithSkin choice, std::uint64_t sequence) {
    Platform::Core::Ref<NetworkPlayer> self(this);
    const auto refuse = [&](const std::string& why) {
        Platform::Core::Debug::LogWarning("RPC_C2S_SetCharacterAndSkinId " + choice.ToString() + " refused: " + why +
                                              "; the previous character stays",
                                          this);
    };
    std::shared_ptr<const MasterData::CharacterMasterData> character;
    std::shared_ptr<const MasterData::CharacterSkinMasterData> skin;
    try {
        auto characters = ApplicationRepository<MasterData::CharacterMasterDataRepository>();
        auto getCharacter = characters->Get(choice.CharacterId().ToString());
        character = co_await getCharacter;
        if (!choice.SkinId().IsEmpty()) {
            auto skins = ApplicationRepository<MasterData::CharacterSkinMasterDataRepository>();
            auto getSkin = skins->Get(choice.SkinId().ToString());
            skin = co_await getSkin;
        }
    } catch (const std::out_of_range&) {
        // An out_of_range from either lookup clears both results, so the choice is refused as a
        // whole. Other exceptions leave the task.
        character = nullptr;
        skin = nullptr;
    }
    // The player may have been destroyed, or given a newer choice, during the waits. self is
    // tested first because the sequence is a member and must not be read once the object is gone.
    if (!self.get() || sequence != characterChoiceSequence_) co_return;
    if (!character) {
        refuse("no such character");
        co_return;
    }
    // Read after the waits, so the side that counts is the one held now, not the one at the time
    // of the request.
    const auto side = IsKiller() ? MasterData::InGameCharacterRole::Killer : MasterData::InGameCharacterRole::Survivor;
    if (character->Role() != side) {
        refuse("a character of the other side");
        co_return;
    }
    // An empty skin id is valid and skips this check. Otherwise the skin's owner must equal the
    // chosen character: a skin of B sent with character A is refused.
    if (!choice.SkinId().IsEmpty()) {
        auto owner = skin ? skin->CharacterMasterData() : nullptr;
        if (!owner || !(choice.CharacterId() == owner->Id())) {
            refuse("not a skin of that character");
            co_return;
        }
    }
    // One assignment writes both halves, so the property never holds the new character with the
    // old skin.
    CharacterAndSkinGuid = NetworkCharacterWithSkin(choice.CharacterId().Guid(), choice.SkinId().Guid());
    // The loads come after all the checks, so a refused choice leaves the skill lists alone.
    LoadSkillStairsLearnedSkills(choice.CharacterId());
    LoadEquippedSkills(choice.CharacterId());
}

void NetworkPlayer::ApplyPortableItem(std::int32_t index, const std::string& itemId) {
    // The array has two slots; an index a client made up names none of them.
    if (index < 0 || index >= static_cast<std::int32_t>(PortableItemArray.Size())) {
        Platform::Core::Debug::LogWarning("RPC_C2S_SetPortableItem names slot " + std::to_string(index) +
                                              ", which does not exist; ignored",
                                          this);
        return;
    }
    // Only 0 and 1 get this far, so the cast cannot wrap a negative index. An empty itemId clears
    // the slot.
    PortableItemArray.Set(static_cast<std::size_t>(index), Text128(itemId));
}

// The id is captured by value, so a load works for the character it was queued for even if the
// choice changes meanwhile.
void NetworkPlayer::LoadSkillStairsLearnedSkills(Orvik::CharacterId characterId) {
    taskQueue_->Enqueue([this, characterId](CancellationToken token) { return RunLearnedSkillsLoad(characterId, token); });
}

void NetworkPlayer::LoadEquippedSkills(Orvik::CharacterId characterId) {
    taskQueue_->Enqueue([this, characterId](CancellationToken token) { return RunEquippedSkillsLoad(characterId, token); });
}

namespace {

RemoteAPI::APIContext ContextOf(const OrvikNetwork* network) {
    if (!network || !network->RoomRequest()) throw std::logic_error("A player's skills are read on a started network only");
    // The host's own login.
    RemoteAPI::APIContext context(network->RoomRequest()->BackendSession());
    context.ErrorHandlingEnabled = true;
    context.MaintenanceHandlingEnabled = true;
    return context;
}

}  // namespace

// Each load stops at its first wait that finds the queue disposed: the object may be gone by then.
Task<> NetworkPlayer::EnsureStairsStatus(CancellationToken token) {
    // Fetched once per player and shared by both loads. The map is keyed by character, so a change
    // of character needs no second request.
    if (skillStairsStatusMap_) co_return;
    auto context = ContextOf(Network());
    auto pending = RemoteAPI::BackendSkillStairsAPI::GetStatus(context, PlayerId.Get().ToString());
    auto status = co_await pending;
    // Throws instead of returning, so the awaiting load ends too, and does so before the member is
    // written.
    token.ThrowIfCancellationRequested();
    skillStairsStatusMap_ = std::move(status);
}

Task<> NetworkPlayer::RunLearnedSkillsLoad(Orvik::CharacterId characterId, CancellationToken token) {
    auto stairs = EnsureStairsStatus(token);
    co_await stairs;
    // Still needed, because EnsureStairsStatus skips its own token check when the map is already
    // cached.
    if (token.IsCancellationRequested()) co_return;
    // Cleared before the lookup, so a character without a status ends with an empty list and not
    // with the previous character's skills.
    LearnedSkillList.Clear();
    auto status = skillStairsStatusMap_->find(characterId);
    if (status == skillStairsStatusMap_->end()) co_return;
    // Copied so that nothing used after the next wait depends on an iterator into the map.
    auto statusCopy = status->second;
    auto repository = ApplicationRepository<MasterData::CharacterMasterDataRepository>();
    auto pendingMaster = repository->Get(characterId.ToString());
    auto master = co_await pendingMaster;
    if (token.IsCancellationRequested()) co_return;
    if (!master) throw std::invalid_argument("No character " + characterId.ToString());
    SkillStairsModel model(master->SkillStairs(), statusCopy);
    for (const auto& skill : model.LearnedSkills()) LearnedSkillList.Add(NetworkSkill{Text128(skill.Id()), skill.Level()});
}

Task<> NetworkPlayer::RunEquippedSkillsLoad(Orvik::CharacterId characterId, CancellationToken token) {
    auto stairs = EnsureStairsStatus(token);
    co_await stairs;
    if (token.IsCancellationRequested()) co_return;
    if (!skillSlotStatusMap_) {
        auto context = ContextOf(Network());
        auto pending = RemoteAPI::BackendSkillSlotAPI::GetStatus(context, PlayerId.Get().ToString());
        auto slots = co_await pending;
        if (token.IsCancellationRequested()) co_return;
        skillSlotStatusMap_ = std::move(slots);
    }
    // Emptied only once both status maps are present, so a load that stops earlier leaves the list
    // as it was.
    EquippedSkillList.Clear();
    // Defaults for a character without a backend entry: its id alone here, and below one empty
    // skill id for each of the MaxSlotCount slots. An entry that is found replaces its default
    // whole.
    SharedModel::SkillStairsStatus stairsStatus;
    stairsStatus.CharacterId = characterId.ToString();
    if (auto it = skillStairsStatusMap_->find(characterId); it != skillStairsStatusMap_->end()) stairsStatus = it->second;
    SharedModel::SkillSlotStatus slotStatus;
    slotStatus.CharacterId = characterId.ToString();
    slotStatus.SkillIds.assign(SkillSlot::MaxSlotCount, std::string());
    if (auto it = skillSlotStatusMap_->find(characterId); it != skillSlotStatusMap_->end()) slotStatus = it->second;
    auto repository = ApplicationRepository<MasterData::SkillMasterDataRepository>();
    auto pendingSkills = repository->GetAll();
    auto skills = co_await pendingSkills;
    if (token.IsCancellationRequested()) co_return;
    auto slot = SkillSlotFactory::Build(skills.Records(), slotStatus, stairsStatus);
    // Null slots are skipped, so list positions are not slot numbers: slots {A, none, B} give the
    // entries A, B.
    for (const auto& skill : slot.Skills())
        if (skill) EquippedSkillList.Add(NetworkSkill{Text128(skill->Id()), skill->Level()});
}

}  // namespace Orvik::Network
