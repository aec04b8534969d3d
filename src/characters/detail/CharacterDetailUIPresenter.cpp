/*
 * Drives the character detail screen, both as a scene's main screen and as a modal. Inject
 * resolves the services and then signals onInjected, which lets StartInternal choose the
 * character, create the photo booth, load the levels and subscribe to the view. The tab handlers
 * fade the screen out, change its content and fade it in again, or leave for another scene. The
 * character id in arg is shared by the handlers, so it must be settled before they are connected.
 * Because this component can be destroyed during a wait, the flows hold a self reference and check
 * it before they use members again.
 */
#include "src/characters/detail/CharacterDetailUIPresenter.h"

#include <algorithm>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/app/AdditionalScene.h"
#include "src/app/App.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/characters/CharacterSelectUIInstaller.h"
#include "src/characters/detail/CharacterDetailPanel.h"
#include "src/characters/detail/CharacterDetailUIView.h"
#include "src/characters/photobooth/PhotoBoothPosition.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/characters/skills/SkillEquipUIArg.h"
#include "src/characters/skillstairs/SkillStairsSceneToken.h"
#include "src/characters/skins/CharacterSkinSceneToken.h"
#include "src/characters/skins/CharacterSkinSelectUIPresenter.h"
#include "src/characters/skins/CharacterSkinUIArg.h"
#include "src/characters/story/StorySceneToken.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/RepairMemoriesMasterData.h"
#include "src/repositories/CharacterStatusRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "src/repositories/ILevelResolver.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/ReleasedScenarioRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/strings/StringTable.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/SkillDetailToast.h"
#include "src/ui/SkillDetailToastAsyncFactory.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using Platform::Scenes::SceneReference;

namespace {

// Places, shows and poses a body that the booth has loaded. A null instance, or one without a body
// component, is passed over, so a failed load leaves its place empty and does not end the fill.
void Present(Platform::Core::GameObject* instance) {
    if (!instance) return;
    auto* body = instance->GetComponentInChildren<Battle::AbstractCharacterBody>(true);
    if (!body) return;
    body->SetCharacter3dModelOffset();
    body->Show();
    body->Pose();
}

}  // namespace

// Takes over just the references set on the template. The services, the booth and the subscription
// flag are left at their defaults, so a clone is injected and started on its own.
CharacterDetailUIPresenter::CharacterDetailUIPresenter(const CharacterDetailUIPresenter& other)
    : Behaviour(other),
      IInjectable(other),
      uiView(other.uiView),
      fadeBehaviours(other.fadeBehaviours),
      additionalSceneLoader(other.additionalSceneLoader),
      scenarioSelectDialog(other.scenarioSelectDialog) {}

// After copying, the references still point to the template's components. Mapping swaps them for
// the clone's own; without it a clone would fade and fill the template's parts.
void CharacterDetailUIPresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    uiView = map.Map(uiView.get());
    for (auto& fader : fadeBehaviours) fader = map.Map(fader.get());
    additionalSceneLoader = map.Map(additionalSceneLoader.get());
    scenarioSelectDialog = map.Map(scenarioSelectDialog.get());
}

