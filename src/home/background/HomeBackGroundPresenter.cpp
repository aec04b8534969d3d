/*
 * Loads the bodies of a killer and a survivor into the background view and picks the timeline for
 * the side in front. Injection fills the fields and then fires onInjected; OnEnable listens to
 * that signal, so the two may come in either order. StartInternal subscribes to role and character
 * changes before the first load, and InitLoadCharacters takes its ids from the battle or the lobby
 * settings by context. It and LoadCharacters both end in LoadSurvivor or LoadKiller, which read
 * master data and hand body assets to the view. The loading coroutines hold a Ref to the presenter
 * and test it after awaits, before using members again.
 */
#include "src/home/background/HomeBackGroundPresenter.h"

#include <vector>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/WhenAll.h"
#include "src/home/background/HomeBackGroundSceneUseCase.h"
#include "src/home/background/HomeBackGroundView.h"
#include "src/home/events/LobbyCharacterEventInstaller.h"
#include "src/home/events/NavigationEventInstaller.h"
#include "src/login/Authentication.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/remoteapi/APIContext.h"
#include "src/repositories/BattleCharacterSettingRepository.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "src/repositories/LobbyCharacterSettingRepository.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Subject;
using Platform::Reactive::Unit;

// On cloning, swaps the view reference copied from the source for the one the clone map gives, so
// that the clone does not go on driving the source's view.
void HomeBackGroundPresenter::RemapReferences(const Platform::Core::CloneMap& map) { backgroundView = map.Map(backgroundView.get()); }

// The navigation, character and role streams are resolved by id, while the touch and voice streams
// are found by their event type alone. The context comes out of its binding struct as a plain enum
// value.
void HomeBackGroundPresenter::Inject(Platform::DI::DiContainer& c) {
    Inject(c.Resolve<Repository::ICharacterSettingRepository>(), c.Resolve<MasterData::CharacterMasterDataRepository>(),
           c.Resolve<MasterData::CharacterSkinMasterDataRepository>(), c.Resolve<Repository::BattleCharacterSettingRepository>(),
           c.Resolve<HomeBackGroundSceneUseCase>(), c.Resolve<Subject<NavigationEventId>>(NavigationEventInstaller::VoiceNavigationEventId),
           c.Resolve<Observable<CharacterWithSkin>>(LobbyCharacterEventInstaller::OnLobbyCharacterChangedId),
           c.Resolve<HomeBackGroundPresenterContextSceneBinding>()->value, c.Resolve<Repository::LobbyCharacterSettingRepository>(),
           c.Resolve<Observable<PlayerRole>>(LobbyCharacterEventInstaller::OnLobbyRoleChangedId),
           c.Resolve<Subject<LobbyCharacterTouchedEvent>>(), c.Resolve<Observable<LobbyCharacterVoiceRequestedEvent>>());
}

