/*
 * Declares the presenter behind one character's detail screen, a platform behaviour that can be
 * cloned, injected, shown and hidden. Its state comes in two kinds: public references set up by
 * authoring, which a clone copies and then remaps, and private services and signals, which each
 * instance holds for itself. Work that may wait is returned as a Task, so a caller can await it
 * before going on. The character on show is kept in a single private argument that the accessor
 * exposes read-only.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneReference.h"
#include "src/characters/CharacterSkinInstaller.h"
#include "src/characters/SkillEquipInstaller.h"
#include "src/characters/CharacterSelectUIParameter.h"
#include "src/characters/detail/CharacterDetailUIArg.h"
#include "src/characters/detail/ScenarioSelectDialog.h"
#include "src/characters/photobooth/PhotoBoothInstaller.h"
#include "src/models/CharacterScenarioModel.h"
#include "src/models/CharacterSettingModel.h"
#include "src/models/SkillModel.h"
#include "src/app/AdditionalScene.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
// These types are only named as template arguments of smart pointers below, so a declaration is
// enough here. A source file that calls through one of the pointers has to include the full
// header.
class ILevelResolver;
class StringTable;
}  // namespace Orvik
namespace Orvik::MasterData {
class CharacterMasterDataRepository;
class CharacterSkinMasterDataRepository;
}  // namespace Orvik::MasterData
namespace Orvik::Repository {
class CharacterStatusRepository;
class ICharacterRepository;
class ICharacterSettingRepository;
class IStoreRepository;
class StoreModelFactory;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class SkillDetailToastAsyncFactory;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class CharacterDetailUIView;

// The character detail screen's flow: fills the view and the booth's model from the repositories,
// and turns its tabs and buttons into the skin, skill, stairs and story screens and, when choosing
// a lobby character, into the selection.
class CharacterDetailUIPresenter : public Platform::Core::Behaviour,
                                   public Platform::DI::IInjectable,
                                   public UI::IPresenter,
                                   public UI::IBack {
public:
    // Japanese for "scenario list", held as a fixed literal and not as a key into the string
    // table.
    static constexpr const char* ScenarioListTitle = "シナリオリスト";
    static constexpr const char* CatalogVersion = "0.0.1";

    // Authored.
    Platform::Core::Ref<CharacterDetailUIView> uiView;
    // A list of references, so a clone has to remap it element by element.
    std::vector<Platform::Core::Ref<UI::FadeBehaviour>> fadeBehaviours;
    Platform::Core::Ref<AdditionalSceneLoader> additionalSceneLoader;
    Platform::Core::Ref<ScenarioSelectDialog> scenarioSelectDialog;

    CharacterDetailUIPresenter() = default;
    // A copy takes the authored fields; its services and signals are its own.
    CharacterDetailUIPresenter(const CharacterDetailUIPresenter& other);
    // Belongs with the copy constructor: just after a copy, the authored references still point at
    // the source's objects, and this step moves them to the clone's. The copy constructor is
    // written by hand, so a new authored field is not carried over until it is added there, and a
    // new reference needs remapping as well.
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> HideAndDestroy();
    // The flag is taken by reference into a task, so the caller's bool has to stay alive until
    // that task has finished.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // The character on show (the first survivor once started without one).
    const CharacterDetailUIArg& Arg() const { return arg; }
    // A plain pointer without ownership, read from the reference at each call. It is null while no
    // booth is set, so ask again instead of storing it.
    PhotoBooth::PhotoBoothPresenter* Booth() const { return photoBoothPresenter.get(); }
    // Each finished fill, for whoever waits for the screen to show a change.
    int Fills() const { return fills; }

    Platform::Async::Task<> SetDetailUIView();
    Platform::Async::Task<> ShowScenarioDialog();
    // The list is taken by value on purpose: the task can be suspended and resumed after the
    // caller's vector is gone, and its own shared pointers keep the scenarios alive until then.
    Platform::Async::Task<std::vector<ScenarioSelectDialog::Entry>> TranslateViewModel(
        std::vector<std::shared_ptr<const CharacterScenarioModel>> scenarios);
    void PlayScenarioReleasedAnimation(const std::vector<std::shared_ptr<const CharacterScenarioModel>>& scenarios);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> ShowCharacter(std::shared_ptr<CharacterSettingModel> setting);
    Platform::Async::Task<> OnDetailTab();
    Platform::Async::Task<> OnSkillStairsTab();
    Platform::Async::Task<> OnHistoryTab();
    Platform::Async::Task<> OnAvatar();
    Platform::Async::Task<> OnSkinScreenClosed();
    Platform::Async::Task<> OnShareableSkill();
    // By value for the same reason, as the task may outlive the stream element that started it.
    Platform::Async::Task<> OnSkillToast(SkillModel skill);
    Platform::Async::Task<> OnSelect();
    void OnScenarioSelected(const std::shared_ptr<const CharacterScenarioModel>& scenario);

    // Starts with a default id, so Arg() can be called early but names no chosen character yet.
    CharacterDetailUIArg arg{CharacterId()};
    std::shared_ptr<ILevelResolver> characterLevelResolver;
    std::shared_ptr<Platform::Reactive::Subject<CharacterId>> onCharacterSelect;
    Platform::Scenes::SceneReference storySceneAssetReference;
    Platform::Scenes::SceneReference shopSceneAssetReference;
    Platform::Scenes::SceneReference skinSceneAssetReference;
    Platform::Scenes::SceneReference characterSkillSceneAssetReference;
    std::shared_ptr<Repository::ICharacterRepository> characterInventoryRepository;
    std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository;
    std::shared_ptr<Repository::IStoreRepository> storeRepository;
    std::shared_ptr<Repository::CharacterStatusRepository> characterStatusRepository;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
    std::shared_ptr<CharacterSelectUIParameter> characterSelectUIParameter;
    std::shared_ptr<StringTable> stringTable;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
    std::shared_ptr<PhotoBooth::PhotoBoothInstaller::AsyncFactory> photoBoothFactory;
    std::shared_ptr<CharacterSkinInstaller::CharacterSkinSelectUIAsyncLazy> characterSkinSelectUIAsyncLazy;
    std::shared_ptr<SkillEquipInstaller::SkillEquipUIAsyncFactory> skillEquipUIAsyncFactory;
    std::shared_ptr<UI::SkillDetailToastAsyncFactory> skillDetailToastAsyncFactory;

    // An async subject hands its last value to subscribers once it completes, including those that
    // subscribe later. A waiter therefore gets the signal whether it arrives before or after
    // completion.
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> photoBoothPresenter;
    bool listensToScenarioDialog = false;
    int fills = 0;
};

}  // namespace Orvik::Characters
