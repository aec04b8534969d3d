#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/data/Guid.h"

namespace Orvik::Battle {

class IInGameItem;

// A character's battle items, in the order they came in.
class InGameInventory {
public:
    using ItemPtr = std::shared_ptr<IInGameItem>;

    // One item as another peer lists it.
    struct Entry {
        Guid itemId;
        Guid masterId;
        std::int32_t useCount = 0;
        std::int32_t maxUseCount = 0;
    };

    static constexpr std::int32_t MaxItemCount = 6;

    InGameInventory();
    ~InGameInventory();
    InGameInventory(const InGameInventory&) = delete;
    InGameInventory& operator=(const InGameInventory&) = delete;

    // Holds MaxItemCount items or more. Add does not check it: the host's pick does.
    bool FullFilled() const { return Count() >= MaxItemCount; }
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    const std::vector<ItemPtr>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Appends; an item already held (by id) is not added twice.
    void Add(ItemPtr item);
    // Removes the item of that id; false when none is held.
    bool Remove(const std::string& id);

    // The first item of that id, or none.
    ItemPtr Find(const std::string& itemId) const;
    // The first item for which the predicate holds, or none.
    ItemPtr Find(const std::function<bool(const IInGameItem&)>& predicate) const;

    // Brings the items in line with `src`: items it does not list go, listed ones take its use count
    // (their maximum stays), missing ones are made and added in its order. Two entries with one id
    // fail with std::invalid_argument before anything changes. Ends early when the inventory goes.
    Platform::Async::Task<> Replace(std::vector<Entry> src);

    // The item count after each add or remove (nothing on subscription).
    Platform::Reactive::Observable<std::int32_t> OnCountChanged() const { return onCountChanged_; }

private:
    std::vector<ItemPtr> items_;
    InGameItemFactory itemFactory;
    Platform::Reactive::Subject<std::int32_t> onCountChanged_;
    // Gone with the inventory, so that a Replace still loading stops.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvik::Battle
