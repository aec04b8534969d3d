/*
 * Declares the presenter that joins the character list's view to its repositories and to the
 * detail screen. The public fields are set while the screen is built, and the private services
 * arrive through Inject; the list and selection methods use those services without null checks, so
 * they must not be called earlier. Start-up ends by completing onStarted, which outside code can
 * watch through OnStarted.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneReference.h"
#include "src/characters/CharacterDetailInstaller.h"
#include "src/characters/CharacterSelectUIParameter.h"
#include "src/data/CharacterId.h"
#include "src/masterdata/InGameCharacterRole.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::MasterData {
// Forward declarations are enough here because the header holds these types through shared
// pointers; the source file includes the full definitions.
class CharacterMasterDataRepository;
}
namespace Orvik::Repository {
class ICharacterRepository;
class ICharacterSettingRepository;
class CharacterStatusRepository;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class FadeBehaviour;
}

namespace Orvik::Characters {

class CharacterSelectUIView;

// The character list's flow: remembers the selected killer and survivor, rebuilds the list for a
// role (the newest rebuild wins), and turns an entry click into the detail scene or, when choosing
// a lobby character, into the detail screen as a modal.
class CharacterSelectUIPresenter : public Platform::Core::Behaviour,
                                   public Platform::DI::IInjectable,
                                   public UI::IPresenter,
                                   public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<CharacterSelectUIView> characterSelectUIView;
    // Opened by an entry click outside selection mode.
    Platform::Scenes::SceneReference detailSceneAssetReference;
    // Faded together by Show and Hide; null entries are skipped. With an empty list both return at
    // once and leave uiCamera as it is.
    std::vector<Platform::Core::Ref<UI::FadeBehaviour>> fadeBehaviours;
    Platform::Core::Ref<Platform::Core::GameObject> uiCamera;

    CharacterSelectUIPresenter();
    // A copy takes the authored fields; its services, signals and repository are its own.
    CharacterSelectUIPresenter(const CharacterSelectUIPresenter& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    // Once start-up, with its first Show, has finished.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStarted() const { return onStarted; }
    Platform::Async::Task<> ShowKillers() { return ResetCharacterListView(MasterData::InGameCharacterRole::Killer); }
    Platform::Async::Task<> ShowSurvivors() { return ResetCharacterListView(MasterData::InGameCharacterRole::Survivor); }
    // Clears the list at once and refills it after its reads, so the view is empty in between. A
    // later call supersedes one still loading.
    Platform::Async::Task<> ResetCharacterListView(MasterData::InGameCharacterRole role);
    Platform::Async::Task<> SelectCharacter(CharacterId id);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // Holds a default id until start-up has read the settings, and afterwards if no survivor is
    // selected there. A click changes it before the ownership read ends.
    const CharacterId& SelectedSurvivorId() const { return selectedSurvivorId; }
    const CharacterId& SelectedKillerId() const { return selectedKillerId; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<bool> TrySetSelectCharacterId(CharacterId id, MasterData::InGameCharacterRole role);

    // Filled by Inject and null before it.
    std::shared_ptr<Repository::ICharacterRepository> characterInventoryRepository;
    std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository;
    std::shared_ptr<CharacterDetailInstaller::CharacterDetailUIAsyncLazy> characterDetailUIAsyncLazy;
    // Emits the character chosen for the lobby; the presenter answers by closing the screen.
    std::shared_ptr<Platform::Reactive::Observable<CharacterId>> onCharacterSelect;
    std::shared_ptr<CharacterSelectUIParameter> parameter;
    std::shared_ptr<Repository::CharacterStatusRepository> characterStatusRepository;

    CharacterId selectedSurvivorId;
    CharacterId selectedKillerId;
    // Set by each rebuild, and decides which of the two selected ids a click replaces.
    MasterData::InGameCharacterRole selectRole = MasterData::InGameCharacterRole::Survivor;
    // Created by each presenter for itself and disposed in OnDestroy, so it must not be shared.
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    // Completed at the end of Inject to let start-up run.
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onStarted;
    // Belongs to the newest rebuild; replaced by the next one, and empty before the first.
    std::optional<Platform::Async::CancellationTokenSource> resetCharacterListViewCancellationTokenSource;
};

}  // namespace Orvik::Characters
