/*
 * Follows an inventory and keeps a grid of cells, a cursor position and three outgoing streams in
 * step with it. Attach subscribes to the item count, and each change makes UpdateList rebuild the
 * cells and wire their clicks, drops and use counts. Clicks and cursor moves write the selection
 * first and then emit, because the subscriptions made in Attach redraw the marks from that shared
 * field. Subscriptions go into one composite, which Detach empties before the view can follow
 * something else.
 */
#include "src/battle/hud/input/InGameInventoryView.h"

#include <algorithm>

#include "platform/reactive/Operators.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/InGameInventoryItemView.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/behaviour/TransformExtensions.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

using Platform::Reactive::AddTo;

InGameInventoryView::InGameInventoryView(const InGameInventoryView& other)
    : UniqueBehaviour(other),
      gridLayoutGroup(other.gridLayoutGroup),
      itemTemplate(other.itemTemplate),
      fadeRoot(other.fadeRoot),
      deselectButton(other.deselectButton),
      inGameInputButtonsView(other.inGameInputButtonsView) {}

// Copying leaves these references naming the original's objects until they are mapped here. A new
// authored reference has to be added both to the copy constructor and to this list.
void InGameInventoryView::RemapReferences(const Platform::Core::CloneMap& map) {
    gridLayoutGroup = map.Map(gridLayoutGroup.get());
    itemTemplate = map.Map(itemTemplate.get());
    fadeRoot = map.Map(fadeRoot.get());
    deselectButton = map.Map(deselectButton.get());
    inGameInputButtonsView = map.Map(inGameInputButtonsView.get());
}

// Cells that no longer exist are skipped, so an index in the result need not match an item's
// position.
std::vector<InGameInventoryItemView*> InGameInventoryView::ItemViews() const {
    std::vector<InGameInventoryItemView*> out;
    for (const auto& view : itemViews)
        if (auto* v = view.get()) out.push_back(v);
    return out;
}

CharacterBehaviour* InGameInventoryView::Owner() const { return owner.get(); }

// Without a living owner the answer is false, so clicks are let through.
bool InGameInventoryView::OwnerBusy() const {
    auto* character = owner.get();
    return character && character->IsShootingOrMeleeing();
}

void InGameInventoryView::Attach(InGameInventory* inventory, CharacterBehaviour* ownerValue) {
    // Detaching first keeps a second Attach from doubling the reactions to each event.
    Detach();
    owner = ownerValue;
    if (!inventory) return;

    // StartWith runs UpdateList at once, so the grid is filled without waiting for a change. The
    // callback keeps the bare inventory pointer, so the inventory must live as long as this
    // subscription can fire.
    AddTo(inventory->OnCountChanged().StartWith(inventory->Count()).Subscribe([this, inventory](std::int32_t) {
        UpdateList(inventory);
    }), disposable);

    // A stream that never fires stands in for a missing button, so the subscriptions below need no
    // test of their own.
    Observable<Unit> deselectClicks = Observable<Unit>::Never();
    if (auto* button = deselectButton.get()) deselectClicks = button->OnClickAsObservable();
    AddTo(deselectClicks.Where([this](const Unit&) { return !OwnerBusy(); }).Subscribe([this](const Unit&) {
        onDeselect.OnNext(Unit{});
    }), disposable);

    auto hide = [this](const auto&) { Hide(); };
    auto* inputView = InGameInputView::Instance();
    if (inputView) AddTo(inputView->OnClosePressed().Subscribe(hide), disposable);
    AddTo(onSelect.Subscribe(hide), disposable);
    AddTo(deselectClicks.Subscribe(hide), disposable);

    // The cells lie three to a row, so left and right move by one and up and down by a whole row
    // of three.
    if (inputView) {
        AddTo(inputView->OnLeftCursorMovePressed().Subscribe([this](const Unit&) { CursorMove(-1); }), disposable);
        AddTo(inputView->OnUpCursorMovePressed().Subscribe([this](const Unit&) { CursorMove(-3); }), disposable);
        AddTo(inputView->OnDownCursorMovePressed().Subscribe([this](const Unit&) { CursorMove(3); }), disposable);
        AddTo(inputView->OnRightCursorMovePressed().Subscribe([this](const Unit&) { CursorMove(1); }), disposable);
    }

    // Deselect only emits, so the position is reset here. This subscription comes before the
    // redraw below, which must already see 0 to take the mark off.
    AddTo(onDeselect.Subscribe([this](const Unit&) { selection = 0; }), disposable);
    AddTo(onSelect.AsUnitObservable().Merge(onDeselect).Subscribe([this](const Unit&) { UpdateSelection(); }), disposable);
}

void InGameInventoryView::Detach() {
    // Clear ends the subscriptions but leaves the composite usable for the next Attach, unlike the
    // Dispose in OnDestroy.
    disposable.Clear();
    itemViews.clear();
}

