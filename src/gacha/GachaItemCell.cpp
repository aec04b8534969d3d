/*
 * Builds the block's rows by cloning one of two row templates under itemRootParent. Awake hides
 * the templates, so AddRow switches each clone on; both Add methods go through it and skip their
 * row when it returns null.
 */
#include "src/gacha/GachaItemCell.h"

#include "platform/core/GameObject.h"

namespace Orvik {

// Rewrites the four authored references through the clone map. The rows list is neither remapped
// here nor taken over by the copy constructor, so a copy starts with an empty one.
void GachaItemCell::RemapReferences(const Platform::Core::CloneMap& map) {
    itemRateCellWithRarityTemplate = map.Map(itemRateCellWithRarityTemplate.get());
    itemRateCellTemplate = map.Map(itemRateCellTemplate.get());
    itemRootParent = map.Map(itemRootParent.get());
    titleNameText = map.Map(titleNameText.get());
}

void GachaItemCell::Awake() {
    for (auto* t : {itemRateCellWithRarityTemplate.get(), itemRateCellTemplate.get()})
        if (t) t->gameObject()->SetActive(false);
}

void GachaItemCell::SetTitleName(const std::string& name) {
    if (auto* t = titleNameText.get()) t->SetText(name + TitleSuffix);
}

ItemRateCell* GachaItemCell::AddRow(ItemRateCell* original) {
    if (!original) return nullptr;
    auto* row = Platform::Core::Instantiate(original, itemRootParent.get());
    row->gameObject()->SetActive(true);
    rows.emplace_back(row);
    return row;
}

void GachaItemCell::AddItemRateCellWithRarity(const std::string& displayName, const std::string& rate, MasterData::Rarity rarity) {
    if (auto* row = AddRow(itemRateCellWithRarityTemplate.get())) {
        row->SetData(displayName, rate);
        row->SetRarity(rarity);
    }
}

void GachaItemCell::AddItemRateCell(const std::string& displayName, const std::string& rate) {
    if (auto* row = AddRow(itemRateCellTemplate.get())) row->SetData(displayName, rate);
}

std::vector<ItemRateCell*> GachaItemCell::Rows() const {
    std::vector<ItemRateCell*> out;
    // References that no longer resolve are skipped, so the result can be shorter than rows.
    for (const auto& r : rows)
        if (auto* row = r.get()) out.push_back(row);
    return out;
}

}  // namespace Orvik