void CharacterDetailUIPresenter::Inject(Platform::DI::DiContainer& c) {
    // The argument is optional: without one arg keeps its empty id, and StartInternal then chooses
    // the first survivor.
    if (auto given = c.TryResolve<CharacterDetailUIArg>()) arg = *given;
    characterLevelResolver = c.Resolve<ILevelResolver>("CharacterLevelResolver");
    onCharacterSelect = c.Resolve<Platform::Reactive::Subject<CharacterId>>(CharacterSelectUIInstaller::OnLobbyCharacterSelectId);
    storySceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::RepairMemoriesSceneAssetReferenceId);
    shopSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::ShopSceneAssetReferenceId);
    skinSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::SkinSceneAssetReferenceId);
    characterSkillSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::CharacterSkillSceneAssetReferenceId);
    characterInventoryRepository = c.Resolve<Repository::ICharacterRepository>();
    characterSettingRepository = c.Resolve<Repository::ICharacterSettingRepository>();
    storeRepository = c.Resolve<Repository::IStoreRepository>();
    characterStatusRepository = c.Resolve<Repository::CharacterStatusRepository>();
    characterMasterDataRepository = c.Resolve<MasterData::CharacterMasterDataRepository>();
    characterSkinMasterDataRepository = c.Resolve<MasterData::CharacterSkinMasterDataRepository>();
    characterSelectUIParameter = c.Resolve<CharacterSelectUIParameter>();
    stringTable = c.Resolve<StringTable>();
    storeModelFactory = c.Resolve<Repository::StoreModelFactory>();
    photoBoothFactory = c.Resolve<PhotoBooth::PhotoBoothInstaller::AsyncFactory>();
    // Bound where the detail screen serves as a modal; the detail scene leaves for the skin scene.
    characterSkinSelectUIAsyncLazy = c.TryResolve<CharacterSkinInstaller::CharacterSkinSelectUIAsyncLazy>();
    skillEquipUIAsyncFactory = c.Resolve<SkillEquipInstaller::SkillEquipUIAsyncFactory>();
    skillDetailToastAsyncFactory = c.Resolve<UI::SkillDetailToastAsyncFactory>();
    // This must stay last. The signal lets StartInternal run, and that flow uses the services
    // resolved above.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void CharacterDetailUIPresenter::Start() {
    Ref<CharacterDetailUIPresenter> self(this);
    // Starting hangs on the injection signal and not on Start alone, as the flow cannot work
    // without its services. The subscription is tied to this component and ends with it.
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->StartInternal().Forget();
                              }),
                              this);
}

void CharacterDetailUIPresenter::OnDestroy() {
    // The booth outlives scene loads; left behind, every visit would add one that keeps drawing.
    if (auto* booth = photoBoothPresenter.get()) Destroy(booth->gameObject());
    // Shared with the application context, which disposes it; dropping our handle is enough.
    characterMasterDataRepository.reset();
}

Task<> CharacterDetailUIPresenter::StartInternal() {
    Ref<CharacterDetailUIPresenter> self(this);
    if (arg.CharacterId.IsEmpty()) {
        auto masters = characterMasterDataRepository;
        auto readSurvivors = masters->GetSurvivorsMasters();
        const auto survivors = co_await readSurvivors;
        if (!self) co_return;
        if (survivors.empty()) throw std::runtime_error("No survivor to show");
        // The chosen id is written back to arg, so the later fills, tabs and scene tokens all use
        // the same character.
        arg = CharacterDetailUIArg(CharacterId(survivors[0]->Id()));
    }
    auto factory = photoBoothFactory;
    auto createBooth = factory->Create();
    auto* booth = co_await createBooth;
    // If the screen went while the booth was being made, OnDestroy had no booth to remove, since
    // photoBoothPresenter is set only below. The new booth is therefore destroyed here.
    if (!self) {
        if (booth) Destroy(booth->gameObject());
        co_return;
    }
    photoBoothPresenter = booth;
    auto* view = uiView.get();
    if (!view) co_return;
    if (booth) booth->SetRenderTarget(view->AvatarRenderImage(), 0.0f);

    // Before the tabs: the detail tab's state starts the first fill, which needs the levels.
    auto resolver = characterLevelResolver;
    auto initialize = resolver->Initialize();
    co_await initialize;
    // The view is fetched again after the wait, because the pointer taken before it may be stale
    // by now.
    if (!self || !(view = uiView.get())) co_return;

    // Turns a member handler that returns a task into a subscriber. The value of the event is
    // dropped, the handler is skipped once the presenter is gone, and the task runs on without
    // being awaited, so a handler can still be busy when the next event arrives.
    auto start = [self](auto handler) {
        return [self, handler](const auto&) {
            if (auto* p = self.get()) (p->*handler)().Forget();
        };
    };
    Platform::Reactive::AddTo(view->OnDetailTabClicked().Subscribe(start(&CharacterDetailUIPresenter::OnDetailTab)), this);
    Platform::Reactive::AddTo(view->OnSkillStairsTabClicked().Subscribe(start(&CharacterDetailUIPresenter::OnSkillStairsTab)), this);
    Platform::Reactive::AddTo(view->OnHistoryTabClicked().Subscribe(start(&CharacterDetailUIPresenter::OnHistoryTab)), this);
    Platform::Reactive::AddTo(view->OnReleaseButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) App::LoadMainScene(p->shopSceneAssetReference).Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnAvatarButtonClicked().Subscribe(start(&CharacterDetailUIPresenter::OnAvatar)), this);
    Platform::Reactive::AddTo(view->OnShareableSkillButtonClicked().Subscribe(start(&CharacterDetailUIPresenter::OnShareableSkill)), this);
    // The skill handlers need the event's value, so they cannot use the helper above, which drops
    // it.
    auto toast = [self](const SkillModel& skill) {
        if (auto* p = self.get()) p->OnSkillToast(skill).Forget();
    };
    Platform::Reactive::AddTo(view->OnUniqueActiveSkillButtonClicked().Subscribe(toast), this);
    Platform::Reactive::AddTo(view->OnUniquePassiveSkillButtonClicked().Subscribe(toast), this);
    Platform::Reactive::AddTo(view->OnSelectButtonClicked().Subscribe(start(&CharacterDetailUIPresenter::OnSelect)), this);

    auto show = Show();
    co_await show;
}

