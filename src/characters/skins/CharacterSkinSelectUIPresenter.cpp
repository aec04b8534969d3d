/*
 * Runs the skin select screen for one character: it lists skins, previews the tapped one in a
 * photo booth and stores the one decided on. Injection sets off StartInternal, which makes the
 * booth, subscribes to the view, builds the list and shows the page with the equipped skin. Taps,
 * paging and storing share selectSkinId, the row list and the page index. The coroutines hold a
 * Ref to the presenter and test it after waits, because it can be destroyed meanwhile. A preview
 * works on a copy of the setting; SettingSkin is the path that writes to the repository.
 */
#include "src/characters/skins/CharacterSkinSelectUIPresenter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/app/App.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/characters/photobooth/PhotoBoothAdjustPosition.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/characters/skins/CharacterSkinSelectUIView.h"
#include "src/characters/wheretoget/ExistJudgeService.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/models/CharacterSettingCollection.h"
#include "src/models/CharacterSettingModel.h"
#include "src/models/InventoryModel.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using PhotoBooth::PhotoBoothPosition;

namespace {

std::string Format(std::string text, const std::string& value) {
    // Replaces the first {0} only; a text without the placeholder comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void ShowBody(Platform::Core::GameObject* model) {
    if (!model) return;
    auto* body = model->GetComponentInChildren<Battle::AbstractCharacterBody>(true);
    // A model without a character body is left as it was loaded.
    if (!body) return;
    body->SetCharacter3dModelOffset();
    body->Show();
    body->Pose();
}

void DestroyModel(Platform::Core::GameObject* model) {
    // Null is accepted, so a dropped load can pass on its result without checking it.
    if (model) Platform::Core::Object::Destroy(model);
}

}  // namespace

void CharacterSkinSelectUIPresenter::RemapReferences(const Platform::Core::CloneMap& map) { uiView = map.Map(uiView.get()); }

void CharacterSkinSelectUIPresenter::Inject(Platform::DI::DiContainer& c) {
    // The argument is optional: without a binding it stays empty and StartInternal chooses the
    // character.
    auto boundArg = c.TryResolve<CharacterSkinUIArg>();
    Inject(c.Resolve<Repository::ICharacterSettingRepository>(), c.Resolve<MasterData::CharacterSkinMasterDataRepository>(),
           c.Resolve<Repository::InventoryRepository>(), boundArg ? std::optional<CharacterSkinUIArg>(*boundArg) : std::nullopt,
           c.Resolve<MasterData::CharacterMasterDataRepository>(), c.Resolve<PhotoBooth::PhotoBoothInstaller::AsyncFactory>(),
           c.Resolve<ExistJudgeService>());
}

void CharacterSkinSelectUIPresenter::Inject(std::shared_ptr<Repository::ICharacterSettingRepository> characterSettings,
                                            std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkins,
                                            std::shared_ptr<Repository::InventoryRepository> inventory,
                                            std::optional<CharacterSkinUIArg> argument,
                                            std::shared_ptr<MasterData::CharacterMasterDataRepository> characters,
                                            std::shared_ptr<PhotoBooth::PhotoBoothInstaller::AsyncFactory> boothFactory,
                                            std::shared_ptr<ExistJudgeService> existJudge) {
    characterSettingRepository = std::move(characterSettings);
    characterSkinMasterDataRepository = std::move(characterSkins);
    inventoryRepository = std::move(inventory);
    arg = std::move(argument);
    characterMasterDataRepository = std::move(characters);
    photoBoothFactory = std::move(boothFactory);
    existJudgeService = std::move(existJudge);
    // Signalled after the last field is set, since the subscriber made in Start runs
    // StartInternal, which reads these fields at once. Completing the subject makes this a single
    // start.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void CharacterSkinSelectUIPresenter::Start() {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    // Loading hangs on the injection signal and not on Start itself, because the repositories and
    // the booth factory are not set before it.
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->StartInternal().Forget();
                              }),
                              this);
}

void CharacterSkinSelectUIPresenter::OnDestroy() {
    // The running preview is cancelled before its booth goes. The booth is an object of its own
    // that this presenter owns, so it has to be destroyed here.
    CancelPreview();
    if (auto* booth = characterBooth.get()) Platform::Core::Object::Destroy(booth->gameObject());
    characterBooth = nullptr;
}

