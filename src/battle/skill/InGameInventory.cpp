/*
 * Keeps a character's items in one ordered list without repeated ids and publishes the count after
 * a change of membership. Replace reconciles that list with one from a peer, suspending whenever
 * the factory has to make an item.
 */
#include "src/battle/skill/InGameInventory.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"

namespace Orvik::Battle {

InGameInventory::InGameInventory() = default;
InGameInventory::~InGameInventory() = default;

void InGameInventory::Add(ItemPtr item) {
    // A refused item causes no count notice.
    if (!item || Find(item->Id())) return;
    items_.push_back(std::move(item));
    onCountChanged_.OnNext(Count());
}

bool InGameInventory::Remove(const std::string& id) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const ItemPtr& item) { return item->Id() == id; });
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

Platform::Async::Task<> InGameInventory::Replace(std::vector<Entry> src) {
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < src.size(); ++i)
        if (!index.emplace(src[i].itemId.ToString(), i).second)
            throw std::invalid_argument("InGameInventory: " + src[i].itemId.ToString() + " is listed twice");

    // Ids are collected first because Remove erases from items_, which would invalidate this
    // loop's iterators.
    std::vector<std::string> gone;
    for (const auto& item : items_)
        if (!index.contains(item->Id())) gone.push_back(item->Id());
    for (const auto& id : gone) Remove(id);

    // The weak copy lives in the coroutine's frame, so it can be tested after a suspension without
    // touching this.
    const std::weak_ptr<bool> alive = alive_;
    for (const auto& entry : src) {
        // Held items keep their place: holding A, B and receiving C, B, A ends as A, B, C.
        if (auto held = Find(entry.itemId.ToString())) {
            if (auto weapon = std::dynamic_pointer_cast<InGameWeaponItem>(held))
                weapon->SetBulletCount(entry.useCount);
            else if (auto kit = std::dynamic_pointer_cast<InGameMedicalKitItem>(held))
                kit->SetUseCount(entry.useCount);
            continue;
        }
        auto item = co_await itemFactory.Create(entry.itemId, entry.masterId, entry.useCount, entry.maxUseCount);
        if (alive.expired()) co_return;
        // Add looks the id up again, so an item of the same id that arrived during the load stays
        // and this one is dropped.
        Add(std::move(item));
    }
}

}  // namespace Orvik::Battle
