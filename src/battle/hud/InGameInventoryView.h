/*
 * Keeps which inventory and owner the panel stands for, whether it is shown, and which item is
 * selected, and passes the player's actions on as streams. It changes no inventory itself: acting
 * on a selection or a drop is left to the subscribers.
 */
#pragma once
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class InGameInventory;

// The battle's inventory panel: shows the local character's items and reports the player's
// selection, deselection and drops of them.
class InGameInventoryView : public UniqueBehaviour<InGameInventoryView> {
public:
    using Unit = Platform::Reactive::Unit;
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;

    // Replaces both pointers together; the selection and the shown state stay.
    void Attach(InGameInventory* inventory, CharacterBehaviour* owner);
    InGameInventory* AttachedInventory() const { return inventory_; }
    CharacterBehaviour* AttachedOwner() const { return owner_; }

    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool Shown() const { return shown_; }

    // The player's side.
    void Select(const std::string& itemId);
    void Deselect();
    // Only reports the wish; the dropped item stays selected until Deselect or another Select.
    void Drop(const std::string& itemId) { onDrop_.OnNext(itemId); }
    const std::string& SelectedItemId() const { return selected_; }

    Observable<std::string> OnSelect() const { return onSelect_; }
    Observable<Unit> OnDeselect() const { return onDeselect_; }
    Observable<std::string> OnDrop() const { return onDrop_; }

private:
    // Neither pointer is owned or tracked, so both must outlive their use here or be replaced
    // through Attach.
    InGameInventory* inventory_ = nullptr;
    CharacterBehaviour* owner_ = nullptr;
    bool shown_ = false;
    // Empty while nothing is selected.
    std::string selected_;
    Platform::Reactive::Subject<std::string> onSelect_;
    Platform::Reactive::Subject<Unit> onDeselect_;
    Platform::Reactive::Subject<std::string> onDrop_;
};

}  // namespace Orvik::Battle