void CharacterSkinSelectUIPresenter::CancelPreview() {
    // With no source there is nothing to do, so this can be called before the first preview and
    // twice in a row.
    if (!photoBoothCts) return;
    photoBoothCts->Cancel();
    photoBoothCts->Dispose();
    photoBoothCts.reset();
}

Task<> CharacterSkinSelectUIPresenter::StartInternal() {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    if (!arg || arg->CharacterId().IsEmpty()) {
        // The local copy keeps the repository alive during the wait if the presenter is destroyed;
        // the other coroutines here take their copies for the same reason.
        auto repository = characterSkinMasterDataRepository;
        auto readAll = repository->GetAll();
        auto all = co_await readAll;
        if (!self) co_return;
        // The fallback character is the owner of the first skin in the master data; with no skin,
        // or no owner for it, there is nothing to show.
        if (all.empty() || !all[0]->CharacterMasterData()) {
            auto leave = Leave();
            co_await leave;
            co_return;
        }
        arg.emplace(CharacterId(all[0]->CharacterMasterData()->Id()));
    }
    auto factory = photoBoothFactory;
    auto create = factory->Create();
    auto* booth = co_await create;
    // The presenter went while the booth was being made. OnDestroy could not know of this booth,
    // so it is destroyed here.
    if (!self) {
        if (booth) Platform::Core::Object::Destroy(booth->gameObject());
        co_return;
    }
    if (!booth) throw std::runtime_error("The skin screen's photo booth was not made");
    characterBooth = booth;
    auto* view = uiView.get();
    if (!view) throw std::runtime_error("The skin screen has no view");
    booth->SetRenderTarget(view->CharacterShot(), 0);
    booth->AdjustBoothPosition(PhotoBooth::PhotoBoothAdjustPosition::CharacterSkinSelect);
    CancelPreview();
    photoBoothCts.emplace();
    Subscribe();

    auto initialize = UIViewInitialize();
    co_await initialize;
    if (!self) co_return;
    // UIViewInitialize reports an empty list by returning early, so the list is tested here before
    // a page is built.
    if (skinListItemModelList.empty()) {
        auto leave = Leave();
        co_await leave;
        co_return;
    }
    // The page is filled before the view is shown, so the screen does not appear without its rows.
    auto reset = ResetSkinListView(currentPageIndex);
    co_await reset;
    // The view is fetched again because it may have been destroyed during the wait.
    if (!self || !(view = uiView.get())) co_return;
    auto show = view->Show();
    co_await show;
    if (self) started = true;
}

void CharacterSkinSelectUIPresenter::Subscribe() {
    // StartInternal has checked the view before calling this, so it is used without a test.
    auto* view = uiView.get();
    Ref<CharacterSkinSelectUIPresenter> self(this);
    // Row taps and the decide button become one stream and share one throttle window, so a decide
    // tap right after a row tap is dropped too.
    auto selects = view->OnItemClicked().Select([](const CharacterSkinId& id) { return SkinButtonInfo{ButtonType::Select, id}; });
    auto settings = view->OnDecideButtonClicked().Select([](const Unit&) { return SkinButtonInfo{ButtonType::Setting, {}}; });
    // The first tap of each window passes; later ones within it are dropped.
    auto windowEnd = std::make_shared<std::optional<double>>();
    // The window's end is held by pointer, so copies of the predicate still share one window.
    auto firsts = selects.Merge(settings).Where([windowEnd](const SkinButtonInfo&) {
        const double now = Platform::Core::Time::timeAsDouble();
        // A dropped tap does not extend the window. If ThrottleSeconds were 0.5, taps at 10.0,
        // 10.3 and 10.6 would pass, drop and pass. The first tap finds no window end and passes.
        if (*windowEnd && now < **windowEnd) return false;
        *windowEnd = now + ThrottleSeconds;
        return true;
    });
    Platform::Reactive::AddTo(firsts.Subscribe([self](const SkinButtonInfo& info) {
                                  auto* p = self.get();
                                  if (!p) return;
                                  if (info.Type == ButtonType::Setting) {
                                      p->SettingSkin().Forget();
                                  } else {
                                      p->SelectSkin(info.SkinId).Forget();
                                  }
                              }),
                              this);
    // The remaining buttons are subscribed directly, outside the throttle window.
    Platform::Reactive::AddTo(view->OnTextSwitchButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* p = self.get(); p && p->uiView) p->uiView->SwitchText();
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnGetButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->OpenGetSkinInfo().Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnRightButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->NextPage();
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnLeftButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->PrevPage();
                              }),
                              this);
}

