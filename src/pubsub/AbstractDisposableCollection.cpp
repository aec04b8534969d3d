/*
 * Keeps items in insertion order and tolerates re-entry: items_ or disposed_ is updated before an
 * item's Dispose runs, since that call may come back into the collection.
 */
#include "src/pubsub/AbstractDisposableCollection.h"

#include <algorithm>
#include <stdexcept>

namespace Orvik::AzureWebPubSub {

AbstractDisposableCollection::~AbstractDisposableCollection() {
    // Subclasses are gone by now; only what this level holds is ended.
    if (!disposed_) AbstractDisposableCollection::Dispose(true);
}

void AbstractDisposableCollection::Add(Item item) {
    if (!item) return;
    if (disposed_) {
        item->Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

void AbstractDisposableCollection::Clear() {
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) item->Dispose();
}

bool AbstractDisposableCollection::Contains(const Item& item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
}

void AbstractDisposableCollection::CopyTo(std::vector<Item>& array, std::size_t arrayIndex) const {
    // Tested in two steps because the unsigned subtraction would wrap for an index past the end.
    // With an array of 5 and index 3, two items fit and three throw.
    if (arrayIndex > array.size() || array.size() - arrayIndex < items_.size()) {
        throw std::out_of_range("arrayIndex");
    }
    std::copy(items_.begin(), items_.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
}

bool AbstractDisposableCollection::Remove(const Item& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    // Moved out first, as item may refer to the very slot being erased; of duplicates only the
    // first goes.
    auto removed = std::move(*it);
    items_.erase(it);
    removed->Dispose();
    return true;
}

void AbstractDisposableCollection::Dispose(bool) {
    if (disposed_) return;
    disposed_ = true;
    Clear();
}

}  // namespace Orvik::AzureWebPubSub
