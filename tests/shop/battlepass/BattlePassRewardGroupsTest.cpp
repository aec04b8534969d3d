/*
 * Checks how reward rows become the grouped list a dialog shows: Expand opens bundles into their
 * contents, then Make merges equal items and adds up their amounts. Small builders create the
 * catalog models in memory, and Listed runs both steps and reduces the result to ids and amounts,
 * so each case compares against a plain list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/shop/battlepass/BattlePassRewardGroups.h"

namespace Orvik {
namespace {

using Item = BattlePassRewardGroups::Item;
using Rule = BattlePassRewardGroups::CurrencyRule;

Item Plain(const std::string& id) {
    Platform::Backend::CatalogItem item;
    item.ItemId = id;
    item.ItemClass = "Portable";
    return std::make_shared<CatalogItemModel>(item, nullptr);
}

// A bundle with currency but no items. Its amount is what grouping adds up, so two of 100 list as
// 200, not as a count of 2.
Item Coins(const std::string& id, std::uint32_t amount) {
    Platform::Backend::CatalogItem item;
    item.ItemId = id;
    item.ItemClass = "Bundle";
    item.Bundle = Platform::Backend::CatalogItemBundleInfo{std::nullopt, std::nullopt, Platform::Backend::CurrencyAmounts{{"GD", amount}}};
    return std::make_shared<CatalogItemModel>(item, nullptr);
}

Item Bundle(const std::string& id, std::vector<Item> contents) {
    Platform::Backend::CatalogItem item;
    item.ItemId = id;
    item.ItemClass = "Bundle";
    std::vector<std::string> ids;
    // The ids are copied out before contents is moved into the model below; after the move the
    // vector could no longer be relied on.
    for (const auto& c : contents) ids.push_back(c->ItemId());
    item.Bundle = Platform::Backend::CatalogItemBundleInfo{ids, std::nullopt, std::nullopt};
    return std::make_shared<CatalogItemModel>(item, nullptr, std::move(contents));
}

std::vector<std::pair<std::string, int>> Listed(const std::vector<Item>& rows, Rule rule) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [item, amount] : BattlePassRewardGroups::Make(BattlePassRewardGroups::Expand(rows), rule))
        out.emplace_back(item->ItemId(), amount);
    return out;
}

// What both battle pass dialogs list of their reward rows.
TEST(BattlePassRewardGroupsTest, BundlesOpenAndEqualItemsGroupWithTheirAmounts) {
    struct Case {
        const char* name;
        std::vector<Item> rows;
        std::vector<std::pair<std::string, int>> listed;
    };
    // In the mixed case the rows expand to bell, charm, bell, charm. Bell was seen first, so it
    // leads with 2 and charm follows with 2, wherever the later copies came from.
    const std::vector<Case> cases = {
        {"three rows of one item", {Plain("charm"), Plain("charm"), Plain("charm")}, {{"charm", 3}}},
        {"two one-currency bundles of 100", {Coins("gold100", 100), Coins("gold100", 100)}, {{"gold100", 200}}},
        {"a bundle of two items shows the two", {Bundle("pack", {Plain("charm"), Plain("bell")})}, {{"charm", 1}, {"bell", 1}}},
        {"groups keep the order of their first item",
         {Plain("bell"), Bundle("pack", {Plain("charm"), Plain("bell")}), Plain("charm")},
         {{"bell", 2}, {"charm", 2}}},
        {"no rows", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No row here holds more than one currency, so both rules have to give the same list.
        EXPECT_EQ(Listed(c.rows, Rule::OneCurrencyBundle), c.listed);
        EXPECT_EQ(Listed(c.rows, Rule::AnyCurrency), c.listed);
    }
}

}  // namespace
}  // namespace Orvik