Task<std::shared_ptr<CharacterSettingModel>> CharacterSkinSelectUIPresenter::ReadSetting() {
    auto repository = characterSettingRepository;
    // The id is copied before the wait because arg belongs to the presenter, which may be gone
    // when the settings arrive.
    const auto characterId = arg->CharacterId();
    auto readAll = repository->GetAll();
    auto all = co_await readAll;
    for (const auto& setting : all)
        if (setting->CharacterId() == characterId) co_return setting;
    // Null means the character has no stored setting; callers then mark no row and show no
    // preview.
    co_return nullptr;
}

// Gathers the character's skins, asks what is owned and obtainable, then builds the rows in master
// data order, pulling the members of a series together behind the first obtainable one.
Task<> CharacterSkinSelectUIPresenter::SetSkinListItemModelList() {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    skinListItemModelList.clear();
    auto skinRepository = characterSkinMasterDataRepository;
    auto inventoryRead = inventoryRepository;
    const auto characterId = arg->CharacterId().ToString();
    auto readAll = skinRepository->GetAll();
    auto all = co_await readAll;
    std::vector<std::shared_ptr<const MasterData::CharacterSkinMasterData>> skins;
    for (const auto& skin : all) {
        auto owner = skin->CharacterMasterData();
        if (owner && owner->Id() == characterId) skins.push_back(skin);
    }
    // Nothing to list: the screen leaves without asking anyone.
    if (skins.empty()) co_return;
    auto readInventory = inventoryRead->Get();
    const auto inventory = co_await readInventory;
    if (!self) co_return;
    std::vector<std::string> ids;
    for (const auto& skin : skins) ids.push_back(skin->Id());
    auto check = CanGetSkinCheck(ids);
    const auto obtainable = co_await check;
    if (!self) co_return;

    // A default skin counts as owned even when the inventory does not list it.
    const auto owned = [&](const MasterData::CharacterSkinMasterData& skin) {
        return skin.IsDefault() || inventory.Contains(CharacterSkinId(skin.Id()));
    };
    // The lookup cannot miss, as CanGetSkinCheck answers for exactly the ids gathered from these
    // skins.
    const auto canGet = [&](const MasterData::CharacterSkinMasterData& skin) { return obtainable.at(skin.Id()); };
    const auto row = [](const MasterData::CharacterSkinMasterData& skin, bool isActive) {
        // The background travels as the enum's name, which the row uses as the key of its
        // background map.
        return SkinListItemModel{CharacterSkinId(skin.Id()), skin.DisplayName(), skin.Description(), isActive,
                                 std::string(EnumName(skin.BackgroundType()))};
    };
    std::vector<std::string> placed;
    const auto isPlaced = [&](const std::string& id) { return std::find(placed.begin(), placed.end(), id) != placed.end(); };
    for (const auto& skin : skins) {
        const bool isOwned = owned(*skin);
        const bool isObtainable = canGet(*skin);
        // A skin that is neither owned nor obtainable gets no row of its own accord; an obtainable
        // member of its series can still bring it in below.
        if (!isOwned && !isObtainable) continue;
        if (isObtainable && !skin->SeriesId().empty()) {
            // Take a series of A obtainable, B neither and C owned, in that order. Reaching A
            // lists all three, B and C included. B is then skipped above, and C is skipped because
            // it is already placed.
            for (const auto& member : skins) {
                if (member->SeriesId() != skin->SeriesId() || isPlaced(member->Id())) continue;
                placed.push_back(member->Id());
                const bool memberOwned = owned(*member);
                // A member with no source of its own is tied to the obtainable skin that brought
                // it in, so OpenGetSkinInfo can name that skin's sources instead.
                if (!memberOwned && !canGet(*member)) seriesRelation[member->Id()] = skin->Id();
                skinListItemModelList.push_back(row(*member, memberOwned));
            }
        } else if (!isPlaced(skin->Id())) {
            // Remembered so that an obtainable member found later in the series does not list this
            // skin a second time.
            if (!skin->SeriesId().empty()) placed.push_back(skin->Id());
            skinListItemModelList.push_back(row(*skin, isOwned));
        }
    }
}

