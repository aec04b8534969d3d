#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"

namespace Orvik::Battle {

class IInGameItem;

// A character's battle items, in the order they came in.
class InGameInventory {
public:
    using ItemPtr = std::shared_ptr<IInGameItem>;

    // Holds more than five items.
    bool FullFilled() const { return items_.size() > 5; }
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    const std::vector<ItemPtr>& Items() const { return items_; }

    // An item already held (by id) is not added twice.
    void Add(ItemPtr item);
    // Removes the item of that id; false when none is held.
    bool Remove(const std::string& itemId);

    // The first item of that id, or none.
    ItemPtr Find(const std::string& itemId) const;
    // The first item for which the predicate holds, or none.
    ItemPtr Find(const std::function<bool(const IInGameItem&)>& predicate) const;

    // The item count after each change.
    Platform::Reactive::Observable<std::int32_t> OnCountChanged() const { return onCountChanged_; }

private:
    std::vector<ItemPtr> items_;
    Platform::Reactive::Subject<std::int32_t> onCountChanged_;
};

}  // namespace Orvik::Battle