// Fades the screen in, but first waits for the background scene where a loader is set, so the
// screen does not appear in front of an unfinished background. Without faders there is nothing to
// show, and it returns before that wait.
Task<> CharacterDetailUIPresenter::Show() {
    if (fadeBehaviours.empty()) co_return;
    Ref<CharacterDetailUIPresenter> self(this);
    if (auto* loader = additionalSceneLoader.get()) {
        // The wait is bound to this component's destruction, so it does not hang on a background
        // that never arrives once the screen has closed.
        auto loaded = loader->OnLoaded().FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(this));
        co_await loaded;
        if (!self) co_return;
    }
    std::vector<Task<>> fades;
    // The fades are all started first and awaited together, so they run side by side. The total
    // time is that of the longest fade, not the sum.
    for (auto& fader : fadeBehaviours)
        if (auto* f = fader.get()) fades.push_back(f->FadeIn());
    auto all = Platform::Async::WhenAll(fades);
    co_await all;
}

// Fades the screen out. It is not a coroutine: the fades start as soon as it is called, and the
// returned task just reports when all of them have ended.
Task<> CharacterDetailUIPresenter::Hide() {
    if (fadeBehaviours.empty()) return Platform::Async::CompletedTask();
    std::vector<Task<>> fades;
    for (auto& fader : fadeBehaviours)
        if (auto* f = fader.get()) fades.push_back(f->FadeOut());
    return Platform::Async::WhenAll(fades);
}

Task<> CharacterDetailUIPresenter::HideAndDestroy() {
    Ref<CharacterDetailUIPresenter> self(this);
    auto hide = Hide();
    co_await hide;
    if (!self) co_return;
    // As a modal the screen sits under a UIRoot, and that whole object has to go. Without such a
    // parent, just this component's own object is destroyed.
    auto* root = GetComponentInParent<UI::UIRoot>(true);
    Destroy(root ? root->gameObject() : gameObject());
}

// The flag is read before anything is awaited, so the caller's reference need not outlive the
// call. With the flag cleared the screen is a modal and closes itself.
Task<> CharacterDetailUIPresenter::OnBack(bool& withSceneTransition) {
    // The scene's main screen leaves the flag set, so the application goes back a scene.
    if (withSceneTransition) return Platform::Async::CompletedTask();
    return HideAndDestroy();
}

// Returns to the detail tab. The order matters: the story list is switched off and the data filled
// while the screen is faded out, and the panel is shown only after the fill, so the old
// character's values are not seen changing.
Task<> CharacterDetailUIPresenter::OnDetailTab() {
    Ref<CharacterDetailUIPresenter> self(this);
    auto hide = Hide();
    co_await hide;
    if (!self) co_return;
    if (auto* dialog = scenarioSelectDialog.get()) dialog->gameObject()->SetActive(false);
    auto fill = SetDetailUIView();
    co_await fill;
    if (!self) co_return;
    if (auto* view = uiView.get())
        if (auto* panel = view->GetCharacterDetailPanel()) panel->Show();
    auto show = Show();
    co_await show;
}