// Puts all ids to six sources and waits for the answers together; a skin is obtainable when at
// least one source has it. The ids are taken by value so they live in the coroutine through the
// wait.
Task<std::map<std::string, bool>> CharacterSkinSelectUIPresenter::CanGetSkinCheck(std::vector<std::string> skinIds) {
    auto service = existJudgeService;
    const auto characterId = arg->CharacterId();
    std::vector<Task<ExistJudgeService::ExistMap>> checks{service->IsStoreExist(skinIds),       service->IsGachaExist(skinIds),
                                                          service->IsBattlePassExist(skinIds),  service->IsAchievementExist(skinIds),
                                                          service->IsLoginBonusExist(skinIds),
                                                          service->IsStoryRewardExist(skinIds, characterId)};
    auto all = Platform::Async::WhenAll(checks);
    const auto answers = co_await all;
    std::map<std::string, bool> result;
    for (const auto& id : skinIds) {
        // The lookup stands left of the || below, so it runs, and throws on a missing id, even
        // when an earlier source already said yes.
        bool any = false;
        // Every answer names every id asked; a missing one is a fault of the source.
        for (const auto& answer : answers) any = answer.at(id) || any;
        result[id] = any;
    }
    co_return result;
}

Task<> CharacterSkinSelectUIPresenter::UIViewInitialize() {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    // The barrier is a local, so it lasts until the coroutine returns, on the early exits as well.
    UI::LoadingBarrierScope scope(LoadingText);
    auto build = SetSkinListItemModelList();
    co_await build;
    if (!self) co_return;
    if (skinListItemModelList.empty()) co_return;
    const int rows = static_cast<int>(skinListItemModelList.size());
    // Rounds up. With six rows a page, 6 rows give 5 / 6 + 1 = 1 page and 7 rows give 6 / 6 + 1 =
    // 2.
    maxPageCount = (rows - 1) / ShowSkinItemCount + 1;
    if (auto* view = uiView.get()) view->AddCarousel(maxPageCount);

    auto skinRepository = characterSkinMasterDataRepository;
    // All rows belong to one character, so the first row's skin is enough to find the owner's
    // name.
    auto readFirst = skinRepository->Get(skinListItemModelList.front().SkinId.ToString());
    const auto first = co_await readFirst;
    if (!self) co_return;
    if (auto owner = first->CharacterMasterData(); owner && uiView) uiView->SetSkinName(owner->DisplayName());

    auto read = ReadSetting();
    auto setting = co_await read;
    if (!self) co_return;
    // Pages count from 1. This stays the answer when there is no setting or the equipped skin is
    // not in the list.
    currentPageIndex = 1;
    if (setting) {
        // The equipped skin starts out as the selected one, so the first page marks the same row
        // for both.
        selectSkinId = setting->SkinId();
        auto preview = ShowCharacter(setting);
        co_await preview;
        if (!self) co_return;
        for (int i = 0; i < rows; ++i) {
            if (skinListItemModelList[i].SkinId == setting->SkinId()) {
                // With six rows a page, index 8 gives 8 / 6 + 1 = 2.
                currentPageIndex = i / ShowSkinItemCount + 1;
                break;
            }
        }
    }
    if (auto* view = uiView.get()) {
        // Set from the page just found, since NextPage and PrevPage move the index without
        // checking its bounds and rely on these buttons.
        view->SetRightButton(currentPageIndex < maxPageCount);
        view->SetLeftButton(currentPageIndex > 1);
    }
}

