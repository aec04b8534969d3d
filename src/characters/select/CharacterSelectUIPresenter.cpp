/*
 * Runs the character list screen from injection to teardown. Inject releases the subscription made
 * in Start, so StartInternal begins once the services are in place: it reads the stored selection,
 * subscribes to tabs and clicks, then fades the screen in. A tab id leads to
 * ResetCharacterListView, which refills the view, and an entry click leads to SelectCharacter,
 * which records the choice and opens the detail. Both paths share the two selected ids and
 * selectRole. The presenter may be destroyed while a coroutine is suspended, so a Ref to it is
 * tested after an await before its members are used again.
 */
#include "src/characters/select/CharacterSelectUIPresenter.h"

#include <stdexcept>
#include <string>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/WhenAll.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/characters/CharacterSelectUIInstaller.h"
#include "src/characters/detail/CharacterDetailSceneToken.h"
#include "src/characters/detail/CharacterDetailUIArg.h"
#include "src/characters/select/CharacterSelectUIView.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/repositories/CharacterStatusRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

using MasterData::InGameCharacterRole;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

CharacterSelectUIPresenter::CharacterSelectUIPresenter()
    : characterMasterDataRepository(std::make_shared<MasterData::CharacterMasterDataRepository>()) {}

// The copy makes its own master data repository because OnDestroy disposes the one it holds; with
// a shared one, destroying either presenter would dispose the other's data source. Injected
// services stay null until the copy is injected itself.
CharacterSelectUIPresenter::CharacterSelectUIPresenter(const CharacterSelectUIPresenter& other)
    : Behaviour(other),
      IInjectable(other),
      characterSelectUIView(other.characterSelectUIView),
      detailSceneAssetReference(other.detailSceneAssetReference),
      fadeBehaviours(other.fadeBehaviours),
      uiCamera(other.uiCamera),
      characterMasterDataRepository(std::make_shared<MasterData::CharacterMasterDataRepository>()) {}

// After a clone the references still name the original's objects, so each is swapped for its
// counterpart in the map. The scene reference names an asset, not an object in the hierarchy, and
// needs no mapping.
void CharacterSelectUIPresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    characterSelectUIView = map.Map(characterSelectUIView.get());
    for (auto& fader : fadeBehaviours) fader = map.Map(fader.get());
    uiCamera = map.Map(uiCamera.get());
}

void CharacterSelectUIPresenter::Inject(Platform::DI::DiContainer& c) {
    characterInventoryRepository = c.Resolve<Repository::ICharacterRepository>();
    characterSettingRepository = c.Resolve<Repository::ICharacterSettingRepository>();
    characterDetailUIAsyncLazy = c.Resolve<CharacterDetailInstaller::CharacterDetailUIAsyncLazy>();
    onCharacterSelect = c.Resolve<Platform::Reactive::Observable<CharacterId>>(CharacterSelectUIInstaller::OnLobbyCharacterSelectId);
    parameter = c.Resolve<CharacterSelectUIParameter>();
    characterStatusRepository = c.Resolve<Repository::CharacterStatusRepository>();
    // Signalled last, since a waiting subscriber may run StartInternal at once and that reads the
    // fields set above. An AsyncSubject hands out its last value on completion, so both calls are
    // needed.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

// Works whichever of Start and Inject comes first: an AsyncSubject that has already completed
// still delivers its value to a late subscriber.
void CharacterSelectUIPresenter::Start() {
    Ref<CharacterSelectUIPresenter> self(this);
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->StartInternal().Forget();
                              }),
                              this);
}

void CharacterSelectUIPresenter::OnDestroy() {
    if (resetCharacterListViewCancellationTokenSource) resetCharacterListViewCancellationTokenSource->Cancel();
    resetCharacterListViewCancellationTokenSource.reset();
    if (characterMasterDataRepository) characterMasterDataRepository->Dispose();
}

