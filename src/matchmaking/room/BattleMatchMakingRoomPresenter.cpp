/*
 * Runs the match room once both Inject and Start have happened, in either order. The start flow
 * subscribes to the session, fills the slots, loads what the local player owns and wires the
 * view's events last. Each player becomes a RoomPlayer record whose index in roomPlayers is also
 * its slot in the view and in the published character parameters. Local choices are written to the
 * session's own player rather than to a slot; slots follow the network players' change streams.
 * Much of this is coroutines, so object references are tested again after suspension before
 * members are touched.
 */
#include "src/matchmaking/room/BattleMatchMakingRoomPresenter.h"

#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/FrameObservables.h"
#include "platform/reactive/Operators.h"
#include "platform/scenes/SceneReference.h"
#include "src/app/App.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/login/Authentication.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterData.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/masterdata/StageMasterData.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/matchmaking/BattleMatchMakingRoomUIArg.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/matchmaking/room/BattleMatchMakingRoomUIInstaller.h"
#include "src/models/InventoryModel.h"
#include "src/models/PortableItemModel.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/repositories/CharacterStatusRepository.h"
#include "src/repositories/EquippedPortableItemIdRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/settings/AppSetting.h"
#include "src/settings/MatchMakingQueue.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Debug;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Observable;
using Platform::Reactive::ReplaySubject;
using Platform::Reactive::Unit;

// Held through a shared_ptr that the coroutines copy into a local, so the repositories outlive an
// await even if the presenter is destroyed meanwhile. The session and network entries stay empty
// when no UI argument is bound.
struct BattleMatchMakingRoomPresenter::Services {
    std::shared_ptr<const MatchMaking::MatchMakingSession> matchMakingSession;
    Ref<Network::OrvikNetwork> network;
    std::shared_ptr<ReplaySubject<BattleMatchMakingCharacterParam>> onCharacterSelect;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    std::shared_ptr<MasterData::StageMasterDataRepository> stageMasterDataRepository;
    std::shared_ptr<Repository::ICharacterRepository> characterRepository;
    std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository;
    std::shared_ptr<Repository::InventoryRepository> inventoryRepository;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
    std::shared_ptr<MasterData::ProfileTitleMasterDataRepository> profileTitleMasterDataRepository;
    std::shared_ptr<Repository::CharacterStatusRepository> characterStatusRepository;
    std::shared_ptr<RemoteAPI::BackendOtherPlayerAPI> backendOtherPlayerAPI;
    std::shared_ptr<Platform::Scenes::SceneReference> homeSceneReference;
};

namespace {

constexpr const char* LogPrefix = "[MatchRoom] ";

bool IsKillerSide(SharedModels::PlayerRole role) { return role == SharedModels::PlayerRole::Killer; }

// Any role other than Killer counts as the survivor side. A Killer character checked against a
// survivor role is compared with Survivor and gives false.
bool SameSide(MasterData::InGameCharacterRole characterRole, SharedModels::PlayerRole role) {
    return IsKillerSide(role) ? characterRole == MasterData::InGameCharacterRole::Killer
                              : characterRole == MasterData::InGameCharacterRole::Survivor;
}

}  // namespace

BattleMatchMakingRoomPresenter::BattleMatchMakingRoomPresenter() = default;

// Only the authored view is carried over. Services, players, pending ids and the started flag
// begin fresh, so a copy has to be injected and started on its own.
BattleMatchMakingRoomPresenter::BattleMatchMakingRoomPresenter(const BattleMatchMakingRoomPresenter& other)
    : Behaviour(other), IInjectable(other), view(other.view) {}

BattleMatchMakingRoomPresenter::~BattleMatchMakingRoomPresenter() = default;

void BattleMatchMakingRoomPresenter::RemapReferences(const Platform::Core::CloneMap& map) { view = map.Map(view.get()); }

