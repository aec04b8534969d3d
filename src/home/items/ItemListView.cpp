/*
 * Shows the owned items as a grid of rows copied from one template and merges the taps of the rows
 * into a single stream of item ids. Awake hides the template; each added row is cloned under the
 * content root, placed by its child index, subscribed to the shared subject and then filled from
 * its model. Fading and closing are left to the shared dialog and screen helpers.
 */
#include "src/home/items/ItemListView.h"

#include <algorithm>

#include "platform/reactive/Disposables.h"
#include "platform/ui/RectTransform.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Async::Task;

// The click subject is left out on purpose of the list, so a clone starts with its own and does
// not publish to the original's subscribers. The copied references still point at the original's
// widgets until RemapReferences runs.
ItemListView::ItemListView(const ItemListView& other)
    : Behaviour(other),
      fader(other.fader),
      closeButton(other.closeButton),
      possessionItemTemplate(other.possessionItemTemplate),
      possessionItemListContentRoot(other.possessionItemListContentRoot),
      notItemText(other.notItemText) {}

void ItemListView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    possessionItemTemplate = map.Map(possessionItemTemplate.get());
    possessionItemListContentRoot = map.Map(possessionItemListContentRoot.get());
    notItemText = map.Map(notItemText.get());
}

namespace {

// Rows fill the content root left to right, then downwards, from its top left corner.
void Place(Platform::Core::GameObject* row, int index) {
    auto* rect = row->GetComponent<Platform::UI::RectTransform>();
    auto* parent = row->transform()->parent();
    auto* area = parent ? parent->gameObject()->GetComponent<Platform::UI::RectTransform>() : nullptr;
    if (!rect || !area) return;
    const auto size = rect->sizeDelta();
    const auto bounds = area->sizeDelta();
    constexpr float spacing = 20.0f;
    // One spacing is added to the width because the last column needs no gap after it: (1500 + 20)
    // / (180 + 20) = 7.6 gives 7 columns. The minimum of 1 keeps the division below valid when a
    // row is wider than the area.
    const int columns = std::max(1, static_cast<int>((bounds.x + spacing) / (size.x + spacing)));
    const int column = index % columns;
    const int line = index / columns;
    // Positions are row centres measured from the centre of the area. In a 1500 by 720 area with
    // 180 by 180 rows, index 0 lands at (-660, 270) and index 7, the first of the second line, at
    // (-660, 70).
    rect->SetAnchoredPosition({-bounds.x / 2.0f + size.x / 2.0f + column * (size.x + spacing),
                               bounds.y / 2.0f - size.y / 2.0f - line * (size.y + spacing)});
}

}  // namespace

void ItemListView::Awake() {
    if (auto* row = possessionItemTemplate.get()) row->gameObject()->SetActive(false);
}

void ItemListView::AddPossessionItem(const PossessionItemModel& model) {
    auto* original = possessionItemTemplate.get();
    auto* content = possessionItemListContentRoot.get();
    if (!original || !content) return;
    auto* go = Platform::Core::Instantiate(original->gameObject(), content);
    // The copy is already the last child here, so its index is the child count less one.
    Place(go, content->childCount() - 1);
    auto* row = go->GetComponent<PossessionItem>();
    // The handler captures this local and not the view, and the subscription is tied to the row's
    // lifetime.
    auto clicked = onListItemButtonClicked;
    Platform::Reactive::AddTo(row->OnListItemButtonClicked().Subscribe([clicked](const std::string& id) { clicked.OnNext(id); }), row);
    go->SetActive(true);
    row->SetupPossessionItem(model);
}

void ItemListView::SetNotItemText(bool isActive) {
    if (auto* text = notItemText.get()) text->SetActive(isActive);
}

Platform::Reactive::Observable<Platform::Reactive::Unit> ItemListView::OnCloseButtonClicked() const {
    return UI::DialogParts::Clicks(closeButton);
}

Task<> ItemListView::Show() { return UI::DialogParts::Fade(fader, true); }
Task<> ItemListView::Hide() { return UI::DialogParts::Fade(fader, false); }

Task<> ItemListView::HideAndDestroy() {
    return ScreenParts::HideAndDestroyRoot(fader, *this);
}

}  // namespace Orvik::Home