Task<> CharacterSkinSelectUIPresenter::ResetSkinListView(int pageNumber) {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    UI::LoadingBarrierScope scope(LoadingText);
    // The old rows go before the wait, so the previous page is not left on show while the setting
    // is read.
    if (auto* view = uiView.get()) view->RemoveAll();
    auto read = ReadSetting();
    auto setting = co_await read;
    if (!self) co_return;
    auto* view = uiView.get();
    if (!view) co_return;
    const auto size = static_cast<int>(skinListItemModelList.size());
    // With 8 rows, six a page, page 2 runs from index 6 to min(8, 12) = 8 and adds two rows. The
    // max keeps a page number below 1 from giving a negative index.
    const int begin = std::max(0, (pageNumber - 1) * ShowSkinItemCount);
    const int end = std::min(size, pageNumber * ShowSkinItemCount);
    for (int i = begin; i < end; ++i) view->AddSkinItem(skinListItemModelList[i]);
    if (setting) {
        // Freshly filled rows carry no selection mark, so the current selection is put back after
        // each rebuild.
        view->SelectSkin(selectSkinId.ToString());
        // The flag is true while the selected skin differs from the equipped one; after a store
        // the two are equal, and SettingSkin passes false.
        view->SettingSkin(setting->SkinId().ToString(), !(setting->SkinId() == selectSkinId));
    }
    view->SetCarousel(pageNumber);
}

// Precondition: the page shown is not the last one.
void CharacterSkinSelectUIPresenter::NextPage() {
    ++currentPageIndex;
    // The rebuild runs on by itself, so the buttons below are set without waiting for it.
    ResetSkinListView(currentPageIndex).Forget();
    if (auto* view = uiView.get()) {
        // Of 3 pages, page 2 leaves 1 > 0 and keeps the right button on; page 3 leaves 0 and turns
        // it off.
        view->SetRightButton(maxPageCount - currentPageIndex > 0);
        view->SetLeftButton(currentPageIndex > 1);
    }
}

// The counterpart of NextPage, with the precondition that the page shown is not the first.
void CharacterSkinSelectUIPresenter::PrevPage() {
    --currentPageIndex;
    ResetSkinListView(currentPageIndex).Forget();
    if (auto* view = uiView.get()) {
        view->SetRightButton(maxPageCount - currentPageIndex > 0);
        view->SetLeftButton(currentPageIndex > 1);
    }
}

Task<> CharacterSkinSelectUIPresenter::SelectSkin(CharacterSkinId skinId) {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    // Set before the first wait, so deciding or paging during the load already uses the new skin.
    selectSkinId = skinId;
    if (auto* view = uiView.get()) view->SelectSkin(skinId.ToString());
    auto repository = characterSettingRepository;
    auto read = repository->Get(arg->CharacterId());
    auto setting = co_await read;
    // Without a stored setting there is nothing to base a preview on; the row stays marked all the
    // same.
    if (!self || !setting) co_return;
    // A copy: the preview changes nothing stored.
    auto copy = std::make_shared<CharacterSettingModel>(*setting);
    copy->SetSkin(skinId);
    auto preview = ShowCharacter(copy);
    co_await preview;
}