// The services are gathered in a local and stored at the end, so a Resolve that throws leaves the
// presenter without services rather than with half of them.
void BattleMatchMakingRoomPresenter::Inject(Platform::DI::DiContainer& c) {
    auto s = std::make_shared<Services>();
    // The argument is optional here. Without it the session and network stay empty, and
    // StartInternal logs an error and stops.
    if (auto arg = c.TryResolve<BattleMatchMakingRoomUIArg>()) {
        s->matchMakingSession = arg->MatchMakingSession();
        s->network = arg->OrvikNetwork();
    }
    // The id selects this particular subject. It is a ReplaySubject, so a listener that subscribes
    // late still receives characters published earlier.
    s->onCharacterSelect =
        c.Resolve<ReplaySubject<BattleMatchMakingCharacterParam>>(BattleMatchMakingRoomUIInstaller::OnCharacterSelectSubjectId);
    s->characterMasterDataRepository = c.Resolve<MasterData::CharacterMasterDataRepository>();
    s->stageMasterDataRepository = c.Resolve<MasterData::StageMasterDataRepository>();
    s->characterRepository = c.Resolve<Repository::ICharacterRepository>();
    s->characterSettingRepository = c.Resolve<Repository::ICharacterSettingRepository>();
    s->inventoryRepository = c.Resolve<Repository::InventoryRepository>();
    s->characterSkinMasterDataRepository = c.Resolve<MasterData::CharacterSkinMasterDataRepository>();
    s->profileTitleMasterDataRepository = c.Resolve<MasterData::ProfileTitleMasterDataRepository>();
    s->characterStatusRepository = c.Resolve<Repository::CharacterStatusRepository>();
    s->backendOtherPlayerAPI = c.Resolve<RemoteAPI::BackendOtherPlayerAPI>();
    s->homeSceneReference = c.Resolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::HomeSceneAssetReferenceId);
    // Must precede the signal below: if Start has already run, its subscription enters
    // StartInternal, which reads services straight away.
    services = std::move(s);
    // An AsyncSubject hands out its last value only on completion, so both calls are needed:
    // without OnNext there is nothing to deliver, and without OnCompleted subscribers keep
    // waiting. A Start that comes later still gets the value.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

// Null before injection, without a network object, or while the network has no session; callers
// must test the result.
Network::NetworkSession* BattleMatchMakingRoomPresenter::NetworkSession() const {
    auto* network = services ? services->network.get() : nullptr;
    return network ? network->Session() : nullptr;
}

void BattleMatchMakingRoomPresenter::Start() {
    // A second Start would subscribe again and run the whole start flow twice.
    if (started) return;
    started = true;
    Ref<BattleMatchMakingRoomPresenter> self(this);
    AddTo(Observable<Unit>(onInjected).Subscribe([self](const Unit&) {
              if (auto* p = self.get()) p->StartInternal().Forget();
          }),
          this);
}

Task<> BattleMatchMakingRoomPresenter::Show() {
    auto* v = view.get();
    if (!v) co_return;
    auto show = v->Show();
    co_await show;
}

Task<> BattleMatchMakingRoomPresenter::Hide() {
    auto* v = view.get();
    if (!v) co_return;
    auto hide = v->Hide();
    co_await hide;
}

Task<> BattleMatchMakingRoomPresenter::OnBack(bool& withSceneTransition) {
    withSceneTransition = false;
    co_return;
}