Task<> CharacterDetailUIPresenter::OnSkillStairsTab() {
    Ref<CharacterDetailUIPresenter> self(this);
    auto hide = Hide();
    co_await hide;
    if (!self) co_return;
    // The next scene receives the character through its token, since this presenter goes away with
    // its scene.
    auto token = std::make_shared<SkillStairsSceneToken>();
    token->SelectedCharacterId = arg.CharacterId;
    App::LoadMainScene(characterSkillSceneAssetReference, TransitionType::Dissolve, token).Forget();
}

// Opens the story tab. The detail panel is hidden after the fade-out because it occupies part of
// the same area as the list; ShowScenarioDialog then fades the screen in again.
Task<> CharacterDetailUIPresenter::OnHistoryTab() {
    Ref<CharacterDetailUIPresenter> self(this);
    auto hide = Hide();
    co_await hide;
    if (!self) co_return;
    if (auto* view = uiView.get())
        if (auto* panel = view->GetCharacterDetailPanel()) panel->Hide();
    auto list = ShowScenarioDialog();
    co_await list;
}

Task<> CharacterDetailUIPresenter::OnAvatar() {
    Ref<CharacterDetailUIPresenter> self(this);
    auto hide = Hide();
    co_await hide;
    if (!self) co_return;
    // Outside selection mode the skins are a scene of their own, and this flow ends by leaving for
    // it. In selection mode the screen is itself a modal, so the skins open as a further modal on
    // top and the detail stays alive beneath.
    if (!characterSelectUIParameter->SelectionMode) {
        auto token = std::make_shared<CharacterSkinSceneToken>();
        token->SelectedCharacterId = arg.CharacterId;
        App::LoadMainScene(skinSceneAssetReference, TransitionType::Dissolve, token).Forget();
        co_return;
    }
    auto lazy = characterSkinSelectUIAsyncLazy;
    if (!lazy) throw std::runtime_error("The skin select screen is not bound here");
    // The detail's background items are switched off while the skins are in front;
    // OnSkinScreenClosed switches them on again.
    if (auto* view = uiView.get()) view->SetBackgroundModels(false);
    auto get = lazy->Get(CharacterSkinUIArg(arg.CharacterId));
    auto* root = co_await get;
    if (!self || !root) co_return;
    // Subscribed before the modal is opened, so its closing cannot be missed. The subscription
    // belongs to the skin screen and ends with it, while self covers the case where the detail
    // goes first.
    if (auto* skins = root->gameObject()->GetComponentInChildren<CharacterSkinSelectUIPresenter>(true)) {
        // Back from the skins: the background returns and the detail shows the skin now worn.
        Platform::Reactive::AddTo(skins->OnBackBeforeScreen().Subscribe([self](const Unit&) {
                                      if (auto* p = self.get()) p->OnSkinScreenClosed().Forget();
                                  }),
                                  skins);
    }
    App::DoModal(root, true);
    App::Require().RaiseHeaderOrder(root);
}

// Brings the detail back after the skins close. The fill runs again before the fade-in because the
// setting may now name another skin, which changes both the view's data and the body in the booth.
Task<> CharacterDetailUIPresenter::OnSkinScreenClosed() {
    Ref<CharacterDetailUIPresenter> self(this);
    if (auto* view = uiView.get()) view->SetBackgroundModels(true);
    auto fill = SetDetailUIView();
    co_await fill;
    if (!self) co_return;
    auto show = Show();
    co_await show;
}

// Opens the equip screen for the current character. The screen gets the slotUpdated subject in its
// argument and reports a changed slot through it, so the view updates that one slot without a full
// fill.
Task<> CharacterDetailUIPresenter::OnShareableSkill() {
    Ref<CharacterDetailUIPresenter> self(this);
    Platform::Reactive::AsyncSubject<SkillSlot> slotUpdated;
    auto factory = skillEquipUIAsyncFactory;
    auto create = factory->Create(SkillEquipUIArg(arg.CharacterId, slotUpdated));
    auto* root = co_await create;
    if (!self || !root) co_return;
    Platform::Reactive::AddTo(slotUpdated.Subscribe([self](const SkillSlot& slot) {
                                  if (auto* p = self.get())
                                      if (auto* view = p->uiView.get()) view->SetSkillSlot(slot);
                              }),
                              root);
    App::DoModal(root, true);
    App::Require().RaiseHeaderOrder(root);
}

