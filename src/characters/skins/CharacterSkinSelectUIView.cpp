/*
 * Draws the skin select screen: builds the current page's rows and the page marks from authored
 * templates, shows the details of the selected skin and passes clicks out as streams. It decides
 * nothing about ownership or paging; callers push models, ids and flags in, and rows report taps
 * through one shared click stream. A page is rebuilt by clearing the rows and then adding models
 * one by one, since each added row takes the next template in turn. Selection and equipped marks
 * work on the rows present at the time of the call, so they belong after the rows are added.
 */
#include "src/characters/skins/CharacterSkinSelectUIView.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"

namespace Orvik::Characters {

using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Takes over the authored references alone. Built rows, page marks, the template counter and the
// click stream start fresh, so a copy neither drives nor reports the original's rows.
CharacterSkinSelectUIView::CharacterSkinSelectUIView(const CharacterSkinSelectUIView& other)
    : Behaviour(other),
      fader(other.fader),
      additionalSceneLoader(other.additionalSceneLoader),
      characterSkinListSelectItemTemplates(other.characterSkinListSelectItemTemplates),
      skinListContentRoot(other.skinListContentRoot),
      carouselTemplate(other.carouselTemplate),
      carouselContentRoot(other.carouselContentRoot),
      characterShot(other.characterShot),
      selectedSkinNameText(other.selectedSkinNameText),
      selectedDisplayNameText(other.selectedDisplayNameText),
      selectedDescriptionText(other.selectedDescriptionText),
      descriptionObj(other.descriptionObj),
      textSwitchButton(other.textSwitchButton),
      decideButton(other.decideButton),
      getButton(other.getButton),
      rightButton(other.rightButton),
      leftButton(other.leftButton),
      anims(other.anims) {}

// Points the copied references at their counterparts in the clone. An authored field added to the
// view has to appear both here and in the copy constructor.
void CharacterSkinSelectUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    additionalSceneLoader = map.Map(additionalSceneLoader.get());
    for (auto& row : characterSkinListSelectItemTemplates) row = map.Map(row.get());
    skinListContentRoot = map.Map(skinListContentRoot.get());
    carouselTemplate = map.Map(carouselTemplate.get());
    carouselContentRoot = map.Map(carouselContentRoot.get());
    characterShot = map.Map(characterShot.get());
    selectedSkinNameText = map.Map(selectedSkinNameText.get());
    selectedDisplayNameText = map.Map(selectedDisplayNameText.get());
    selectedDescriptionText = map.Map(selectedDescriptionText.get());
    descriptionObj = map.Map(descriptionObj.get());
    textSwitchButton = map.Map(textSwitchButton.get());
    decideButton = map.Map(decideButton.get());
    getButton = map.Map(getButton.get());
    rightButton = map.Map(rightButton.get());
    leftButton = map.Map(leftButton.get());
    for (auto& anim : anims) anim = map.Map(anim.get());
}

// Templates stay hidden because they serve only as sources for instances. Hiding the description
// as well sets the starting state that SwitchText flips.
void CharacterSkinSelectUIView::Awake() {
    for (const auto& row : characterSkinListSelectItemTemplates)
        if (auto* r = row.get()) r->gameObject()->SetActive(false);
    if (auto* mark = carouselTemplate.get()) mark->gameObject()->SetActive(false);
    if (auto* go = descriptionObj.get()) go->SetActive(false);
}

// An unassigned button yields a stream that never fires, so subscribers need no null check.
Observable<Unit> CharacterSkinSelectUIView::Clicks(const Ref<Platform::UI::Button>& button) {
    auto* b = button.get();
    return b ? b->OnClickAsObservable() : Observable<Unit>::Never();
}

Observable<Unit> CharacterSkinSelectUIView::OnTextSwitchButtonClicked() const { return Clicks(textSwitchButton); }
Observable<Unit> CharacterSkinSelectUIView::OnDecideButtonClicked() const { return Clicks(decideButton); }
Observable<Unit> CharacterSkinSelectUIView::OnGetButtonClicked() const { return Clicks(getButton); }
Observable<Unit> CharacterSkinSelectUIView::OnRightButtonClicked() const { return Clicks(rightButton); }
Observable<Unit> CharacterSkinSelectUIView::OnLeftButtonClicked() const { return Clicks(leftButton); }

// Resetting the counter matters as much as destroying the rows: without it the next page would
// carry on from the last used template and run out. Page marks are left alone.
void CharacterSkinSelectUIView::RemoveAll() {
    for (const auto& row : skinListItems)
        if (auto* r = row.get()) Platform::Core::Object::Destroy(r->gameObject());
    skinListItems.clear();
    templateNumber = 0;
}

// Numbers start at 1 to match page numbers, so a count of 3 gives marks 1, 2 and 3, all unlit
// until SetCarousel runs. Marks are appended to those already there; a count of 0 adds none.
void CharacterSkinSelectUIView::AddCarousel(int count) {
    auto* original = carouselTemplate.get();
    if (!original) return;
    auto* parent = carouselContentRoot.get();
    for (int i = 1; i <= count; ++i) {
        auto* mark = Platform::Core::Instantiate(original, parent ? parent->transform() : nullptr);
        mark->SetNumber(i);
        mark->Set(false);
        mark->gameObject()->SetActive(true);
        carousels.emplace_back(mark);
    }
}

// Lights at most one mark. A number without a mark, such as 0, leaves them all unlit.
void CharacterSkinSelectUIView::SetCarousel(int number) {
    for (const auto& mark : carousels)
        if (auto* m = mark.get()) m->Set(false);
    for (const auto& mark : carousels) {
        if (auto* m = mark.get(); m && m->Number() == number) {
            m->Set(true);
            break;
        }
    }
}

