/*
 * Runs the result scene from the stored result of the last battle. Inject gathers the services and
 * then signals onInjected; Initialize waits for that, reads the result and publishes it through
 * onInitialized; Play waits for the result, shows the rows, banner, rate, growth and summary one
 * after another, and finally hands control to the buttons. Most of the work is in coroutines that
 * can outlive the presenter, so they keep a Ref to it and test it after waiting, before they touch
 * a member. A sequence that fails while the presenter lives still ends with usable buttons.
 */
#include "src/battle/hud/result/BattleResultPresenter.h"

#include <algorithm>
#include <stdexcept>

#include "platform/assets/AssetExceptions.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/addressable/AssetLoader.h"
#include "src/app/App.h"
#include "src/app/AttributionController.h"
#include "src/app/Boot.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/battle/hud/result/BattleResultInstaller.h"
#include "src/battle/hud/result/views/BattleResultCharacterGrowthView.h"
#include "src/battle/hud/result/views/BattleResultPlayerGrowthView.h"
#include "src/battle/hud/result/views/BattleResultRateChangeView.h"
#include "src/battle/hud/result/views/BattleResultSummaryView.h"
#include "src/login/Authentication.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/profile/OtherPlayerProfileUIArg.h"
#include "src/profile/OtherPlayerProfileUIAsyncFactory.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendFriendAPI.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/repositories/BattleRecordRepository.h"
#include "src/repositories/CharacterExpTableRepository.h"
#include "src/repositories/ILevelResolver.h"
#include "src/repositories/LastBattleResultRepository.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/settings/AppSetting.h"
#include "src/settings/MatchMakingQueue.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/VoiceId.h"
#include "src/sound/VoicePlayer.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Battle {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using SharedModels::BattleResult;
using SharedModels::LastBattleResult;
using SharedModels::PlayerRecord;
using SharedModels::PlayerResult;
using SharedModels::PlayerRole;

namespace {

// Made afresh for each use, so a request carries the session current at that moment. Without an
// authentication instance the context is built around a null session.
RemoteAPI::APIContext BattleResultContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

// A flow of the presenter that resumes after it went ends there.
void BattleResultAlive(const Ref<BattleResultPresenter>& self) {
    // Call this after a co_await and before using any member, since `this` may be gone by then and
    // only the local Ref can tell. The exception unwinds the whole chain of waiting coroutines up
    // to Play, which passes it on when the presenter no longer exists.
    if (!self) throw Platform::Async::OperationCanceledException("The battle result presenter was destroyed");
}

// Returns a reference into `record`, so the caller must keep that record alive while using it.
// Some callers ignore the value and call this for its check alone: a battle record without the
// logged-in player stops them with an exception.
const PlayerRecord& BattleResultOwnRecord(const SharedModels::BattleRecord& record, const std::string& ownPlayerId) {
    auto it = std::find_if(record.PlayerRecords.begin(), record.PlayerRecords.end(),
                           [&](const PlayerRecord& r) { return r.PlayerId == ownPlayerId; });
    if (it == record.PlayerRecords.end())
        throw std::runtime_error("The battle record holds no record of the logged-in player " + ownPlayerId);
    return *it;
}

// Roles other than Survivor are judged as the killer's side. Anything but a side's own two wins
// counts as not won: KillerWin gives false for a survivor and true for the killer.
bool BattleResultSideWon(PlayerRole role, BattleResult result) {
    if (role == PlayerRole::Survivor) return result == BattleResult::SurvivorPerfectWin || result == BattleResult::SurvivorWin;
    return result == BattleResult::KillerWin || result == BattleResult::KillerPerfectWin;
}

template <class T>
T* BattleResultInstantiateUnder(const Ref<T>& viewTemplate, const Ref<BattleResultView>& parent) {
    // A view template that is not set is a setup error and throws, while a missing parent only
    // leaves the new view without one. The copy is switched on explicitly, so the template itself
    // may be kept inactive.
    auto* original = viewTemplate.get();
    if (!original) throw std::logic_error("A view template of the result scene is not set");
    auto* view = Platform::Core::Instantiate(original, parent ? parent->transform() : nullptr);
    view->gameObject()->SetActive(true);
    return view;
}

}  // namespace

