/*
 * Declares a presenter that is driven by streams instead of by Show and Hide. Its state falls into
 * three groups: the authored view, which cloning copies; the injected repositories and streams,
 * null until Inject; and the run state, made of the wiring flag, the injection signal and the
 * selection. InitLoadCharacters and LoadCharacters write the selected ids, while the role also
 * follows the lobby role stream. The touch filters and the checks for repeated values read that
 * selection back.
 */
#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/PlayerRole.h"
#include "src/home/background/HomeBackGroundPresenterContextScene.h"
#include "src/home/events/LobbyCharacterTouchedEvent.h"
#include "src/home/events/LobbyCharacterVoiceRequestedEvent.h"
#include "src/home/events/NavigationEventId.h"
#include "src/models/CharacterSettingModel.h"
#include "src/ui/IPresenter.h"

namespace Orvik::MasterData {
class CharacterMasterData;
class CharacterMasterDataRepository;
class CharacterSkinMasterData;
class CharacterSkinMasterDataRepository;
}  // namespace Orvik::MasterData
namespace Orvik::Repository {
class BattleCharacterSettingRepository;
class ICharacterSettingRepository;
class LobbyCharacterSettingRepository;
}  // namespace Orvik::Repository

namespace Orvik::Home {

class HomeBackGroundSceneUseCase;
class HomeBackGroundView;

// Shows the player's lobby characters behind the home and battle top screens, swaps them when the
// lobby character changes, plays the current side's timeline and answers a voice request with the
// touch test.
class HomeBackGroundPresenter : public Platform::Core::Behaviour, public Platform::DI::IInjectable, public UI::IPresenter {
public:
    using PlayerRole = SharedModels::PlayerRole;
    using Setting = std::shared_ptr<CharacterSettingModel>;

    // Authored.
    Platform::Core::Ref<HomeBackGroundView> backgroundView;

    HomeBackGroundPresenter() = default;
    // Copies just the authored view. The injected pointers, the wired flag, the signal and the
    // selection start fresh, so a clone is wired and injected by itself instead of counting as
    // already set up.
    HomeBackGroundPresenter(const HomeBackGroundPresenter& other) : Behaviour(other), backgroundView(other.backgroundView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    // Starts the loading if OnEnable has already run. StartInternal uses the battle repository,
    // the use case and the character and role streams unchecked, so these must not be null; a null
    // touch or voice stream is tolerated and just stays silent.
    void Inject(std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository,
                std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                std::shared_ptr<Repository::BattleCharacterSettingRepository> battleCharacterSettingRepository,
                std::shared_ptr<HomeBackGroundSceneUseCase> homeBackGroundSceneUseCase,
                std::shared_ptr<Platform::Reactive::Subject<NavigationEventId>> onNavigationEvent,
                std::shared_ptr<Platform::Reactive::Observable<CharacterWithSkin>> onLobbyCharacterChanged,
                HomeBackGroundPresenterContextScene contextScene,
                std::shared_ptr<Repository::LobbyCharacterSettingRepository> lobbyCharacterSettingRepository,
                std::shared_ptr<Platform::Reactive::Observable<PlayerRole>> onLobbyRoleChanged,
                std::shared_ptr<Platform::Reactive::Subject<LobbyCharacterTouchedEvent>> onLobbyCharacterTouched,
                std::shared_ptr<Platform::Reactive::Observable<LobbyCharacterVoiceRequestedEvent>> onLobbyCharacterVoiceRequested);

    // Showing and hiding do no work here; the background follows its streams whatever the screen
    // does.
    Platform::Async::Task<> Show() override { return {}; }
    Platform::Async::Task<> Hide() override { return {}; }

    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> InitLoadCharacters();
    // Finds the side from the character's setting, so the caller passes just an id. An id that is
    // already selected, or whose setting comes back null, changes nothing.
    Platform::Async::Task<> LoadCharacters(CharacterId characterId);
    // Expects a non-null setting, as does LoadKiller; the callers test for it.
    Platform::Async::Task<> LoadSurvivor(Setting survivorSelectModel);
    Platform::Async::Task<> LoadKiller(Setting killerSelectModel);

    PlayerRole SelectedLobbyRole() const { return selectedLobbyRole; }
    // Both id getters return references into the presenter, so copy the value before awaiting
    // anything that might outlive it.
    const CharacterId& SelectedSurvivorId() const { return selectedSurvivorId; }
    const CharacterId& SelectedKillerId() const { return selectedKillerId; }

protected:
    void OnEnable() override;

private:
    // The master data behind one setting, fetched together so that the load methods can choose
    // between skin and character after a single await.
    struct Masters {
        std::shared_ptr<const MasterData::CharacterMasterData> character;
        std::shared_ptr<const MasterData::CharacterSkinMasterData> skin;  // none without a chosen skin
    };
    // Flows that outlive the presenter touch only what they were handed.
    static Platform::Async::Task<Masters> GetMasters(std::shared_ptr<MasterData::CharacterMasterDataRepository> characters,
                                                     std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skins, Setting setting);

    // Injected.
    std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
    std::shared_ptr<Repository::BattleCharacterSettingRepository> battleCharacterSettingRepository;
    std::shared_ptr<HomeBackGroundSceneUseCase> homeBackGroundSceneUseCase;
    // LoadSurvivor publishes FirstTimeLobby here once the survivor's body is set.
    std::shared_ptr<Platform::Reactive::Subject<NavigationEventId>> onNavigationEvent;
    std::shared_ptr<Platform::Reactive::Observable<CharacterWithSkin>> onLobbyCharacterChanged;
    // Decides where the first ids come from and goes along with each timeline call.
    HomeBackGroundPresenterContextScene contextScene = HomeBackGroundPresenterContextScene::Default;
    std::shared_ptr<Repository::LobbyCharacterSettingRepository> lobbyCharacterSettingRepository;
    std::shared_ptr<Platform::Reactive::Observable<PlayerRole>> onLobbyRoleChanged;
    std::shared_ptr<Platform::Reactive::Subject<LobbyCharacterTouchedEvent>> onLobbyCharacterTouched;
    std::shared_ptr<Platform::Reactive::Observable<LobbyCharacterVoiceRequestedEvent>> onLobbyCharacterVoiceRequested;

    // Keeps one value so that a subscriber arriving after Inject still gets it. OnEnable
    // subscribes to it for the loading and again for the voice requests.
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onInjected{1};
    // Set on the first enable and never cleared, which holds the wiring to one pass.
    bool wired = false;
    // Taken from the lobby setting in the home context; in the battle top context only
    // onLobbyRoleChanged alters it.
    PlayerRole selectedLobbyRole = PlayerRole::Killer;
    // Both ids stay default-constructed until the lobby setting is read. The first load for the
    // battle top does not fill them, so there only LoadCharacters does.
    CharacterId selectedSurvivorId;
    CharacterId selectedKillerId;
};

}  // namespace Orvik::Home