// The skill is taken by value, so the coroutine owns a copy that stays valid while the toast is
// being created, long after the event's own reference has ended.
Task<> CharacterDetailUIPresenter::OnSkillToast(SkillModel skill) {
    Ref<CharacterDetailUIPresenter> self(this);
    auto factory = skillDetailToastAsyncFactory;
    auto create = factory->Create();
    auto* toast = co_await create;
    if (!self || !toast) co_return;
    // The skill is set before the modal opens, so the toast never appears with blank content.
    toast->SetSkill(skill);
    if (auto* root = toast->GetComponentInParent<UI::UIRoot>(true)) App::DoModal(root, true);
}

Task<> CharacterDetailUIPresenter::OnSelect() {
    Ref<CharacterDetailUIPresenter> self(this);
    // The id and the subject are copied first, because HideAndDestroy removes this screen and its
    // members must not be read after that.
    const auto id = arg.CharacterId;
    auto selection = onCharacterSelect;
    auto close = HideAndDestroy();
    co_await close;
    // The modal has gone; the list closes itself on hearing the choice.
    selection->OnNext(id);
}

// Fills the view and then the booth for the current character. Everything needed during the reads
// is copied into locals first, so a single self check after the last read is enough before members
// are used again. A missing master record or setting throws, while a missing inventory model or
// status is passed on to the view as absent.
Task<> CharacterDetailUIPresenter::SetDetailUIView() {
    Ref<CharacterDetailUIPresenter> self(this);
    auto statuses = characterStatusRepository;
    auto masters = characterMasterDataRepository;
    auto characters = characterInventoryRepository;
    auto settings = characterSettingRepository;
    auto skins = characterSkinMasterDataRepository;
    auto resolver = characterLevelResolver;
    const auto id = arg.CharacterId;

    auto readStatuses = statuses->GetAll();
    const auto statusMap = co_await readStatuses;
    auto readMaster = masters->Get(id.ToString());
    const auto master = co_await readMaster;
    if (!master) throw std::out_of_range("No character " + id.ToString());
    auto readModel = characters->Get(id.ToString());
    const auto model = co_await readModel;
    std::optional<SharedModels::CharacterStatus> status;
    if (auto it = statusMap.find(id); it != statusMap.end()) status = it->second;
    // Asks for the experience figure of the level after the current one: a character at level 4
    // looks up level 5. A character with no status entry looks up level 0 instead.
    const int nextLevelExp = status ? resolver->BaseExpFromLevel(status->Level + 1) : resolver->BaseExpFromLevel(0);
    auto readSetting = settings->Get(id);
    const auto setting = co_await readSetting;
    if (!setting) throw std::out_of_range("No setting of character " + id.ToString());
    auto readSkin = skins->Get(setting->SkinId().ToString());
    const auto skin = co_await readSkin;
    if (!self) co_return;
    if (auto* view = uiView.get())
        view->SetCharacterData(*master, characterSelectUIParameter->SelectionMode, model, status, nextLevelExp, skin.get());
    auto display = ShowCharacter(setting);
    co_await display;
    if (!self) co_return;
    // Counts a fill only when the view has been set and ShowCharacter has finished; a fill that
    // throws or outlives the screen is not counted.
    ++fills;
}