BattleResultPresenter::BattleResultPresenter() : assetLoader(std::make_shared<AssetLoader>()) {}

BattleResultPresenter::~BattleResultPresenter() = default;

// Services taken with Resolve are required. The two taken with TryResolve, the team controller and
// the profile screen factory, may be absent, and the code that uses them tests for null.
void BattleResultPresenter::Inject(Platform::DI::DiContainer& container) {
    backendOtherPlayerAPI = container.Resolve<RemoteAPI::BackendOtherPlayerAPI>();
    characterMasterDataRepository = container.Resolve<MasterData::CharacterMasterDataRepository>();
    profileTitleMasterDataRepository = container.Resolve<MasterData::ProfileTitleMasterDataRepository>();
    battleRecordRepository = container.Resolve<Repository::BattleRecordRepository>();
    lastBattleResultRepository = container.Resolve<Repository::LastBattleResultRepository>();
    playerPublicProfileRepository = container.Resolve<Repository::PlayerPublicProfileRepository>();
    characterExpTableRepository = container.Resolve<Repository::CharacterExpTableRepository>();
    onCharacterLoad = container.Resolve<Platform::Reactive::ReplaySubject<BattleResultCharacterLoadParam>>();
    onPlayWinEffect = container.Resolve<Platform::Reactive::ReplaySubject<int>>(BattleResultInstaller::OnPlayWinEffectId);
    // The application's team owner; a context without one has the player in no team.
    battleTeamSessionController = container.TryResolve<MatchMaking::BattleTeamSessionController>();
    playerLevelResolver = container.Resolve<ILevelResolver>("PlayerLevelResolver");
    characterLevelResolver = container.Resolve<ILevelResolver>("CharacterLevelResolver");
    battlePassLevelResolver = container.Resolve<ILevelResolver>("BattlePassLevelResolver");
    battleMatchMakingAssetReference =
        container.Resolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::BattleMatchMakingSceneAssetReferenceId);
    // Bound with the profile screens.
    otherPlayerProfileUIFactory = container.TryResolve<Profile::OtherPlayerProfileUIAsyncFactory>();
    apiCacheController = container.Resolve<RemoteAPI::ApiCacheController>();
    backendFriendAPI = container.Resolve<RemoteAPI::BackendFriendAPI>();
    // Has to stay at the end: Initialize waits for this signal and then uses the fields filled
    // above.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

// Only the two buttons that lead out of the scene are wired here, as they need no battle result.
// Those that depend on the result follow in WireInteraction. The handlers hold a Ref instead of
// `this`, so a click that arrives after the presenter is gone does nothing.
void BattleResultPresenter::Awake() {
    auto* view = battleResultView.get();
    if (!view) return;
    Ref<BattleResultPresenter> self(this);
    Platform::Reactive::AddTo(view->OnBackToHomeButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->BackToHome().Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnNextBattleButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->NextBattle();
                              }),
                              this);
}

void BattleResultPresenter::OnDestroy() { assetLoader->Dispose(); }

// Throws both when there is no authentication instance and when nobody is logged in, so callers
// can use the id without a test.
std::string BattleResultPresenter::LoggedInPlayerId() {
    auto* authentication = Authentication::Authentication::Instance();
    auto session = authentication ? authentication->CurrentSession() : nullptr;
    if (!session) throw std::runtime_error("The battle result needs a logged-in player");
    return session->BackendId();
}