Task<> CharacterSelectUIPresenter::StartInternal() {
    Ref<CharacterSelectUIPresenter> self(this);
    // Local shared pointers keep the repositories alive across the awaits, even if the presenter
    // goes away meanwhile.
    auto settingRepository = characterSettingRepository;
    auto masters = characterMasterDataRepository;
    auto readSettings = settingRepository->GetAll();
    const auto settings = co_await readSettings;
    if (!self) co_return;
    // A selected setting holds just an id, so the master record is read to learn whether it
    // belongs to the killer or the survivor.
    std::vector<Task<std::shared_ptr<const MasterData::CharacterMasterData>>> reads;
    for (const auto& setting : settings)
        if (setting && setting->IsSelected()) reads.push_back(masters->Get(setting->CharacterId().ToString()));
    auto readMasters = Platform::Async::WhenAll(reads);
    const auto selected = co_await readMasters;
    if (!self) co_return;
    for (const auto& master : selected) {
        if (!master) continue;
        // If several selected settings share a role, the last one in the results is kept. A role
        // with none keeps its default id.
        if (master->Role() == InGameCharacterRole::Killer) selectedKillerId = CharacterId(master->Id());
        else if (master->Role() == InGameCharacterRole::Survivor) selectedSurvivorId = CharacterId(master->Id());
    }

    auto* view = characterSelectUIView.get();
    if (!view) co_return;
    view->EnableRoleTab(parameter->TabEnabled);
    // StartWith feeds the survivor id in on subscription, so the first list is built without a tab
    // press. The selected ids must be set before this, because the rebuild reads them to mark an
    // entry. An id that is neither tab's throws.
    Platform::Reactive::AddTo(view->OnRoleChanged()
                                  .StartWith(std::string(CharacterSelectUIView::SurvivorTabId))
                                  .Subscribe([self](const std::string& id) {
                                      auto* p = self.get();
                                      if (!p) return;
                                      if (id == CharacterSelectUIView::SurvivorTabId) p->ShowSurvivors().Forget();
                                      else if (id == CharacterSelectUIView::KillerTabId) p->ShowKillers().Forget();
                                      else throw std::invalid_argument("Id[" + id + "] not matched");
                                  }),
                              this);
    Platform::Reactive::AddTo(view->OnElementClicked().Subscribe([self](const CharacterId& id) {
                                  if (auto* p = self.get()) p->SelectCharacter(id).Forget();
                              }),
                              this);
    // A lobby selection made anywhere on this stream closes the screen; the id itself is not
    // needed here.
    Platform::Reactive::AddTo(onCharacterSelect->Subscribe([self](const CharacterId&) {
                                  if (auto* p = self.get()) p->HideAndDestroy().Forget();
                              }),
                              this);
    auto show = Show();
    co_await show;
    if (!self) co_return;
    onStarted.OnNext(Unit{});
    onStarted.OnCompleted();
}

// Cancels the rebuild before it, empties the view, loads masters, models and statuses in turn,
// then adds one entry for each master of the role.
Task<> CharacterSelectUIPresenter::ResetCharacterListView(InGameCharacterRole role) {
    Ref<CharacterSelectUIPresenter> self(this);
    if (resetCharacterListViewCancellationTokenSource) resetCharacterListViewCancellationTokenSource->Cancel();
    resetCharacterListViewCancellationTokenSource.emplace();
    const auto cancellation = resetCharacterListViewCancellationTokenSource->Token();
    selectRole = role;
    // Taken before the first await, together with the role, so the mark belongs to the list being
    // built.
    const CharacterId marked = role == InGameCharacterRole::Survivor ? selectedSurvivorId : selectedKillerId;
    if (auto* view = characterSelectUIView.get()) view->RemoveAll();

    auto masters = characterMasterDataRepository;
    auto characters = characterInventoryRepository;
    auto statuses = characterStatusRepository;
    auto readMasters = masters->GetAll();
    const auto allMasters = co_await readMasters;
    if (!self) co_return;
    auto readModels = characters->GetAll();
    const auto models = co_await readModels;
    if (!self) co_return;
    auto readStatuses = statuses->GetAll();
    const auto statusMap = co_await readStatuses;
    // A superseded rebuild still finishes its reads but stops here without touching the view. No
    // await follows, so entries of two rebuilds can't mix: after a quick Survivor then Killer
    // press, the survivor run ends here and the killer run fills the list.
    if (!self || cancellation.IsCancellationRequested()) co_return;

    auto* view = characterSelectUIView.get();
    if (!view) co_return;
    for (const auto& master : allMasters) {
        if (!master || master->Role() != role) continue;
        const CharacterId id(master->Id());
        bool owned = false;
        bool trial = false;
        // The first model with the id decides; a character without one is listed as neither owned
        // nor trial.
        for (const auto& model : models) {
            if (model.Id() != id) continue;
            owned = model.Owned();
            trial = model.Trial();
            break;
        }
        const auto status = statusMap.find(id);
        // A character with no status entry is shown at level 1.
        const int level = status != statusMap.end() ? status->second.Level : 1;
        view->AddCharacterItem(id, master->DisplayName(), owned, trial, level, master->RollIconSpriteAsset());
    }
    view->SelectCharacter(marked);
}

