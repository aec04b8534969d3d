#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "src/models/CatalogItemModel.h"

namespace Orvik {

// Reward rows as the two battle pass dialogs list them: bundles of items opened into their items,
// then one entry per item id (in the order each id first comes) with its amount.
class BattlePassRewardGroups {
public:
    using Item = std::shared_ptr<const CatalogItemModel>;
    using Group = std::pair<Item, std::int32_t>;

    // Which first items count their currencies instead of themselves.
    enum class CurrencyRule { OneCurrencyBundle, AnyCurrency };

    // Null items (ones that could not be built) are left out.
    static std::vector<Item> Expand(const std::vector<Item>& items);
    static std::vector<Group> Make(const std::vector<Item>& items, CurrencyRule rule);
};

}  // namespace Orvik
