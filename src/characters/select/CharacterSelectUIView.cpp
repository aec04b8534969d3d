/*
 * Drives the widgets of the character list. Entries are cloned from one inactive template under
 * the content root and tracked in characterListItems, which RemoveAll, SelectCharacter and the
 * presenter's rebuilds rely on. Clicks from all entries run into a single stream, so a subscriber
 * needs no knowledge of individual rows. Each frame, Update turns what the overlap observer
 * reports as hidden into the two side marks.
 */
#include "src/characters/select/CharacterSelectUIView.h"

#include "platform/reactive/Disposables.h"
#include "src/characters/CharacterSelectListItem.h"
#include "src/ui/OrvikToggleGroup.h"
#include "src/ui/RectTransformOverlapObservable.h"
#include "src/ui/RectTransformOverlapObserver.h"

namespace Orvik::Characters {

// The entry list and click stream are left out on purpose: they start empty, so the copy neither
// destroys the original's rows nor reports its clicks.
CharacterSelectUIView::CharacterSelectUIView(const CharacterSelectUIView& other)
    : Behaviour(other),
      characterSelectListItem(other.characterSelectListItem),
      characterListContentRoot(other.characterListContentRoot),
      roleTab(other.roleTab),
      rectTransformOverlapObserver(other.rectTransformOverlapObserver),
      freePlayCharacterOnRightSideIcon(other.freePlayCharacterOnRightSideIcon),
      freePlayCharacterOnLeftSideIcon(other.freePlayCharacterOnLeftSideIcon) {}

void CharacterSelectUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    characterSelectListItem = map.Map(characterSelectListItem.get());
    characterListContentRoot = map.Map(characterListContentRoot.get());
    roleTab = map.Map(roleTab.get());
    rectTransformOverlapObserver = map.Map(rectTransformOverlapObserver.get());
    freePlayCharacterOnRightSideIcon = map.Map(freePlayCharacterOnRightSideIcon.get());
    freePlayCharacterOnLeftSideIcon = map.Map(freePlayCharacterOnLeftSideIcon.get());
}

void CharacterSelectUIView::Awake() {
    // The entry template is a pattern, never an entry.
    if (auto* row = characterSelectListItem.get()) row->gameObject()->SetActive(false);
}

void CharacterSelectUIView::EnableRoleTab(bool enabled) {
    if (auto* tab = roleTab.get()) tab->gameObject()->SetActive(enabled);
}

Platform::Reactive::Observable<std::string> CharacterSelectUIView::OnRoleChanged() const {
    if (auto* tab = roleTab.get()) return tab->OnTabSelected();
    // Without a tab this is a stream that never emits, so a caller can still subscribe and supply
    // its own first value.
    return Platform::Reactive::Subject<std::string>();
}

void CharacterSelectUIView::RemoveAll() {
    for (auto& row : characterListItems)
        if (auto* item = row.get()) Platform::Core::Object::Destroy(item->gameObject());
    characterListItems.clear();
}

void CharacterSelectUIView::AddCharacterItem(const CharacterId& id, const std::string& characterName, bool owned, bool trial, int level,
                                             const Platform::Assets::AssetReference& rollIconAsset) {
    auto* original = characterSelectListItem.get();
    auto* root = characterListContentRoot.get();
    if (!original || !root) return;
    auto* row = Platform::Core::Instantiate(original, root);
    row->SetCharacter(id, characterName, owned, trial, level, rollIconAsset);
    // The handler captures the stream and not the view, and forwards the id the row reports.
    auto clicked = onClickElement;
    Platform::Reactive::AddTo(row->OnSelectButtonClicked().Subscribe([clicked](const CharacterId& value) { clicked.OnNext(value); }), this);
    // The clone starts inactive like its template, so it is switched on here, after its data is
    // set.
    row->SetActive(true);
    characterListItems.emplace_back(row);
    if (auto* observer = rectTransformOverlapObserver.get()) observer->Refresh();
}

// Works on rows already added, so it has to follow the filling of the list. An id without a row
// clears every frame.
void CharacterSelectUIView::SelectCharacter(const CharacterId& id) {
    for (auto& row : characterListItems)
        if (auto* item = row.get()) item->SetSelect(item->CharacterId() == id);
}

void CharacterSelectUIView::Update() {
    // Both start false each frame, so a mark goes out once its trial entries scroll into view or
    // the list is emptied.
    bool right = false;
    bool left = false;
    if (auto* observer = rectTransformOverlapObserver.get()) {
        for (auto* hidden : observer->Invisibles()) {
            auto* row = hidden->GetComponent<CharacterSelectListItem>();
            if (!row || !row->Trial()) continue;
            // The sign of x gives the side: a hidden trial entry with x = 40 lights the right
            // mark, one with x = -40 the left, and both can be lit together.
            if (hidden->Diff().x > 0.0f) right = true;
            if (hidden->Diff().x < 0.0f) left = true;
        }
    }
    if (auto* mark = freePlayCharacterOnRightSideIcon.get()) mark->SetActive(right);
    if (auto* mark = freePlayCharacterOnLeftSideIcon.get()) mark->SetActive(left);
}

}  // namespace Orvik::Characters