// Records the id for its role, updates the settings if the character is owned, and returns whether
// the click may go on to the detail.
Task<bool> CharacterSelectUIPresenter::TrySetSelectCharacterId(CharacterId id, InGameCharacterRole role) {
    Ref<CharacterSelectUIPresenter> self(this);
    CharacterId previous;
    if (role == InGameCharacterRole::Killer) {
        // The old id has to be saved before it is overwritten, as the loop below uses it to find
        // the setting to deselect.
        previous = selectedKillerId;
        selectedKillerId = id;
    } else if (role == InGameCharacterRole::Survivor) {
        previous = selectedSurvivorId;
        selectedSurvivorId = id;
    }
    // Everything needed later is copied to locals, so nothing after the awaits touches the
    // presenter.
    auto settingRepository = characterSettingRepository;
    auto characters = characterInventoryRepository;
    const bool selectionMode = parameter->SelectionMode;
    auto readSettings = settingRepository->GetAll();
    const auto settings = co_await readSettings;
    auto readModel = characters->Get(id.ToString());
    const auto model = co_await readModel;
    const bool owned = model && model->Owned();
    if (owned) {
        // In memory only: the lobby choice is stored by whoever listens to the selection.
        for (const auto& setting : settings) {
            if (!setting) continue;
            // Deselect comes before Select so that clicking the current character again leaves it
            // selected: with previous and id equal, the same setting is cleared and then set.
            if (setting->CharacterId() == previous) setting->Deselect();
            if (setting->CharacterId() == id) setting->Select();
        }
    }
    // In selection mode an unowned character yields false and the click ends there; outside it,
    // the same character yields true and its detail opens.
    co_return selectionMode ? owned : true;
}

Task<> CharacterSelectUIPresenter::SelectCharacter(CharacterId id) {
    Ref<CharacterSelectUIPresenter> self(this);
    // The role is that of the list last requested, as an entry click carries an id but no role.
    auto attempt = TrySetSelectCharacterId(id, selectRole);
    const bool proceed = co_await attempt;
    if (!self || !proceed) co_return;
    if (parameter->SelectionMode) {
        auto lazy = characterDetailUIAsyncLazy;
        auto get = lazy->Get(CharacterDetailUIArg(id));
        auto* root = co_await get;
        if (!root) co_return;
        App::DoModal(root, true);
        App::Require().RaiseHeaderOrder(root);
        co_return;
    }
    // The token carries the clicked id into the detail scene.
    auto token = std::make_shared<CharacterDetailSceneToken>();
    token->SelectedCharacterId = id;
    App::LoadMainScene(detailSceneAssetReference, TransitionType::Dissolve, token).Forget();
}

Task<> CharacterSelectUIPresenter::Show() {
    if (fadeBehaviours.empty()) co_return;
    Ref<CharacterSelectUIPresenter> self(this);
    // Switched on before the fades start, so the fade-in is visible.
    if (auto* camera = uiCamera.get()) camera->SetActive(true);
    std::vector<Task<>> fades;
    for (auto& fader : fadeBehaviours)
        if (auto* f = fader.get()) fades.push_back(f->FadeIn());
    auto all = Platform::Async::WhenAll(fades);
    co_await all;
}

Task<> CharacterSelectUIPresenter::Hide() {
    if (fadeBehaviours.empty()) co_return;
    Ref<CharacterSelectUIPresenter> self(this);
    std::vector<Task<>> fades;
    for (auto& fader : fadeBehaviours)
        if (auto* f = fader.get()) fades.push_back(f->FadeOut());
    auto all = Platform::Async::WhenAll(fades);
    co_await all;
    if (!self) co_return;
    // Switched off after the fades have ended, or the screen would vanish at once instead of
    // fading.
    if (auto* camera = uiCamera.get()) camera->SetActive(false);
}

Task<> CharacterSelectUIPresenter::HideAndDestroy() {
    Ref<CharacterSelectUIPresenter> self(this);
    auto hide = Hide();
    co_await hide;
    if (!self) co_return;
    // Removes the whole screen by its UIRoot when there is one above, otherwise just this object.
    auto* root = GetComponentInParent<UI::UIRoot>(true);
    Destroy(root ? root->gameObject() : gameObject());
}

// A set flag means the caller changes scene, so there is nothing to do here; with it clear, the
// screen fades out and destroys itself.
Task<> CharacterSelectUIPresenter::OnBack(bool& withSceneTransition) {
    // The scene's main screen leaves the flag set, so the application goes back a scene.
    if (withSceneTransition) return Platform::Async::CompletedTask();
    return HideAndDestroy();
}

}  // namespace Orvik::Characters