// Loads the body or bodies for the setting into the photo booth. The skin's record wins where
// there is one, otherwise the character's record answers. A role other than killer gets one body
// at the Character position; a killer gets its mortal form and, if it has one, its immortal form
// beside it.
Task<> CharacterDetailUIPresenter::ShowCharacter(std::shared_ptr<CharacterSettingModel> setting) {
    Ref<CharacterDetailUIPresenter> self(this);
    auto masters = characterMasterDataRepository;
    auto skins = characterSkinMasterDataRepository;
    auto readMaster = masters->Get(setting->CharacterId().ToString());
    const auto master = co_await readMaster;
    if (!master) throw std::out_of_range("No character " + setting->CharacterId().ToString());
    std::shared_ptr<const MasterData::CharacterSkinMasterData> skin;
    if (!setting->SkinId().IsEmpty()) {
        auto readSkin = skins->Get(setting->SkinId().ToString());
        skin = co_await readSkin;
    }
    // The two reads above use local copies, but the booth is a member, so the screen must still
    // exist here. A missing booth ends the flow quietly and the view keeps its data.
    if (!self) co_return;
    auto* booth = photoBoothPresenter.get();
    if (!booth) co_return;
    const std::string stageId = skin ? skin->PhotoBoothStageId() : std::string();
    if (master->Role() != MasterData::InGameCharacterRole::Killer) {
        const auto body = skin ? skin->BodyTemplateAsset() : master->BodyTemplateAsset();
        auto load = booth->Load(body, PhotoBooth::PhotoBoothPosition::Character, stageId);
        auto* instance = co_await load;
        if (!self) co_return;
        Present(instance);
        co_return;
    }
    const auto mortal = skin ? skin->BodyTemplateAsset() : master->BodyTemplateAsset();
    Platform::Assets::AssetReference immortal;
    // With a skin, just that skin's immortal body counts. If it has none, the character's own
    // immortal form is not used in its place, and the killer is shown in its mortal form alone.
    if (skin) immortal = skin->ImmortalKillerBodyTemplateAsset();
    else if (auto form = master->ImmortalKillerMasterData()) immortal = form->BodyTemplateAsset();
    if (!immortal.RuntimeKeyIsValid()) {
        // A killer without an immortal form stands alone rather than failing the whole fill.
        auto load = booth->Load(mortal, PhotoBooth::PhotoBoothPosition::Avatar_MortalKiller, stageId);
        auto* instance = co_await load;
        if (!self) co_return;
        Present(instance);
        co_return;
    }
    // Both forms are requested in one call and come back as a pair, so they are presented together
    // and neither stands alone while the other is still loading.
    auto load = booth->LoadKiller(mortal, immortal, stageId, PhotoBooth::PhotoBoothPosition::Avatar_MortalKiller,
                                  PhotoBooth::PhotoBoothPosition::Avatar_ImmortalKiller);
    const auto instances = co_await load;
    if (!self) co_return;
    Present(instances.first);
    Present(instances.second);
}

// Fills and opens the story list, then works out which scenarios have just become available. The
// list is shown for an unowned character too, but the unlocking part at the end is for owned ones
// only.
Task<> CharacterDetailUIPresenter::ShowScenarioDialog() {
    Ref<CharacterDetailUIPresenter> self(this);
    // The barrier object lives in the coroutine's frame, so it lasts until this flow ends, on an
    // early return or an exception as well.
    UI::LoadingBarrierScope barrier("");
    auto characters = characterInventoryRepository;
    auto readModel = characters->Get(arg.CharacterId.ToString());
    const auto model = co_await readModel;
    if (!model) throw std::out_of_range("No character " + arg.CharacterId.ToString());
    auto translate = TranslateViewModel(model->Scenarios());
    const auto list = co_await translate;
    if (!self) co_return;
    auto* dialog = scenarioSelectDialog.get();
    if (!dialog) co_return;
    dialog->SetModel(list, ScenarioListTitle);
    // The dialog is kept and reused on every visit to the story tab. Without this flag each visit
    // would add a subscription, and on the third visit one click would call OnScenarioSelected
    // three times.
    if (!listensToScenarioDialog) {
        listensToScenarioDialog = true;
        Platform::Reactive::AddTo(dialog->OnScenarioSelectButtonClicked().Subscribe(
                                      [self](const std::shared_ptr<const CharacterScenarioModel>& scenario) {
                                          if (auto* p = self.get()) p->OnScenarioSelected(scenario);
                                      }),
                                  this);
    }
    dialog->gameObject()->SetActive(true);
    // The fade-in is awaited before the unlock animations start, so they do not play while the
    // screen is still faded out.
    auto show = Show();
    co_await show;
    if (!self || !model->Owned()) co_return;
    // Sorts a copy, so the model keeps its own order. Scenarios numbered 1, 2 and 3 become 3, 2, 1
    // and reach the animation in that order; equal numbers keep their relative places.
    std::vector<std::shared_ptr<const CharacterScenarioModel>> scenarios = model->Scenarios();
    std::stable_sort(scenarios.begin(), scenarios.end(), [](const auto& a, const auto& b) {
        return a->RepairMemoriesMasterData()->ScenarioNo() > b->RepairMemoriesMasterData()->ScenarioNo();
    });
    std::vector<std::shared_ptr<const CharacterScenarioModel>> released;
    for (const auto& scenario : scenarios) {
        const auto& master = scenario->RepairMemoriesMasterData();
        // A scenario qualifies when the character has reached its required level and it is not
        // released yet. With a requirement of 5, a character at level 4 is passed over and one at
        // level 5 goes on to the next check.
        if (!master || master->RequiredLevel() > model->Level() || scenario->IsReleased()) continue;
        // The scenario before it must have been read. The first of a chain has no predecessor, so
        // for it the level alone decides.
        if (scenario->Prev() && !scenario->Prev()->IsRead()) continue;
        released.push_back(scenario);
    }
    PlayScenarioReleasedAnimation(released);
}