// Steps run in a fixed order: session streams, current players, countdown, own characters and
// items, view events. An exception ends the flow at the bottom, but subscriptions made up to that
// point stay in place.
Task<> BattleMatchMakingRoomPresenter::StartInternal() {
    Ref<BattleMatchMakingRoomPresenter> self(this);
    auto s = services;
    auto* network = s ? s->network.get() : nullptr;
    auto* session = network ? network->Session() : nullptr;
    auto* v = view.get();
    if (!session || !v || !s->matchMakingSession) {
        Debug::LogError(std::string(LogPrefix) + "The room has no session to show", this);
        co_return;
    }
    // Raw pointers are not enough across the awaits below; these references are tested through
    // get() to learn whether the object is still there.
    Ref<Network::NetworkSession> sessionRef(session);
    Ref<BattleMatchMakingRoomView> viewRef(v);
    try {
        // Subscribed before the walk over the current players, so a player who joins while the
        // walk is suspended is not missed. Players seen twice are dropped by id in
        // AddNetworkPlayer.
        AddTo(session->OnNetworkPlayerAdd().Subscribe([self](Network::NetworkPlayer* player) {
                  if (auto* p = self.get()) p->AddNetworkPlayer(player).Forget();
              }),
              this);
        AddTo(session->OnNetworkPlayerRemove().Subscribe([self](Network::NetworkPlayer* player) {
                  if (auto* p = self.get()) p->RemovePlayer(player);
              }),
              this);
        AddTo(session->OnStageIdChanged().Subscribe([self](const std::string& stageId) {
                  if (auto* p = self.get()) p->SetStage(stageId).Forget();
              }),
              this);
        for (auto* player : session->Players()) {
            auto add = AddNetworkPlayer(player);
            co_await add;
            if (!self.get() || !sessionRef.get()) co_return;
        }
        if (!ValidateRoomPlayers()) Debug::Log("TODO: マッチングしたプレイヤーが切断したため、継続不可能。ルームを解散する", this);
        v->SetRoomId(session->RoomId());

        // The handler captures only the scene reference, so it can show the error and load home
        // without reading the presenter or its services. Take(1) keeps a repeated shutdown from
        // doing so twice.
        auto home = s->homeSceneReference;
        AddTo(network->OnShutdownAsObservable().Take(1).Subscribe([home](const Unit&) {
                  if (auto* app = App::Instance()) app->NotifyError(ShutdownTitle, ShutdownMessage).Forget();
                  if (home) App::LoadMainScene(*home).Forget();
              }),
              this);
        // Only the server produces the countdown. The view takes its number from the session's
        // stream, on the server and on clients alike.
        if (network->IsServer()) StartCountDown();
        AddTo(session->OnSynchronizeCountDown().Subscribe([viewRef](std::int32_t seconds) {
                  if (auto* view = viewRef.get()) view->SynchronizeCountDown(seconds);
              }),
              this);

        auto* me = session->Me();
        // Caught at the bottom of this method: with no own player there is no side to choose
        // characters for, and the view's events are left unwired.
        if (!me) throw std::logic_error("The room's own player is not mapped");
        const auto role = me->PlayerRole.Get();

        auto allCharacters = s->characterRepository->GetAll();
        auto characters = co_await allCharacters;
        // Offers only available characters of the player's own side; for a Killer, an available
        // Survivor is left out.
        std::vector<CharacterModel> offered;
        for (auto& character : characters)
            if (character.Role() == role && character.Available())
                offered.push_back(character);
        auto allStatuses = s->characterStatusRepository->GetAll();
        auto statuses = co_await allStatuses;
        // One test covers both loads, since neither the view nor the presenter is touched between
        // them.
        if (!self.get() || !viewRef.get()) co_return;
        v->SetOwnedCharacters(offered, statuses);

        auto inventoryTask = s->inventoryRepository->Get();
        auto inventory = co_await inventoryTask;
        if (!self.get() || !viewRef.get() || !sessionRef.get()) co_return;
        v->SetOwnedPortableItems(std::make_shared<const std::vector<BattleMatchMakingRoomView::Item>>(inventory.GetAllPortableItems()));

        // Restores the stored equipment for both slots. A slot with nothing stored, or whose item
        // the inventory does not return, is skipped and nothing is sent for it.
        for (auto slot : {PortableItemSlotIndex::First, PortableItemSlotIndex::Second}) {
            auto item = GetEquippedPortableItem(slot, role, inventory);
            if (!item) continue;
            // An icon that cannot be shown must not keep the item from the host, nor end the flow
            // before the ready toggle is wired.
            bool shown = true;
            try {
                auto equip = v->EquipPortableItem(slot, item);
                co_await equip;
            } catch (const Platform::Async::OperationCanceledException&) {
                // Cancellation must pass through to the outer handler, which ends the flow
                // silently; the handler below would otherwise be free to treat it as a failed
                // icon.
                throw;
            } catch (const std::exception& e) {
                shown = false;
                Debug::LogWarning(std::string(LogPrefix) + "The equipped item " + item->Id().Guid() + " is not shown: " + e.what());
            }
            if (!self.get() || !sessionRef.get()) co_return;
            // Tells two failures apart: if the view itself is gone the flow ends, while an icon
            // that merely failed falls through and the item is still sent.
            if (!shown && !viewRef.get()) co_return;
            // The own player is looked up again because the await may have outlasted the pointer
            // taken earlier.
            if (auto* own = sessionRef->Me()) own->SetPortableItem(slot, item->Id());
        }

        // Ties a subscription to the presenter and to the view, so it ends with whichever goes
        // first.
        auto both = [this, viewRef](const Platform::Reactive::DisposablePtr& d) {
            AddTo(d, this);
            if (auto* view = viewRef.get()) AddTo(d, view);
        };
        both(v->OnReadyToggleChanged().Subscribe([sessionRef](bool value) {
            if (auto* session = sessionRef.get())
                if (auto* own = session->Me()) own->NotifyReady(value);
        }));
        both(v->OnCharacterSelect().Subscribe([self, sessionRef](const CharacterId& id) {
            if (auto* p = self.get()) p->SelectCharacter(sessionRef.get(), id).Forget();
        }));
        // A decision without an item is ignored. Otherwise the item goes to the session's player
        // and its id is stored per slot and role, which is where GetEquippedPortableItem finds it
        // the next time a room starts.
        both(v->OnItemDecide().Subscribe([sessionRef](const std::pair<PortableItemSlotIndex, BattleMatchMakingRoomView::Item>& decided) {
            auto* session = sessionRef.get();
            auto* own = session ? session->Me() : nullptr;
            if (!own || !decided.second) return;
            own->SetPortableItem(decided.first, decided.second->Id());
            Repository::EquippedPortableItemIdRepository::Set(decided.second->Id().Guid(), decided.first, own->PlayerRole.Get());
        }));
        both(v->OnItemRemove().Subscribe([sessionRef](PortableItemSlotIndex slot) {
            auto* session = sessionRef.get();
            auto* own = session ? session->Me() : nullptr;
            if (!own) return;
            own->RemovePortableItem(slot);
            // Storing an empty id clears the slot, as GetEquippedPortableItem reads it as nothing
            // equipped.
            Repository::EquippedPortableItemIdRepository::Set(std::string(), slot, own->PlayerRole.Get());
        }));
    } catch (const Platform::Async::OperationCanceledException&) {
        // The room went away first.
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string(LogPrefix) + "The start flow ended: " + e.what());
    }
}

