#include "src/battle/skill/InGameInventory.h"

#include <algorithm>
#include <utility>

#include "src/battle/skill/IInGameItem.h"

namespace Orvik::Battle {

void InGameInventory::Add(ItemPtr item) {
    if (!item || Find(item->Id())) return;
    items_.push_back(std::move(item));
    onCountChanged_.OnNext(Count());
}

bool InGameInventory::Remove(const std::string& itemId) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const ItemPtr& item) { return item->Id() == itemId; });
    if (it == items_.end()) return false;
    items_.erase(it);
    onCountChanged_.OnNext(Count());
    return true;
}

InGameInventory::ItemPtr InGameInventory::Find(const std::string& itemId) const {
    return Find([&](const IInGameItem& item) { return item.Id() == itemId; });
}

InGameInventory::ItemPtr InGameInventory::Find(const std::function<bool(const IInGameItem&)>& predicate) const {
    for (const auto& item : items_)
        if (predicate(*item)) return item;
    return nullptr;
}

}  // namespace Orvik::Battle