// Pairs each scenario with its reward from the catalog, keeping the order. The list is taken by
// value, so the coroutine owns it across the waits. Each scenario gets exactly one entry; when it
// names no reward, or one the catalog lacks, the entry's reward is null.
Task<std::vector<ScenarioSelectDialog::Entry>> CharacterDetailUIPresenter::TranslateViewModel(
    std::vector<std::shared_ptr<const CharacterScenarioModel>> scenarios) {
    auto stores = storeRepository;
    auto factory = storeModelFactory;
    auto readCatalog = stores->GetCatalog(CatalogVersion);
    const auto catalog = co_await readCatalog;
    std::vector<ScenarioSelectDialog::Entry> list;
    for (const auto& scenario : scenarios) {
        std::shared_ptr<const CatalogItemModel> reward;
        const auto& master = scenario ? scenario->RepairMemoriesMasterData() : nullptr;
        const std::string rewardId = master ? master->RewardItemId() : std::string();
        if (!rewardId.empty()) {
            // Without a catalog the iterator is just a default value. The next line tests the
            // catalog first, so that value is never compared.
            const auto item = catalog ? catalog->find(rewardId) : decltype(catalog->end()){};
            if (catalog && item != catalog->end()) {
                auto create = factory->CreateCatalogItemModel(item->second);
                reward = co_await create;
            } else {
                Platform::Core::Debug::LogWarning("The reward " + rewardId + " of scenario " + scenario->Id() + " is not in the catalog");
            }
        }
        list.emplace_back(scenario, reward);
    }
    co_return list;
}

// Starts the unlock animation on the dialog and saves the id of each scenario given.
// ShowScenarioDialog passes scenarios that are not yet released, and saving their ids is what
// records the release.
void CharacterDetailUIPresenter::PlayScenarioReleasedAnimation(const std::vector<std::shared_ptr<const CharacterScenarioModel>>& scenarios) {
    if (auto* dialog = scenarioSelectDialog.get()) dialog->UnlockAnimation(scenarios);
    for (const auto& scenario : scenarios) {
        const auto& master = scenario->RepairMemoriesMasterData();
        Platform::Core::Debug::Log("新規シナリオ解放 " + (master ? master->ScenarioName() : std::string()));
        Repository::ReleasedScenarioRepository::Save(scenario->Id());
    }
}

void CharacterDetailUIPresenter::OnScenarioSelected(const std::shared_ptr<const CharacterScenarioModel>& scenario) {
    if (!scenario) return;
    // A released scenario opens in the story scene, which gets the model itself through the token.
    // A locked one falls through to the message below, and the list stays open.
    if (scenario->IsReleased()) {
        auto token = std::make_shared<StorySceneToken>();
        token->ScenarioModel = scenario;
        App::LoadMainScene(storySceneAssetReference, TransitionType::Dissolve, token).Forget();
        return;
    }
    // The message names the required level and the character. Where the record is missing it uses
    // level 0 and a blank name, so the toast still appears.
    const auto& master = scenario->RepairMemoriesMasterData();
    const auto character = master ? master->Character() : nullptr;
    const std::string text = stringTable->GetLocalized(
        StringTableKey::ScenarioReleaseCondition,
        {{"Level", static_cast<std::int64_t>(master ? master->RequiredLevel() : 0)},
         {"CharacterName", character ? character->DisplayName() : std::string()}});
    // The toast is tied to this component's destruction, so it does not outlast the screen that
    // explains it.
    App::Toast(text, true, Platform::Async::GetCancellationTokenOnDestroy(this)).Forget();
}

}  // namespace Orvik::Characters