void BattleMatchMakingRoomPresenter::StartCountDown() {
    auto s = services;
    auto* session = NetworkSession();
    if (!s || !session || !s->matchMakingSession) return;
    const auto& queue = s->matchMakingSession->MatchMakingQueue();
    // A missing queue gets the normal match limit, and a negative setting is raised to 0.
    const int limit = std::max(0, queue && queue->IsRankMatch() ? AppSetting::RankMatchRoomTimeLimit() : AppSetting::NormalMatchRoomTimeLimit());
    Ref<Network::NetworkSession> sessionRef(session);
    auto network = s->network;
    // Here k is the number of seconds elapsed. With a limit of 3, tick(0) sends 3, then the
    // interval's values 0, 1 and 2 become k = 1, 2 and 3 and send 2, 1 and 0. Only the last, where
    // k equals the limit, also makes the server set the players ready.
    auto tick = [sessionRef, network, limit](int k) {
        if (auto* session = sessionRef.get()) session->SynchronizeRoomCountDown(limit - k);
        if (k != limit) return;
        auto* n = network.get();
        if (auto* server = n ? n->Server() : nullptr) server->ForceSetAllPLayersReady();
    };
    // limit + 1 values, the first at once, then one a second.
    tick(0);
    // With a limit of 0 the call above has already sent 0 and forced readiness, so no timer is
    // needed.
    if (limit == 0) return;
    AddTo(Platform::Reactive::Interval(1.0).Take(limit).Subscribe([tick](long i) { tick(static_cast<int>(i) + 1); }), this);
}