void InGameInventoryView::UpdateList(InGameInventory* inventory) {
    itemViews.clear();
    if (auto* grid = gridLayoutGroup.get()) TransformExtensions::DestroyAllChildren(grid, true);

    currentInventory = inventory->Items();
    itemCount = static_cast<std::int32_t>(currentInventory.size());

    auto* templateObject = itemTemplate.get();
    for (std::int32_t number = 1; number <= itemCount; ++number) {
        // Without a template no cells appear, yet the items and their count are already stored, so
        // CursorMove still works.
        if (!templateObject) break;
        const ItemPtr item = currentInventory[static_cast<size_t>(number - 1)];
        auto* object = Platform::Core::Instantiate(templateObject, gridLayoutGroup.get());
        auto* view = object->GetComponent<InGameInventoryItemView>();
        if (!view) {
            Platform::Core::Object::Destroy(object);
            continue;
        }
        itemViews.emplace_back(view);
        view->SetItem(item);

        // The item may outlive its cell, so its count callback reaches the cell through a Ref that
        // is tested first.
        Platform::Core::Ref<InGameInventoryItemView> viewRef(view);
        // Ends a subscription with whichever comes first: the cell's destruction in a rebuild or
        // the view's Detach.
        auto tie = [this, view](const Platform::Reactive::DisposablePtr& subscription) {
            AddTo(AddTo(subscription, view), disposable);
        };
        // Calling SetItem again with the same item recomputes the count text, whether the change
        // arose locally or came by replication.
        tie(item->OnUseCountChange().Merge(item->OnUseCountReplicated()).Subscribe([viewRef, item](std::int32_t) {
            if (auto* v = viewRef.get()) v->SetItem(item);
        }));
        tie(view->OnSelect().Where([this](const ItemPtr&) { return !OwnerBusy(); }).Subscribe([this, number](const ItemPtr& picked) {
            // The position must be stored before the id goes out, since the redraw that follows
            // reads it.
            selection = number;
            onSelect.OnNext(picked->Id());
        }));
        tie(view->OnDrop().Where([this](Platform::Math::Vector2 position) { return OutsideOwnRectangle(position); })
                .Subscribe([this, item](Platform::Math::Vector2) { onDropItem.OnNext(item->Id()); }));
        // The clone of the inactive template starts inactive, so it is switched on only once
        // filled and wired.
        object->SetActive(true);
    }
    // On the first fill Attach hasn't yet subscribed the redraw, and new cells need their marks
    // set in any case.
    UpdateSelection();
}

// Projects the panel's corners to the screen and tests the point against the box around them.
// Points on the edge count as inside: with a box from (100, 50) to (300, 200), a drop at (300,
// 120) is ignored and one at (301, 120) drops the item. With no rectangle, each drop counts as
// outside.
bool InGameInventoryView::OutsideOwnRectangle(Platform::Math::Vector2 screenPosition) const {
    auto* rect = GetComponent<Platform::UI::RectTransform>();
    if (!rect) return true;
    auto* canvas = GetComponentInParent<Platform::UI::Canvas>();
    auto* root = canvas ? canvas->rootCanvas() : nullptr;
    const Platform::UI::Camera* camera = root ? root->worldCamera() : nullptr;
    const auto corners = rect->GetWorldCorners();
    Platform::Math::Vector2 min = Platform::UI::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Platform::Math::Vector2 max = min;
    for (const auto& corner : corners) {
        const auto p = Platform::UI::RectTransformUtility::WorldToScreenPoint(camera, corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return screenPosition.x < min.x || screenPosition.x > max.x || screenPosition.y < min.y || screenPosition.y > max.y;
}

void InGameInventoryView::UpdateSelection() {
    // There may be fewer cells than items: four items without a template give no cells, so the
    // loop must stop at 0.
    const std::int32_t shown = std::min<std::int32_t>(itemCount, static_cast<std::int32_t>(itemViews.size()));
    for (std::int32_t number = 1; number <= shown; ++number)
        if (auto* view = itemViews[static_cast<size_t>(number - 1)].get()) view->Select(number == selection);
}

// Overshooting first stops at the end of the ring and wraps only from that end. With 7 items, +3
// from 5 gives 8 and stops at 7, and +1 from 7 goes to 0. Likewise -3 from 2 stops at 0, and -1
// from 0 goes to 7. With no items the result is 0, so the list is never indexed.
void InGameInventoryView::CursorMove(std::int32_t movement) {
    const std::int32_t old = selection;
    std::int32_t n = selection + movement;
    if (n < 0) n = old != 0 ? 0 : itemCount;
    else if (n > itemCount) n = old == itemCount ? 0 : itemCount;
    selection = n;
    if (n == 0) onDeselect.OnNext(Unit{});
    else onSelect.OnNext(currentInventory[static_cast<size_t>(n - 1)]->Id());
}

void InGameInventoryView::Show() {
    // The fade isn't awaited, so the buttons are lent while the panel is still appearing.
    if (auto* fade = fadeRoot.get()) fade->FadeIn().Forget();
    if (auto* inputView = InGameInputView::Instance()) inputView->Override(inGameInputButtonsView.get());
}

void InGameInventoryView::Hide() {
    if (auto* fade = fadeRoot.get()) fade->FadeOut().Forget();
    // Only its own lending is given back: closing must not push aside buttons another view
    // lent meanwhile (the spectator's, whose cursors also move this panel's selection).
    if (auto* inputView = InGameInputView::Instance(); inputView && inputView->CheckCurrentViewIsActive(inGameInputButtonsView.get()))
        inputView->ClearOverride();
}

void InGameInventoryView::Deselect() { onDeselect.OnNext(Unit{}); }

void InGameInventoryView::OnDestroy() {
    disposable.Dispose();
    UniqueBehaviour::OnDestroy();
}

}  // namespace Orvik::Battle