Task<> BattleResultPresenter::Initialize(std::string matchId) {
    Ref<BattleResultPresenter> self(this);
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto injected = onInjected.FirstAsTask(token);
    co_await injected;
    // Copied to a local because the retry loop below runs across several waits without checking
    // the presenter; inside the loop no member is read.
    auto repository = lastBattleResultRepository;
    auto read = repository->Get();
    auto result = co_await read;
    // The backend writes the result after the battle; a result of another room is the one before.
    for (int attempt = 0; !matchId.empty() && result.RoomId != matchId && attempt < RoomIdRetryCount; ++attempt) {
        // The loop waits first and asks again afterwards. It ends as soon as the room matches or
        // after RoomIdRetryCount attempts. With an empty matchId it never starts, and the first
        // result read is accepted.
        auto wait = Platform::Async::Delay(RoomIdRetryIntervalSeconds, token);
        co_await wait;
        // Without clearing the cache the next Get could return the same old result, and the retry
        // would achieve nothing.
        repository->ClearCache();
        auto again = repository->Get();
        result = co_await again;
    }
    BattleResultAlive(self);
    if (!matchId.empty() && result.RoomId != matchId)
        Platform::Core::Debug::LogWarning("[BattleResult] The stored result is of room " + result.RoomId + ", not of room " + matchId +
                                              "; it is shown as it is",
                                          this);
    // The braced list holds its own copies of the three pointers, so the loop does not go back to
    // the members between waits. The resolvers are prepared one by one, and all are ready before
    // the result is published and the growth views need them.
    for (const auto& resolver : {playerLevelResolver, characterLevelResolver, battlePassLevelResolver}) {
        auto initialize = resolver->Initialize();
        co_await initialize;
        BattleResultAlive(self);
    }
    // Done before the result goes out, so that the rows, which read these public profiles once
    // Play continues, ask after the cached ones were dropped.
    for (const auto& record : result.BattleRecord.PlayerRecords) apiCacheController->ClearOtherPublicProfile(record.PlayerId);
    onInitialized.OnNext(result);
    onInitialized.OnCompleted();
}

Task<> BattleResultPresenter::Play() {
    Ref<BattleResultPresenter> self(this);
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto initialized = onInitialized.FirstAsTask(token);
    auto result = co_await initialized;
    // Separates a sequence that ran to its end from one that was cut short. Result marks, win
    // effects and the review flag depend on it, while the interaction is wired in both cases.
    bool completed = false;
    try {
        auto sequence = PlaySequence(result);
        co_await sequence;
        completed = true;
    } catch (const Platform::Async::OperationCanceledException&) {
        // A cancellation can also come from a single view while the presenter is still there; that
        // one is logged and the scene goes on. If the presenter itself is gone there is nothing
        // left to show, so the exception is passed on.
        if (!self) throw;
        Platform::Core::Debug::LogWarning("[BattleResult] The result sequence was cancelled; the buttons are shown", this);
    } catch (const std::exception& e) {
        if (!self) throw;
        // Without the buttons the back key would be the only way on.
        Platform::Core::Debug::LogError(std::string("[BattleResult] The result sequence failed; the buttons are shown: ") + e.what(),
                                        this);
    }
    BattleResultAlive(self);
    const auto& record = result.BattleRecord;
    // Collected in record order, exactly as PlaySequence does it. The position in this list is the
    // row index, so a different order here would put the result marks on the wrong survivors.
    std::vector<PlayerRecord> survivors;
    for (const auto& r : record.PlayerRecords)
        if (r.PlayerRole == PlayerRole::Survivor) survivors.push_back(r);
    if (completed) ShowPlayerResults(survivors, result.Role);
    // Comes before the buttons are switched on, so their handlers are in place for the first tap.
    WireInteraction(result);
    if (auto* view = battleResultView.get()) {
        // A sequence that failed before the banner never faded the view in: its buttons would show
        // without taking a tap.
        if (!completed) view->Show().Forget();
        view->SetActiveButtons(true);
    }
    if (!completed) co_return;
    // True only if the perfect win belongs to the player's own side. With SurvivorPerfectWin a
    // survivor gets true and the killer false. An ordinary win does not count either.
    const bool perfectWin = (record.Result == BattleResult::SurvivorPerfectWin && result.Role == PlayerRole::Survivor) ||
                            (record.Result == BattleResult::KillerPerfectWin && result.Role == PlayerRole::Killer);
    if (perfectWin)
        if (auto* app = App::Instance()) app->IsReviewRequest = true;
}