// Builds a record, gives it a slot, shows it and then follows the player's changes. The id is
// copied out as a string first, so the bookkeeping after the await does not depend on the player
// still existing.
Task<> BattleMatchMakingRoomPresenter::AddNetworkPlayer(Network::NetworkPlayer* networkPlayer) {
    if (!networkPlayer) co_return;
    Ref<BattleMatchMakingRoomPresenter> self(this);
    Ref<Network::NetworkPlayer> playerRef(networkPlayer);
    const std::string playerId = networkPlayer->PlayerId.Get().ToString();
    // The replayed stream and the walk over the players both bring each player; build one record.
    if (roomPlayers.Contains(playerId) || pendingPlayers.contains(playerId)) co_return;
    // roomPlayers learns the id only after the record is built, so this set is what stops a second
    // call during the await.
    pendingPlayers.insert(playerId);
    std::shared_ptr<RoomPlayer> record;
    try {
        auto create = CreateRoomPlayer(networkPlayer);
        record = co_await create;
    } catch (...) {
        // Clearing the mark lets a later add of the same player try again. The presenter is tested
        // first because it may have gone while the record was being built.
        if (auto* p = self.get()) p->pendingPlayers.erase(playerId);
        throw;
    }
    if (!self.get()) co_return;
    pendingPlayers.erase(playerId);
    // Gone while its record was built.
    if (!playerRef.get() || !record) co_return;
    const int index = roomPlayers.AddPlayer(record);
    // A negative index means the collection gave no slot, so nothing is shown or subscribed.
    if (index < 0) co_return;
    AddPlayerModel(index, record);

    const bool isKiller = IsKillerSide(record->Role);
    // Ends a subscription when either the presenter or the network player goes. The lambdas hold
    // the record by shared_ptr, so it lives at least as long as they do.
    auto bothGone = [this, playerRef](const Platform::Reactive::DisposablePtr& d) {
        AddTo(d, this);
        if (auto* player = playerRef.get()) AddTo(d, player);
    };
    bothGone(networkPlayer->OnReadyChanged().Subscribe([record](bool ready) { record->SetReady(ready); }));
    // A replicated change takes two steps: ApplyReplicatedCharacter resolves it and writes it to
    // the record, and the record's own change stream below then updates the slot and the subject.
    bothGone(networkPlayer->OnCharacterAndSkinIdChanged().Subscribe([self, record](const CharacterWithSkin& value) {
        auto* p = self.get();
        if (!p) return;
        // An id master data does not hold shows the side's default instead of failing the slot.
        p->ApplyReplicatedCharacter(record, value).Forget();
    }));
    bothGone(record->OnCharacterChanged().Subscribe([self, record, index, isKiller](const CharacterWithSkin& value) {
        auto* p = self.get();
        if (!p) return;
        p->Publish(index, isKiller, value);
        if (auto* v = p->view.get()) v->SetCharacter(index, record);
    }));
}

// Everything needed from the network player is copied before the first await, since the player may
// leave while the profile and master data are being read.
Task<std::shared_ptr<RoomPlayer>> BattleMatchMakingRoomPresenter::CreateRoomPlayer(Network::NetworkPlayer* networkPlayer) {
    Ref<BattleMatchMakingRoomPresenter> self(this);
    auto s = services;
    Ref<Network::NetworkPlayer> playerRef(networkPlayer);
    auto* session = NetworkSession();
    const bool isMe = session && session->Me() == networkPlayer;
    const std::string playerId = networkPlayer->PlayerId.Get().ToString();
    const auto role = networkPlayer->PlayerRole.Get();
    const std::string name = networkPlayer->DisplayName.Get().ToString();
    const auto replicated = networkPlayer->CharacterWithSkin();

    auto* authentication = Authentication::Authentication::Instance();
    RemoteAPI::APIContext context(authentication ? authentication->CurrentSession() : nullptr);
    context.ErrorHandlingEnabled = true;
    context.MaintenanceHandlingEnabled = true;
    auto profileTask = s->backendOtherPlayerAPI->GetPublicProfileAndCharacterSettings(context, playerId, AppSetting::DefaultMessage());
    auto profileAndSettings = co_await profileTask;
    // A player without a public profile still gets a record; only the title lookup runs without an
    // id.
    const std::string titleId = profileAndSettings.first ? profileAndSettings.first->Title : std::string();
    auto titleTask = s->profileTitleMasterDataRepository->Get(titleId);
    auto title = co_await titleTask;
    // A host who leaves as the room opens sends everyone home while these reads are out.
    if (!self.get()) co_return nullptr;
    // Resolved before the master data so that the icon belongs to the character really shown, not
    // to a replicated one that was replaced.
    auto shownTask = ShownCharacter(replicated, role);
    auto shown = co_await shownTask;
    if (!self.get()) co_return nullptr;
    // When the shown character is empty this yields the side's default, so the record gets that
    // character's roll icon while its character stays empty.
    auto masterTask = CharacterMaster(shown.CharacterId(), role);
    auto master = co_await masterTask;

    // From here on only locals are used, so the presenter need not be tested after the last await.
    auto record = std::make_shared<RoomPlayer>();
    record->PlayerId = playerId;
    record->IsMe = isMe;
    record->Role = role;
    if (master) record->RollIconSpriteAsset = master->RollIconSpriteAsset();
    record->Name = name;
    record->SetCharacterWithSkin(shown);
    record->TitleText = title ? title->Title() : std::string();
    co_return record;
}