void HomeBackGroundPresenter::Inject(
    std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository_,
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository_,
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository_,
    std::shared_ptr<Repository::BattleCharacterSettingRepository> battleCharacterSettingRepository_,
    std::shared_ptr<HomeBackGroundSceneUseCase> homeBackGroundSceneUseCase_,
    std::shared_ptr<Subject<NavigationEventId>> onNavigationEvent_, std::shared_ptr<Observable<CharacterWithSkin>> onLobbyCharacterChanged_,
    HomeBackGroundPresenterContextScene contextScene_,
    std::shared_ptr<Repository::LobbyCharacterSettingRepository> lobbyCharacterSettingRepository_,
    std::shared_ptr<Observable<PlayerRole>> onLobbyRoleChanged_, std::shared_ptr<Subject<LobbyCharacterTouchedEvent>> onLobbyCharacterTouched_,
    std::shared_ptr<Observable<LobbyCharacterVoiceRequestedEvent>> onLobbyCharacterVoiceRequested_) {
    characterSettingRepository = std::move(characterSettingRepository_);
    characterMasterDataRepository = std::move(characterMasterDataRepository_);
    characterSkinMasterDataRepository = std::move(characterSkinMasterDataRepository_);
    battleCharacterSettingRepository = std::move(battleCharacterSettingRepository_);
    homeBackGroundSceneUseCase = std::move(homeBackGroundSceneUseCase_);
    onNavigationEvent = std::move(onNavigationEvent_);
    onLobbyCharacterChanged = std::move(onLobbyCharacterChanged_);
    contextScene = contextScene_;
    lobbyCharacterSettingRepository = std::move(lobbyCharacterSettingRepository_);
    onLobbyRoleChanged = std::move(onLobbyRoleChanged_);
    onLobbyCharacterTouched = std::move(onLobbyCharacterTouched_);
    onLobbyCharacterVoiceRequested = std::move(onLobbyCharacterVoiceRequested_);
    // Has to follow the last assignment: if OnEnable has already run, its subscribers run inside
    // this call, and StartInternal dereferences the fields set above.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void HomeBackGroundPresenter::OnEnable() {
    // Wiring is done on the first enable only. The subscriptions are tied to the component by
    // AddTo and nothing here drops them on disable, so a second pass would double each touch event
    // and start the loading again.
    if (wired) return;
    wired = true;
    Ref<HomeBackGroundPresenter> self(this);
    // The signal is replayed, so this runs at once if Inject came first and otherwise when Inject
    // fires. The task is detached because a subscriber cannot await it.
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
        if (auto* presenter = self.get()) presenter->StartInternal().Forget();
    }), this);
    auto* view = backgroundView.get();
    // Without a view the touch and voice wiring is skipped; StartInternal is already subscribed
    // and runs regardless.
    if (!view) return;
    // A touch counts only on the side now selected: with selectedLobbyRole at Survivor, a touch on
    // the killer is dropped here. The role is read at each touch, so a role change needs no new
    // subscription.
    Platform::Reactive::AddTo(view->OnLobbyKillerTouched()
                                  .Where([self](const Unit&) { return self && self->selectedLobbyRole == PlayerRole::Killer; })
                                  .Subscribe([self](const Unit&) {
                                      // The touch subject is null until Inject has run, so a touch
                                      // before that is dropped.
                                      if (auto* p = self.get(); p && p->onLobbyCharacterTouched)
                                          p->onLobbyCharacterTouched->OnNext(LobbyCharacterTouchedEvent{});
                                  }),
                              this);
    Platform::Reactive::AddTo(view->OnLobbySurvivorTouched()
                                  .Where([self](const Unit&) { return self && self->selectedLobbyRole == PlayerRole::Survivor; })
                                  .Subscribe([self](const Unit&) {
                                      if (auto* p = self.get(); p && p->onLobbyCharacterTouched)
                                          p->onLobbyCharacterTouched->OnNext(LobbyCharacterTouchedEvent{});
                                  }),
                              this);
    // The voice request is subscribed once injected, when the stream is known.
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
        auto* p = self.get();
        if (!p || !p->onLobbyCharacterVoiceRequested) return;
        // Made inside a callback, this subscription needs its own AddTo on the presenter;
        // disposing the outer one would not end it.
        Platform::Reactive::AddTo(p->onLobbyCharacterVoiceRequested->Subscribe([self](const LobbyCharacterVoiceRequestedEvent&) {
            if (auto* live = self.get())
                if (auto* v = live->backgroundView.get()) v->Touch();
        }), p);
    }), this);
}

// Dereferences injected fields without a check, so it is reached through onInjected. The
// subscriptions come before the awaited load so that changes published during that load are still
// heard.
Task<> HomeBackGroundPresenter::StartInternal() {
    Ref<HomeBackGroundPresenter> self(this);
    Platform::Reactive::AddTo(onLobbyRoleChanged->Subscribe([self](const PlayerRole& role) {
        auto* p = self.get();
        // A repeated role is ignored so that the timeline is not started over. The field starts as
        // Killer, so a first published Killer is dropped too; in the home context
        // InitLoadCharacters plays the opening timeline itself.
        if (!p || role == p->selectedLobbyRole) return;
        p->selectedLobbyRole = role;
        if (auto* view = p->backgroundView.get()) view->PlayableTimeline(role, p->contextScene);
    }), this);
    // The first value is the one replayed or the one published just below; only later choices switch.
    Platform::Reactive::AddTo(homeBackGroundSceneUseCase->OnSetRole().Skip(1).Subscribe([self](const PlayerRole& role) {
        auto* p = self.get();
        if (!p) return;
        // The role is stored first and then read back, so the timeline follows what the repository
        // holds.
        p->battleCharacterSettingRepository->SetRole(role);
        if (auto* view = p->backgroundView.get()) view->PlayableTimeline(p->battleCharacterSettingRepository->GetRole(), p->contextScene);
    }), this);
    // On an empty channel this is the value that Skip(1) drops. If a role was replayed on
    // subscribing, that one was dropped instead, and this one reaches the handler, which stores
    // the same role again and plays its timeline.
    homeBackGroundSceneUseCase->SetRole(battleCharacterSettingRepository->GetRole());
    Platform::Reactive::AddTo(onLobbyCharacterChanged->Subscribe([self](const CharacterWithSkin& character) {
        if (auto* p = self.get()) p->LoadCharacters(character.CharacterId()).Forget();
    }), this);
    co_await InitLoadCharacters();
}