// Each step is awaited before the next one starts, and an exception in one skips all that follow
// and ends up in Play. The result is taken by value, so the coroutine owns its copy and `record`
// stays valid through every wait.
Task<> BattleResultPresenter::PlaySequence(LastBattleResult result) {
    Ref<BattleResultPresenter> self(this);
    const auto& record = result.BattleRecord;
    std::vector<PlayerRecord> survivors;
    for (const auto& r : record.PlayerRecords)
        if (r.PlayerRole == PlayerRole::Survivor) survivors.push_back(r);
    // The first killer record is used. If there is none this stays empty and ShowKiller returns
    // without making a row.
    std::optional<PlayerRecord> killer;
    if (auto it = std::find_if(record.PlayerRecords.begin(), record.PlayerRecords.end(),
                               [](const PlayerRecord& r) { return r.PlayerRole == PlayerRole::Killer; });
        it != record.PlayerRecords.end())
        killer = *it;
    auto friendsRead = backendFriendAPI->GetFriendsList(BattleResultContext());
    auto friendList = co_await friendsRead;
    BattleResultAlive(self);
    // A missing friend list is treated as having no friends, so the rows still appear, just
    // without friend marks.
    std::vector<Platform::Backend::FriendInfo> friends = friendList ? *friendList : std::vector<Platform::Backend::FriendInfo>{};
    auto rows = ShowSurvivors(record, survivors, friends);
    co_await rows;
    BattleResultAlive(self);
    auto killerRow = ShowKiller(record, killer, friends);
    co_await killerRow;
    BattleResultAlive(self);
    auto banner = ShowBattleResult(result);
    co_await banner;
    BattleResultAlive(self);
    auto rate = ShowRateChange(result);
    co_await rate;
    BattleResultAlive(self);
    auto characterGrowth = ShowCharacterGrowth(result);
    co_await characterGrowth;
    BattleResultAlive(self);
    auto playerGrowth = ShowPlayerGrowth(result);
    co_await playerGrowth;
    BattleResultAlive(self);
    auto summary = ShowSummary(result);
    co_await summary;
    BattleResultAlive(self);
}