// Three cases lead to the side's default: an empty id, an id the repository rejects with
// out_of_range, and a character of the other side. For example, a Survivor id with the Killer role
// is found, fails SameSide and is replaced by the default killer. Other exceptions pass to the
// caller.
Task<std::shared_ptr<const MasterData::CharacterMasterData>> BattleMatchMakingRoomPresenter::CharacterMaster(CharacterId characterId,
                                                                                                            SharedModels::PlayerRole role) {
    auto s = services;
    std::shared_ptr<const MasterData::CharacterMasterData> master;
    if (!characterId.IsEmpty()) {
        try {
            auto get = s->characterMasterDataRepository->Get(characterId.ToString());
            master = co_await get;
        } catch (const std::out_of_range&) {
            master = nullptr;
        }
    }
    if (master && SameSide(master->Role(), role)) co_return master;
    auto fallback = IsKillerSide(role) ? s->characterMasterDataRepository->GetDefaultKiller()
                                       : s->characterMasterDataRepository->GetDefaultSurvivor();
    auto side = co_await fallback;
    co_return side;
}

Task<CharacterWithSkin> BattleMatchMakingRoomPresenter::ShownCharacter(CharacterWithSkin value, SharedModels::PlayerRole role) {
    // An empty choice stays empty and is not turned into the side's default.
    if (value.IsEmpty()) co_return value;
    auto masterTask = CharacterMaster(value.CharacterId(), role);
    auto master = co_await masterTask;
    // CharacterMaster returns either the requested character or the default, so comparing ids
    // shows whether a replacement was made.
    if (master && value.CharacterId() == master->Id()) co_return value;
    Debug::LogWarning(std::string(LogPrefix) + "Character " + value.CharacterId().ToString() + " is not one of its side; the side's default is shown");
    if (!master) co_return CharacterWithSkin::Empty();
    // The skin is dropped along with the character it was chosen for; the default is shown with an
    // empty skin id.
    co_return CharacterWithSkin(CharacterId(Guid::Parse(master->Id())), CharacterSkinId());
}

// Both parameters are taken by value so that the coroutine frame owns them across the await; the
// record stays valid even if its slot is cleared meanwhile.
Task<> BattleMatchMakingRoomPresenter::ApplyReplicatedCharacter(std::shared_ptr<RoomPlayer> record, CharacterWithSkin value) {
    auto shownTask = ShownCharacter(value, record->Role);
    auto shown = co_await shownTask;
    record->SetCharacterMasterData(shown);
}

// Publishes the starting character itself, because the record's change subscription is attached
// only after this call.
void BattleMatchMakingRoomPresenter::AddPlayerModel(int index, const std::shared_ptr<RoomPlayer>& player) {
    if (auto* v = view.get()) v->AddPlayer(index, player);
    Publish(index, IsKillerSide(player->Role), player->CharacterWithSkin());
}

void BattleMatchMakingRoomPresenter::Publish(int index, bool isKiller, const CharacterWithSkin& characterWithSkin) {
    if (services && services->onCharacterSelect)
        services->onCharacterSelect->OnNext(BattleMatchMakingCharacterParam(index, isKiller, characterWithSkin));
}

// A player with no slot, such as one whose record is still being built, is ignored here;
// AddNetworkPlayer tests whether the player is still there before giving out a slot.
void BattleMatchMakingRoomPresenter::RemovePlayer(Network::NetworkPlayer* networkPlayer) {
    if (!networkPlayer) return;
    const std::string playerId = networkPlayer->PlayerId.Get().ToString();
    const int index = roomPlayers.IndexOf(playerId);
    if (index < 0) return;
    auto record = roomPlayers.Get(index);
    if (auto* v = view.get()) v->RemovePlayer(index);
    // An empty character announces that the slot is vacated; the side is sent as false whichever
    // side the player was on. The index is used here before the record leaves the collection.
    Publish(index, false, CharacterWithSkin::Empty());
    roomPlayers.RemovePlayer(record);
}

// Checks one direction only. If matchmaking lists a and b, a room holding just a fails, while a
// room holding a, b and c passes. Null entries are skipped.
bool BattleMatchMakingRoomPresenter::ValidateRoomPlayers() const {
    if (!services || !services->matchMakingSession) return false;
    for (const auto& player : services->matchMakingSession->Players())
        if (player && !roomPlayers.Contains(player->BackendId())) return false;
    return true;
}