// Loads the body or bodies for a setting into the booth. Master data is read first and the
// previous preview is cancelled only afterwards, so of two overlapping calls the later one to get
// past the reads stays on show.
Task<> CharacterSkinSelectUIPresenter::ShowCharacter(std::shared_ptr<CharacterSettingModel> setting) {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    auto characters = characterMasterDataRepository;
    auto skins = characterSkinMasterDataRepository;
    auto readCharacter = characters->Get(setting->CharacterId().ToString());
    const auto character = co_await readCharacter;
    std::shared_ptr<const MasterData::CharacterSkinMasterData> skin;
    // With no skin id the skin stays null, and the character's own body templates are used below.
    if (!setting->SkinId().IsEmpty()) {
        auto readSkin = skins->Get(setting->SkinId().ToString());
        skin = co_await readSkin;
    }
    if (!self) co_return;
    Ref<PhotoBooth::PhotoBoothPresenter> booth(characterBooth.get());
    if (!booth) co_return;
    // Cancelling the old source makes the earlier load drop its models when it resumes, so two
    // previews do not both show in the booth.
    CancelPreview();
    photoBoothCts.emplace();
    // This call keeps its own token, because a newer preview replaces photoBoothCts while this one
    // is waiting.
    const auto token = photoBoothCts->Token();
    const std::string stage = skin ? skin->PhotoBoothStageId() : std::string();
    try {
        // Every role but Killer shows one body in the Character slot; a killer can show a mortal
        // and an immortal form side by side.
        if (setting->Role() != MasterData::InGameCharacterRole::Killer) {
            const auto body = skin ? skin->BodyTemplateAsset() : character->BodyTemplateAsset();
            auto load = booth->Load(body, PhotoBoothPosition::Character, stage);
            auto* model = co_await load;
            // A cancelled load can still hand over a model. It is destroyed unshown, or it would
            // remain beside the newer one.
            if (!self || token.IsCancellationRequested()) {
                DestroyModel(model);
                co_return;
            }
            ShowBody(model);
        } else {
            const auto mortal = skin ? skin->BodyTemplateAsset() : character->BodyTemplateAsset();
            auto immortalKiller = character->ImmortalKillerMasterData();
            Platform::Assets::AssetReference immortal;
            // With a skin, only the skin's own immortal body counts; the character's immortal body
            // is not used to fill a gap in it.
            if (skin) {
                immortal = skin->ImmortalKillerBodyTemplateAsset();
            } else if (immortalKiller) {
                immortal = immortalKiller->BodyTemplateAsset();
            }
            if (!immortal.RuntimeKeyIsValid()) {
                // A killer without an immortal form stands alone in its slot.
                auto load = booth->Load(mortal, PhotoBoothPosition::Avatar_MortalKiller, stage);
                auto* model = co_await load;
                if (!self || token.IsCancellationRequested()) {
                    DestroyModel(model);
                    co_return;
                }
                ShowBody(model);
                co_return;
            }
            auto load = booth->LoadKiller(mortal, immortal, stage, PhotoBoothPosition::Avatar_MortalKiller,
                                          PhotoBoothPosition::Avatar_ImmortalKiller);
            const auto models = co_await load;
            // The two forms are kept or dropped as a pair, so half of an old preview cannot
            // remain.
            if (!self || token.IsCancellationRequested()) {
                DestroyModel(models.first);
                DestroyModel(models.second);
                co_return;
            }
            ShowBody(models.first);
            ShowBody(models.second);
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        // A newer preview took the booth's queue; it shows instead.
    }
}

// Checks that the skin is owned and the character has an entry, then changes that entry and writes
// the whole list back. Both failures throw before anything is changed.
Task<> CharacterSkinSelectUIPresenter::SetSelectSkinId(CharacterSkinId skinId) {
    auto settingsRepository = characterSettingRepository;
    auto inventory = inventoryRepository;
    auto skins = characterSkinMasterDataRepository;
    const auto characterId = arg->CharacterId();
    auto readAll = settingsRepository->GetAll();
    auto settings = co_await readAll;
    auto readInventory = inventory->Get();
    const auto owned = co_await readInventory;
    auto readSkin = skins->Get(skinId.ToString());
    const auto skin = co_await readSkin;
    // Default skins pass without an inventory entry, the same rule the list uses for ownership.
    if (!skin->IsDefault() && !owned.Contains(skinId)) throw std::runtime_error(Format("You do not own skin({0})", skinId.ToString()));
    std::shared_ptr<CharacterSettingModel> entry;
    for (const auto& setting : settings)
        if (setting->CharacterId() == characterId) entry = setting;
    if (!entry) throw std::runtime_error(Format("Not found character {0} in CharacterSettingRepository", characterId.ToString()));
    // The entry is shared with an element of settings, so this change is part of the list handed
    // to SetAll.
    entry->SetSkin(skinId);
    auto store = settingsRepository->SetAll(std::move(settings));
    co_await store;
}

Task<> CharacterSkinSelectUIPresenter::SettingSkin() {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    UI::LoadingBarrierScope scope(SettingText);
    // Copied because another row may be selected while the store runs; the mark set afterwards has
    // to name the skin that was stored.
    const auto skinId = selectSkinId;
    try {
        auto store = SetSelectSkinId(skinId);
        co_await store;
    } catch (const std::exception& e) {
        // The marks stay; the player sees nothing beyond what the backend's handlers show.
        Platform::Core::Debug::LogException(e);
        co_return;
    }
    if (!self) co_return;
    if (auto* view = uiView.get()) {
        view->SettingSkin(skinId.ToString(), false);
        // Reached only after a successful store, so the flash confirms that the skin was equipped.
        view->ShowEffect();
    }
}

Task<> CharacterSkinSelectUIPresenter::OpenGetSkinInfo() {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    // Held by pointer so it can be ended by hand before the dialog opens; a plain local would last
    // until the dialog closed.
    auto scope = std::make_unique<UI::LoadingBarrierScope>(LoadingText);
    std::string id = selectSkinId.ToString();
    // A skin without a source of its own asks for the obtainable member of its series. In the
    // example of A and B above, selecting B lists where to get A.
    if (auto it = seriesRelation.find(id); it != seriesRelation.end()) id = it->second;
    auto service = existJudgeService;
    const auto characterId = arg->CharacterId();
    // The order of these checks has to match Labels, because an answer is tied to its label by
    // index alone.
    std::vector<Task<bool>> checks{service->IsStoreExist(id),       service->IsGachaExist(id),
                                   service->IsBattlePassExist(id),  service->IsAchievementExist(id),
                                   service->IsLoginBonusExist(id),  service->IsStoryRewardExist(id, characterId)};
    auto all = Platform::Async::WhenAll(checks);
    const auto answers = co_await all;
    static constexpr const char* Labels[] = {"ショップ", "ガチャ", "バトルパス", "実績", "ログインボーナス", "記憶再生"};
    std::string places;
    // If only the first and fourth checks say yes, places becomes ショップ, the separator, then 実績.
    // The separator is added only once something precedes it.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!answers[i]) continue;
        if (!places.empty()) places += GetInfoSeparator;
        places += Labels[i];
    }
    scope->Dispose();
    if (!self) co_return;
    auto notify = App::Require().NotifyInformation(GetInfoTitle, Format(GetInfoFormat, places));
    co_await notify;
}