// Runs once the sequence is over, whether it finished or failed. The summary handler captures its
// own copy of the result, as the reference passed in need not outlive this call.
void BattleResultPresenter::WireInteraction(const LastBattleResult& result) {
    auto* view = battleResultView.get();
    if (!view) return;
    Ref<BattleResultPresenter> self(this);
    Platform::Reactive::AddTo(view->OnSummaryButtonClicked().Subscribe([self, result](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->ShowSummary(result).Forget();
                              }),
                              this);
    // The first request of a window passes, the rest of the window is dropped.
    Platform::Reactive::AddTo(view->OnOpenMenu().Subscribe([self](const BattleResultView::OpenMenuData& data) {
                                  auto* presenter = self.get();
                                  if (!presenter) return;
                                  const double now = Platform::Core::Time::unscaledTimeAsDouble();
                                  // A negative lastOpenMenuTime means no earlier request counts,
                                  // so this one passes. Only accepted requests set the time: if
                                  // one passes at 10.0, all before 10.0 plus
                                  // OpenMenuThrottleSeconds are dropped, and dropped ones do not
                                  // prolong the window. Unscaled time keeps this independent of
                                  // the game's time scale.
                                  if (presenter->lastOpenMenuTime >= 0 && now - presenter->lastOpenMenuTime < OpenMenuThrottleSeconds) return;
                                  presenter->lastOpenMenuTime = now;
                                  if (auto* resultView = presenter->battleResultView.get()) resultView->OpenMenu(data);
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnOpenProfile().Subscribe([self](const std::string& playerId) {
                                  if (auto* presenter = self.get()) presenter->OpenProfile(playerId).Forget();
                              }),
                              this);
}

// Builds the data of one row from several reads made one after another. Everything needed across
// the waits is a parameter or a local copy, so a single check of the presenter after the last read
// is enough.
Task<BattleResultPlayer> BattleResultPresenter::MakeRow(PlayerRecord record, PlayerRole role, std::string ownPlayerId,
                                                         std::vector<Platform::Backend::FriendInfo> friends) {
    Ref<BattleResultPresenter> self(this);
    auto api = backendOtherPlayerAPI;
    auto titles = profileTitleMasterDataRepository;
    auto characters = characterMasterDataRepository;
    auto context = BattleResultContext();
    auto profileRead = api->GetProfile(context, record.PlayerId, AppSetting::DefaultPlayerName());
    auto profile = co_await profileRead;
    auto publicRead = api->GetPublicProfileAndCharacterSettings(context, record.PlayerId, AppSetting::DefaultMessage());
    auto [publicProfile, characterSettings] = co_await publicRead;
    auto titleRead = titles->Get(publicProfile ? publicProfile->Title : std::string());
    auto title = co_await titleRead;
    auto characterRead = characters->Get(record.CharacterId);
    auto character = co_await characterRead;
    BattleResultAlive(self);
    // What could not be read leaves its field plain and does not fail the row: no character means
    // no icon, no profile an empty name, no title an empty title, and no public profile leaves the
    // rank at its default.
    BattleResultPlayer row;
    row.Role = role;
    if (character) row.RollIconSpriteAsset = character->RollIconSpriteAsset();
    row.Name = profile ? profile->DisplayName : std::string();
    row.PlayerId = record.PlayerId;
    row.IsFriend = std::any_of(friends.begin(), friends.end(),
                               [&](const Platform::Backend::FriendInfo& f) { return f.FriendPlayFabId == record.PlayerId; });
    row.IsMe = record.PlayerId == ownPlayerId;
    row.CharacterMasterDataId = record.CharacterId;
    row.Title = title ? title->Title() : std::string();
    if (publicProfile)
        row.PlayerRank = role == PlayerRole::Survivor ? publicProfile->GetSurvivorRank() : publicProfile->GetKillerRank();
    co_return row;
}

Task<> BattleResultPresenter::ShowSurvivors(SharedModels::BattleRecord battleRecord, std::vector<PlayerRecord> survivors,
                                            std::vector<Platform::Backend::FriendInfo> friends) {
    Ref<BattleResultPresenter> self(this);
    const auto ownPlayerId = LoggedInPlayerId();
    // The returned record is not needed; the call is here to fail early if the logged-in player is
    // missing from the battle.
    BattleResultOwnRecord(battleRecord, ownPlayerId);
    for (std::size_t i = 0; i < survivors.size(); ++i) {
        // Rows are awaited one at a time, so they fill from index 0 upward, and the character of
        // one row is published before the next row's data is requested.
        auto row = ShowRow(static_cast<int>(i), survivors[i], ownPlayerId, friends);
        co_await row;
        BattleResultAlive(self);
    }
}

Task<> BattleResultPresenter::ShowKiller(SharedModels::BattleRecord battleRecord, std::optional<PlayerRecord> killer,
                                         std::vector<Platform::Backend::FriendInfo> friends) {
    // A battle without a killer record is accepted: the killer's place is left as it is and the
    // sequence continues.
    if (!killer) co_return;
    const auto ownPlayerId = LoggedInPlayerId();
    BattleResultOwnRecord(battleRecord, ownPlayerId);
    auto row = ShowRow(BattleResultView::KillerIndex, *killer, ownPlayerId, friends);
    co_await row;
}

// The index also decides the side: KillerIndex stands for the killer, any other value is a
// survivor's row. The steps are ordered so that the row is set first, then the player's own voice
// is loaded, and last the character is announced to the background.
Task<> BattleResultPresenter::ShowRow(int index, PlayerRecord record, std::string ownPlayerId,
                                      std::vector<Platform::Backend::FriendInfo> friends) {
    Ref<BattleResultPresenter> self(this);
    const bool killer = index == BattleResultView::KillerIndex;
    auto make = MakeRow(record, killer ? PlayerRole::Killer : PlayerRole::Survivor, ownPlayerId, friends);
    auto row = co_await make;
    BattleResultAlive(self);
    if (auto* view = battleResultView.get()) {
        if (killer) view->SetKiller(row);
        else view->SetSurvivor(index, row);
    }
    // Only the player's own character speaks in this scene, so a voice is loaded for this row
    // alone. Waiting for it here means it is ready, if it exists, when ShowBattleResult starts the
    // win or lose voice.
    if (row.IsMe) {
        auto load = LoadVoicePlayer(record.CharacterId);
        co_await load;
        BattleResultAlive(self);
        if (auto* attribution = AttributionController::Instance()) {
            if (killer) attribution->PlayGod();
            else attribution->PlayHuman();
        }
    }
    BattleResultCharacterLoadParam param;
    param.Index = index;
    param.CharacterId = record.CharacterId;
    param.SkinId = record.SkinId;
    // Marks survivors who ended as Dying or LostConnection. One who Escaped gets false, and so
    // does the killer, whatever the killer's result.
    param.IsLoseSurvivor = !killer && (record.Result == PlayerResult::Dying || record.Result == PlayerResult::LostConnection);
    param.isMe = row.IsMe;
    // The stream replays, so a background that subscribes after this point still receives the
    // character.
    onCharacterLoad->OnNext(param);
}

Task<> BattleResultPresenter::LoadVoicePlayer(std::string characterId) {
    Ref<BattleResultPresenter> self(this);
    auto characters = characterMasterDataRepository;
    // The shared loader is held locally, so the loader object itself stays alive during the load
    // even if the presenter is destroyed meanwhile.
    auto loader = assetLoader;
    auto read = characters->Get(characterId);
    auto character = co_await read;
    // Unlike a missing voice asset, a missing master record is an error: it leaves through the row
    // and ends the sequence.
    if (!character) throw std::runtime_error("No character master record " + characterId);
    Platform::Core::GameObject* instance = nullptr;
    try {
        // Only an unknown asset key is caught and turned into silence. Other failures of the load
        // pass on to Play, which logs them and shows the buttons.
        auto instantiation = loader->InstantiateAsync(character->VoicePlayerTemplateAsset(), nullptr, false);
        instance = co_await instantiation;
    } catch (const Platform::Assets::InvalidKeyException&) {
        instance = nullptr;
    }
    BattleResultAlive(self);
    // As in battle, a character without its voice set goes on silent.
    if (!instance) {
        Platform::Core::Debug::LogWarning("[BattleResult] voice player " + character->VoicePlayerTemplateAsset().AssetGUID() +
                                              " could not be made; the result goes on without voices",
                                          this);
        co_return;
    }
    voicePlayer = instance->GetComponent<Sound::VoicePlayer>();
}

Task<> BattleResultPresenter::ShowBattleResult(LastBattleResult result) {
    Ref<BattleResultPresenter> self(this);
    // The reference points into `result`, which the coroutine holds by value, so it remains valid
    // while the banner plays.
    const auto& own = BattleResultOwnRecord(result.BattleRecord, LoggedInPlayerId());
    auto* view = battleResultView.get();
    if (!view) co_return;
    // The fade-in of the view and the voice run alongside the banner and are not waited for. The
    // banner alone decides when the sequence moves on, so a long voice line can't hold up the rate
    // change.
    view->Show().Forget();
    PlayResultVoice(result).Forget();
    auto banner = view->PlayBattleResult(own.PlayerRole, result.BattleRecord.Result);
    co_await banner;
}

Task<> BattleResultPresenter::PlayResultVoice(LastBattleResult result) {
    // The two categories are set before the voice is tested, so their volume is 1.0 from here on
    // even when no voice was loaded.
    if (auto* root = Sound::SoundRoot::Instance()) {
        root->SetCategoryVolume("KillerCantHear", 1.0f, false);
        root->SetCategoryVolume("SurvivorCantHear", 1.0f, false);
    }
    auto* voice = voicePlayer.get();
    if (!voice) co_return;
    // Judged by the side the player was on, not by the player's own fate: a survivor who ended as
    // Dying still hears the Win voice if the survivors won.
    const auto id = BattleResultSideWon(result.Role, result.BattleRecord.Result) ? Sound::VoiceId::Win : Sound::VoiceId::Lose;
    auto play = voice->Play(id);
    co_await play;
}

Task<> BattleResultPresenter::ShowRateChange(LastBattleResult result) {
    auto ranked = AppSetting::RankMatchMakingQueue();
    // The rate is shown only for battles from the ranked queue. With any other queue, or when no
    // ranked queue is configured, the step ends at once and the sequence goes on to character
    // growth.
    if (!ranked || result.QueueName != ranked->QueueName()) co_return;
    auto* view = BattleResultInstantiateUnder(rateChangeViewTemplate, battleResultView);
    auto play = view->Play(result.Role, result.RateChange.From, result.RateChange.To, result.TotalBattleCount);
    co_await play;
}

Task<> BattleResultPresenter::ShowCharacterGrowth(LastBattleResult result) {
    Ref<BattleResultPresenter> self(this);
    auto tables = characterExpTableRepository;
    auto read = tables->Get(BattleResultContext());
    // The table is read before the view is created, so the view does not stand on screen waiting
    // for its data.
    auto table = co_await read;
    BattleResultAlive(self);
    auto* view = BattleResultInstantiateUnder(characterGrowthViewTemplate, battleResultView);
    // First lets one level-up through, so the voice is heard once even if the character gains
    // several levels. The subscription is tied to the view and ends with it.
    Platform::Reactive::AddTo(view->OnCharacterLevelUp().First().Subscribe([self](const Unit&) {
                                  auto* presenter = self.get();
                                  if (auto* voice = presenter ? presenter->voicePlayer.get() : nullptr)
                                      voice->Play(Sound::VoiceId::CharacterLevelUp).Forget();
                              }),
                              view);
    auto play = view->Play(result.PlayerGrowth, characterLevelResolver, *table);
    co_await play;
}

Task<> BattleResultPresenter::ShowPlayerGrowth(LastBattleResult result) {
    Ref<BattleResultPresenter> self(this);
    auto profiles = playerPublicProfileRepository;
    auto api = backendOtherPlayerAPI;
    auto context = BattleResultContext();
    auto publicRead = profiles->Get(context, AppSetting::DefaultMessage());
    auto publicProfile = co_await publicRead;
    auto profileRead = api->GetProfile(context, LoggedInPlayerId(), AppSetting::DefaultPlayerName());
    auto profile = co_await profileRead;
    BattleResultAlive(self);
    auto* view = BattleResultInstantiateUnder(playerGrowthViewTemplate, battleResultView);
    Platform::Reactive::AddTo(view->OnPlayerLevelUp().First().Subscribe([self](const Unit&) {
                                  auto* presenter = self.get();
                                  if (auto* voice = presenter ? presenter->voicePlayer.get() : nullptr)
                                      voice->Play(Sound::VoiceId::PlayerLevelUp).Forget();
                              }),
                              view);
    // The view can be destroyed while its profile is being set, and the check of the presenter
    // does not reveal that. It therefore gets a Ref of its own, tested before Play is called on
    // it.
    Ref<BattleResultPlayerGrowthView> growth(view);
    auto setProfile = view->SetPlayerProfile(profile ? profile->DisplayName : std::string(), publicProfile.Icon, publicProfile.Frame);
    co_await setProfile;
    BattleResultAlive(self);
    // Raised as a cancellation, so Play logs it as a warning, not an error, and still shows the
    // buttons.
    if (!growth) throw Platform::Async::OperationCanceledException("The player growth view was destroyed");
    auto play = growth->Play(result.PlayerGrowth, playerLevelResolver);
    co_await play;
}

// Serves both as the last step of the sequence and as the action of the summary button. Every call
// reads the table again and creates a new view; no earlier one is reused.
Task<> BattleResultPresenter::ShowSummary(LastBattleResult result) {
    Ref<BattleResultPresenter> self(this);
    auto tables = characterExpTableRepository;
    auto read = tables->Get(BattleResultContext());
    auto table = co_await read;
    BattleResultAlive(self);
    auto* view = BattleResultInstantiateUnder(battleResultSummaryViewTemplate, battleResultView);
    auto show = view->Show(result, characterLevelResolver, playerLevelResolver, battlePassLevelResolver, *table);
    co_await show;
}

// Marks the rows that ShowSurvivors filled, using the same indices. `role` is the player's own
// side, passed on to the view with each survivor's result.
void BattleResultPresenter::ShowPlayerResults(const std::vector<PlayerRecord>& survivors, PlayerRole role) {
    for (std::size_t i = 0; i < survivors.size(); ++i) {
        const auto index = static_cast<int>(i);
        if (auto* view = battleResultView.get()) view->ShowSurvivorResult(index, survivors[i].Result, role);
        // Only escaped survivors get the effect. With results Escaped, Dying, Escaped the stream
        // receives 0 and 2. It is sent even when there is no view, because it goes to the
        // background.
        if (survivors[i].Result == PlayerResult::Escaped) onPlayWinEffect->OnNext(index);
    }
}

// Without a factory the tap is only logged. If the factory yields no screen, nothing is opened.
Task<> BattleResultPresenter::OpenProfile(std::string playerId) {
    auto factory = otherPlayerProfileUIFactory;
    if (!factory) {
        Platform::Core::Debug::LogWarning("[BattleResult] No profile screen to open for " + playerId, this);
        co_return;
    }
    auto create = factory->Create(Profile::OtherPlayerProfileUIArg(playerId));
    auto* root = co_await create;
    if (root) App::DoModal(root, true);
}

Task<> BattleResultPresenter::BackToHome() {
    // The controller is copied so that nothing after the wait needs the presenter: the scene is
    // loaded through App alone, and no alive check is required.
    auto team = battleTeamSessionController;
    if (team && team->AnyTeamJoined()) {
        // Waited for before the home scene is requested, so the team has been left by the time the
        // load starts. A player in no team goes straight to the load.
        auto leave = team->LeaveTeam();
        co_await leave;
    }
    App::LoadMainScene(std::string(Boot::HomeSceneAddress)).Forget();
}

void BattleResultPresenter::NextBattle() {
    auto token = std::make_shared<BattleMatchMakingSceneToken>();
    // Unlike going home, this keeps the team: its current argument travels to matchmaking in the
    // token. Without a team controller the token keeps its default argument.
    if (battleTeamSessionController) token->Arg = battleTeamSessionController->CurrentMatchMakingSceneArg();
    App::LoadMainScene(*battleMatchMakingAssetReference, TransitionType::Dissolve, token).Forget();
}

// Completes at once, as does Hide, because what appears on this screen is driven by Play and not
// by these two calls.
Task<> BattleResultPresenter::Show() { return Platform::Async::CompletedTask(); }

Task<> BattleResultPresenter::Hide() { return Platform::Async::CompletedTask(); }

Task<> BattleResultPresenter::OnBack(bool& withSceneTransition) {
    // BackToHome requests the scene load itself, so the caller is told that no transition comes
    // with this step. The back key thus takes the same route as the home button, leaving the team
    // included.
    withSceneTransition = false;
    return BackToHome();
}

}  // namespace Orvik::Battle