// The row's place on the page picks its template: the first call after RemoveAll uses index 0, the
// second index 1. With six templates a seventh call throws before anything is created.
void CharacterSkinSelectUIView::AddSkinItem(const SkinListItemModel& skinListItemModel) {
    if (templateNumber >= static_cast<int>(characterSkinListSelectItemTemplates.size()))
        throw std::out_of_range("No row template " + std::to_string(templateNumber));
    auto* original = characterSkinListSelectItemTemplates[templateNumber].get();
    auto* parent = skinListContentRoot.get();
    auto* row = Platform::Core::Instantiate(original, parent ? parent->transform() : nullptr);
    Ref<CharacterSkinListSelectItem> rowRef(row);
    Ref<Platform::UI::Button> decide = decideButton;
    auto clicked = onClickItem;
    // Subscribed while inactive: the row wakes below and ties its own stream to itself.
    row->gameObject()->SetActive(true);
    // The tap goes out first and the row's state is read afterwards, so changes that subscribers
    // make at once are taken into account. The row is looked up again because a subscriber may
    // have cleared the list. The equipped skin's row disables the decide button, any other enables
    // it. The subscription is tied to the row and ends with it.
    Platform::Reactive::AddTo(row->OnSelectButtonClicked().Subscribe([rowRef, decide, clicked](const CharacterSkinId& id) {
                                  clicked.OnNext(id);
                                  auto* r = rowRef.get();
                                  if (auto* d = decide.get(); d && r) d->SetInteractable(!r->IsSetting());
                              }),
                              row);
    skinListItems.push_back(rowRef);
    row->SetCharacter(skinListItemModel);
    ++templateNumber;
}

// Visits every row so that the previous selection is cleared. If the id isn't on this page, no row
// is selected and the buttons and texts keep what they last showed.
void CharacterSkinSelectUIView::SelectSkin(const std::string& skinId) {
    for (const auto& row : skinListItems) {
        auto* r = row.get();
        if (!r) continue;
        const bool match = r->SkinListItemModel().SkinId.ToString() == skinId;
        r->SetSelect(match);
        if (!match) continue;
        const auto& model = r->SkinListItemModel();
        // The two buttons exclude each other: an active model offers decide, an inactive one
        // offers get. Whether decide can be pressed is set elsewhere, by row taps and SettingSkin.
        if (auto* b = getButton.get()) b->gameObject()->SetActive(!model.IsActive);
        if (auto* b = decideButton.get()) b->gameObject()->SetActive(model.IsActive);
        if (auto* t = selectedDisplayNameText.get()) t->SetText(model.DisplayName);
        if (auto* t = selectedDescriptionText.get()) t->SetText(model.Description);
    }
}

// The caller's canDecide holds only until the next row tap, which works the button's state out
// again from the tapped row.
void CharacterSkinSelectUIView::SettingSkin(const std::string& skinId, bool canDecide) {
    for (const auto& row : skinListItems)
        if (auto* r = row.get()) r->SetSetting(r->SkinListItemModel().SkinId.ToString() == skinId);
    if (auto* b = decideButton.get()) b->SetInteractable(canDecide);
}

void CharacterSkinSelectUIView::SetSkinName(const std::string& skinName) {
    if (auto* t = selectedSkinNameText.get()) t->SetText(skinName);
}

// The name's own active flag is the only state kept. If the name is showing, it goes off and the
// description comes on; the next call reverses both. The flag is read before either object
// changes.
void CharacterSkinSelectUIView::SwitchText() {
    auto* name = selectedDisplayNameText.get();
    auto* description = descriptionObj.get();
    const bool nameShown = name && name->gameObject()->activeSelf();
    if (name) name->gameObject()->SetActive(!nameShown);
    if (description) description->SetActive(nameShown);
}

void CharacterSkinSelectUIView::SetRightButton(bool isActive) {
    if (auto* b = rightButton.get()) b->SetInteractable(isActive);
}

void CharacterSkinSelectUIView::SetLeftButton(bool isActive) {
    if (auto* b = leftButton.get()) b->SetInteractable(isActive);
}

// DORestart rewinds first, so a repeated call plays the effect from its beginning.
void CharacterSkinSelectUIView::ShowEffect() {
    for (const auto& anim : anims)
        if (auto* a = anim.get()) a->DORestart();
}

// With a loader present, the fade waits for its loaded signal, so the screen isn't revealed before
// then. The wait is bound to this view's destruction, as otherwise a signal that never came would
// leave it pending.
Platform::Async::Task<> CharacterSkinSelectUIView::Show() {
    if (auto* loader = additionalSceneLoader.get()) {
        Platform::Async::TaskCompletionSource<> loaded;
        auto subscription = loader->OnLoaded().Take(1).Subscribe([loaded](const Unit&) { loaded.TrySetResult(); });
        auto waiting = Platform::Async::AttachExternalCancellation(loaded.GetTask(),
                                                                   Platform::Async::GetCancellationTokenOnDestroy(this));
        co_await waiting;
        subscription->Dispose();
    }
    // Looked up after the wait, not before, as the object may have changed in the meantime.
    auto* f = fader.get();
    if (!f) co_return;
    auto fading = f->FadeIn();
    co_await fading;
}

// Finishes only when the fade has ended, so a caller can await it before destroying the screen.
// Without a fader it finishes at once.
Platform::Async::Task<> CharacterSkinSelectUIView::Hide() {
    auto* f = fader.get();
    if (!f) co_return;
    auto fading = f->FadeOut();
    co_await fading;
}

}  // namespace Orvik::Characters