Task<> CharacterSkinSelectUIPresenter::Show() {
    if (auto* view = uiView.get()) return view->Show();
    // With the view gone there is nothing to play, and callers still get a task they can await.
    return Platform::Async::CompletedTask();
}

Task<> CharacterSkinSelectUIPresenter::Hide() {
    if (auto* view = uiView.get()) return view->Hide();
    return Platform::Async::CompletedTask();
}

Task<> CharacterSkinSelectUIPresenter::OnBack(bool& withSceneTransition) {
    // When a scene change goes with the step back, the screen is not closed separately here.
    if (withSceneTransition) co_return;
    auto close = HideAndDestroy();
    co_await close;
}

Task<> CharacterSkinSelectUIPresenter::HideAndDestroy() {
    Ref<CharacterSkinSelectUIPresenter> self(this);
    // The signal outlives the presenter, which goes with its root.
    auto subject = onBackBeforeScreen;
    auto hide = Hide();
    co_await hide;
    // Two closes can overlap while the hide plays. The flag lets the first to finish destroy the
    // screen and signal, and the other stops here.
    if (!self || backSignalled) co_return;
    backSignalled = true;
    auto* root = GetComponentInParent<UI::UIRoot>(true);
    // The whole screen goes with its UIRoot; without such a parent only the presenter's own object
    // is destroyed.
    Platform::Core::Object::Destroy(root ? root->gameObject() : gameObject());
    subject.OnNext(Unit{});
}

// Leaves a screen that has no skin to list. As the scene's main UI it goes back to the previous
// scene; otherwise it just closes itself.
Task<> CharacterSkinSelectUIPresenter::Leave() {
    Platform::Core::Debug::LogError("The skin select screen has no skin of character " +
                                    (arg ? arg->CharacterId().ToString() : std::string("(none)")));
    Ref<CharacterSkinSelectUIPresenter> self(this);
    auto* ui = GetComponentInParent<UI::UIRoot>(true);
    auto* scene = gameObject()->scene();
    bool mainScreen = false;
    if (scene) {
        // The screen counts as the main one when a root in its own scene holds this very UI as its
        // main UI.
        for (auto* go : scene->GetRootGameObjects())
            if (auto* root = go->GetComponentInChildren<AbstractSceneRoot>(true); root && ui && root->MainUI() == ui) mainScreen = true;
    }
    if (!mainScreen) {
        auto close = HideAndDestroy();
        co_await close;
        co_return;
    }
    // The scene enters the history only once ready; going back before would find nothing to go to.
    auto loaded = App::Require()
                      .OnMainSceneLoaded()
                      .Where([scene](Platform::Core::Scene* loadedScene) { return loadedScene == scene; })
                      .FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(this));
    // The wait is bound to the presenter's destruction, so it does not go on after the screen is
    // gone.
    co_await loaded;
    if (!self) co_return;
    App::LoadPrevScene();
}

}  // namespace Orvik::Characters
