/*
 * Turns a flat list of reward items into display rows in two independent steps. Expand replaces
 * bundles by their contents, and Make then merges items with the same id and works out one amount
 * for each. Neither keeps state or changes its input.
 */
#include "src/shop/battlepass/BattlePassRewardGroups.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace Orvik {

std::vector<BattlePassRewardGroups::Item> BattlePassRewardGroups::Expand(const std::vector<Item>& items) {
    std::vector<Item> expanded;
    for (const auto& item : items) {
        if (!item) continue;
        // A one-currency bundle stays whole, because Make reads its amount from the bundle's own
        // currencies. Other bundles are opened one level deep: a bundle inside a bundle is added
        // as it is, and one without contents adds nothing.
        if (item->IsBundle() && !item->IsOneCurrencyBundle()) {
            if (item->Contents())
                for (const auto& content : *item->Contents())
                    if (content) expanded.push_back(content);
            continue;
        }
        expanded.push_back(item);
    }
    return expanded;
}

std::vector<BattlePassRewardGroups::Group> BattlePassRewardGroups::Make(const std::vector<Item>& items, CurrencyRule rule) {
    std::vector<std::vector<Item>> grouped;
    std::map<std::string, std::size_t> index;
    for (const auto& item : items) {
        if (!item) continue;
        // index maps an id to its slot in grouped. The size before insertion is the new slot's
        // position, so ids A, B, A give slots 0, 1, 0 and the groups (A, A) and (B).
        auto [at, added] = index.emplace(item->ItemId(), grouped.size());
        if (added) grouped.emplace_back();
        grouped[at->second].push_back(item);
    }
    std::vector<Group> groups;
    for (const auto& members : grouped) {
        const auto& first = members.front();
        // The first member decides for the whole group, which relies on items with one id being of
        // one kind.
        const bool byCurrency = rule == CurrencyRule::AnyCurrency ? first->AnyCurrency() : first->IsOneCurrencyBundle();
        std::int64_t amount = 0;
        if (byCurrency) {
            // Only the first currency of each member is added: two members of 100 and 50 make 150,
            // where counting members would give 2.
            for (const auto& member : members)
                if (member->Currencies() && !member->Currencies()->empty()) amount += member->Currencies()->front().second;
        } else {
            amount = static_cast<std::int64_t>(members.size());
        }
        // Amounts past the icon's range show as its largest.
        amount = std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max());
        groups.emplace_back(first, static_cast<std::int32_t>(amount));
    }
    return groups;
}

}  // namespace Orvik