// Completes the picked character with the skin saved in its settings, or an empty skin id if there
// are none, then leaves the checks to ChangeCharacter. If the session vanishes during the read, a
// null is passed on and ChangeCharacter returns without effect.
Task<> BattleMatchMakingRoomPresenter::SelectCharacter(Network::NetworkSession* session, CharacterId characterId) {
    Ref<BattleMatchMakingRoomPresenter> self(this);
    auto s = services;
    if (!s) co_return;
    Ref<Network::NetworkSession> sessionRef(session);
    auto get = s->characterSettingRepository->Get(characterId);
    auto setting = co_await get;
    if (!self.get()) co_return;
    const CharacterSkinId skinId = setting ? setting->SkinId() : CharacterSkinId();
    auto change = ChangeCharacter(sessionRef.get(), CharacterWithSkin(characterId, skinId));
    co_await change;
}

// Sends a choice only after it has passed every check; a refused one is logged and the player
// keeps the current character. The character must be available, and a skin must be usable by the
// player and made for that character.
Task<> BattleMatchMakingRoomPresenter::ChangeCharacter(Network::NetworkSession* session, CharacterWithSkin characterWithSkin) {
    auto s = services;
    if (!s || !session) co_return;
    Ref<Network::NetworkSession> sessionRef(session);
    const auto characterId = characterWithSkin.CharacterId();
    const auto skinId = characterWithSkin.SkinId();
    auto getCharacter = s->characterRepository->Get(characterId.ToString());
    auto character = co_await getCharacter;
    if (!character || !character->Available()) {
        Debug::LogError("Not available character " + characterId.ToString());
        co_return;
    }
    // A choice without a skin id skips the inventory and skin checks altogether.
    if (!skinId.IsEmpty()) {
        auto inventoryTask = s->inventoryRepository->Get();
        auto inventory = co_await inventoryTask;
        std::shared_ptr<const MasterData::CharacterSkinMasterData> skin;
        try {
            auto getSkin = s->characterSkinMasterDataRepository->Get(skinId.ToString());
            skin = co_await getSkin;
        } catch (const std::out_of_range&) {
            skin = nullptr;
        }
        // Default skins are accepted without being in the inventory; an unknown skin id ends up
        // here as null and is refused.
        if (!skin || !(inventory.Contains(skinId) || skin->IsDefault())) {
            Debug::LogError("Not owned skin " + skinId.ToString());
            co_return;
        }
        auto skinCharacter = skin->CharacterMasterData();
        // Owning a skin is not enough: one that belongs to another character is refused too.
        if (!skinCharacter || !(characterId == skinCharacter->Id())) {
            Debug::LogError("Skin not for character " + characterId.ToString() + " " + skinId.ToString());
            co_return;
        }
    }
    // The session is fetched again after the awaits. Only the network player is written; the
    // room's slot is not touched here.
    if (auto* live = sessionRef.get())
        if (auto* own = live->Me()) own->SetCharacterWithSkin(characterWithSkin);
}

// The id is taken by value because the caller's string need not outlive the await. An empty id is
// ignored, and an unknown one is logged and leaves the shown stage as it was.
Task<> BattleMatchMakingRoomPresenter::SetStage(std::string stageId) {
    auto s = services;
    if (!s || stageId.empty()) co_return;
    Ref<BattleMatchMakingRoomPresenter> self(this);
    std::shared_ptr<const MasterData::StageMasterData> stage;
    try {
        auto get = s->stageMasterDataRepository->Get(stageId);
        stage = co_await get;
    } catch (const std::out_of_range&) {
        Debug::LogWarning(std::string(LogPrefix) + "No stage " + stageId);
        co_return;
    }
    if (!self.get() || !stage) co_return;
    if (auto* v = view.get()) v->SetStage(*stage);
}

std::shared_ptr<const PortableItemModel> BattleMatchMakingRoomPresenter::GetEquippedPortableItem(PortableItemSlotIndex slot,
                                                                                                 SharedModels::PlayerRole role,
                                                                                                 const InventoryModel& inventory) {
    const auto stored = Repository::EquippedPortableItemIdRepository::Get(slot, role);
    if (stored.empty()) return nullptr;
    // The stored id is only a preference; the inventory decides whether the player has the item.
    return inventory.TryGet(PortableItemId(stored));
}

}  // namespace Orvik