Task<> HomeBackGroundPresenter::InitLoadCharacters() {
    Ref<HomeBackGroundPresenter> self(this);
    // Local copies of the repository pointers keep the awaits below independent of the presenter,
    // which may be destroyed while they are pending.
    auto settings = characterSettingRepository;
    auto battle = battleCharacterSettingRepository;
    Setting killerSetting;
    Setting survivorSetting;
    if (contextScene == HomeBackGroundPresenterContextScene::BattleTop) {
        const auto killerId = co_await battle->GetKiller();
        killerSetting = co_await settings->Get(CharacterId(killerId));
        const auto survivorId = co_await battle->GetSurvivor();
        survivorSetting = co_await settings->Get(CharacterId(survivorId));
        // One test after four awaits is enough, because the lines between them use only locals.
        if (!self) co_return;
    } else {
        auto* auth = Authentication::Authentication::Instance();
        RemoteAPI::APIContext context(auth ? auth->CurrentSession() : nullptr);
        auto lobby = lobbyCharacterSettingRepository;
        const auto lobbySetting = co_await lobby->Get(context);
        if (!self) co_return;
        selectedLobbyRole = lobbySetting.Role;
        selectedKillerId = CharacterId(lobbySetting.KillerId);
        selectedSurvivorId = CharacterId(lobbySetting.SurvivorId);
        // Copied because the presenter may be gone after the first of the two awaits below, and
        // the second still needs its id.
        const auto killerId = selectedKillerId;
        const auto survivorId = selectedSurvivorId;
        killerSetting = co_await settings->Get(killerId);
        survivorSetting = co_await settings->Get(survivorId);
        if (!self) co_return;
        // Played directly, because the field already holds this role and the role subscription
        // would take the same value for no change.
        if (auto* view = backgroundView.get()) view->PlayableTimeline(selectedLobbyRole, contextScene);
    }
    std::vector<Task<>> loads;
    // A side without a setting is left out, which also meets GetMasters' need for a non-null one.
    // With only a killer setting the list holds one task, and WhenAll waits for that.
    if (survivorSetting) loads.push_back(LoadSurvivor(survivorSetting));
    if (killerSetting) loads.push_back(LoadKiller(killerSetting));
    co_await Platform::Async::WhenAll(loads);
}

Task<> HomeBackGroundPresenter::LoadCharacters(CharacterId characterId) {
    if (characterId == selectedKillerId || characterId == selectedSurvivorId) co_return;
    Ref<HomeBackGroundPresenter> self(this);
    auto settings = characterSettingRepository;
    auto setting = co_await settings->Get(characterId);
    if (!self || !setting) co_return;
    if (setting->Role() != MasterData::InGameCharacterRole::Killer) {
        // Recorded before the load is awaited, so a second event for the same character returns at
        // the top while its body is still loading. Any role other than Killer ends up on this
        // side.
        selectedSurvivorId = characterId;
        co_await LoadSurvivor(setting);
    } else {
        selectedKillerId = characterId;
        co_await LoadKiller(setting);
    }
}

// Static, with its pointers taken by value, so the coroutine frame keeps them alive without the
// presenter. The setting must not be null. An empty skin id leaves masters.skin null, which the
// callers read as the character's own look.
Task<HomeBackGroundPresenter::Masters> HomeBackGroundPresenter::GetMasters(
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characters, std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skins,
    Setting setting) {
    Masters masters;
    masters.character = co_await characters->Get(setting->CharacterId().ToString());
    if (!setting->SkinId().IsEmpty()) masters.skin = co_await skins->Get(setting->SkinId().ToString());
    co_return masters;
}

Task<> HomeBackGroundPresenter::LoadSurvivor(Setting survivorSelectModel) {
    Ref<HomeBackGroundPresenter> self(this);
    const auto masters = co_await GetMasters(characterMasterDataRepository, characterSkinMasterDataRepository, survivorSelectModel);
    if (!self) co_return;
    // Taken after the self test because it needs a living component; destroying the presenter
    // cancels it.
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto* view = backgroundView.get();
    if (!view) co_return;
    // A chosen skin's body wins over the character's own, and the character master is dereferenced
    // only when there is no skin.
    co_await view->SetSurvivor(masters.skin ? masters.skin->BodyTemplateAsset() : masters.character->BodyTemplateAsset(), token);
    if (!self) co_return;
    // Sent after each survivor load that gets this far, later swaps included; LoadKiller sends
    // nothing.
    onNavigationEvent->OnNext(NavigationEventId::FirstTimeLobby);
}

Task<> HomeBackGroundPresenter::LoadKiller(Setting killerSelectModel) {
    Ref<HomeBackGroundPresenter> self(this);
    const auto masters = co_await GetMasters(characterMasterDataRepository, characterSkinMasterDataRepository, killerSelectModel);
    if (!self) co_return;
    // These refer into masters, a local in the coroutine frame, so they stay valid across the
    // awaits below.
    const auto& master = masters.character;
    const auto& skin = masters.skin;
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto* view = backgroundView.get();
    if (!view) co_return;
    // The view may be destroyed while SetKiller is awaited, so the second call goes through a Ref
    // that can be tested. No member of the presenter is used past this point, so self is not
    // tested again.
    Ref<HomeBackGroundView> viewRef(view);
    if (skin) {
        co_await view->SetKiller(skin->BodyTemplateAsset(), token);
        if (!viewRef) co_return;
        co_await viewRef->SetImmortalKiller(skin->ImmortalKillerBodyTemplateAsset(), token);
    } else {
        co_await view->SetKiller(master->BodyTemplateAsset(), token);
        if (!viewRef) co_return;
        auto immortal = master->ImmortalKillerMasterData();
        // A character without immortal data ends here, and SetImmortalKiller is not called.
        if (!immortal) co_return;
        co_await viewRef->SetImmortalKiller(immortal->BodyTemplateAsset(), token);
    }
}

}  // namespace Orvik::Home
