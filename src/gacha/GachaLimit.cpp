/*
 * Turns a draw count and a list of thresholds into a counter, a gauge and a series of marks.
 * SetData sorts the thresholds, gives the highest to the authored topLimitObject and clones a mark
 * and a separator for each lower one. The clones are recorded in instantiateObjectList, to which
 * SetData only appends, so Clear has to run before new data replaces old.
 */
#include "src/gacha/GachaLimit.h"

#include <algorithm>
#include <string>

#include "src/data/Enum.h"

namespace Orvik {

using Platform::Core::GameObject;
using MasterData::Rarity;

namespace {

// Shows at most two rarities, the first two names that resolve; an unknown name does not use up a
// place. With none, the mark's rarity is left untouched.
void Mark(LimitObject& mark, const GachaLimitData& limit) {
    mark.SetLimit(limit.Count);
    std::vector<Rarity> rarities;
    for (std::size_t i = 0; i < limit.GuaranteesType.size() && rarities.size() < 2; ++i)
        if (auto rarity = EnumFromName<Rarity>(limit.GuaranteesType[i])) rarities.push_back(*rarity);
    if (rarities.size() == 1) mark.SetRarity(rarities[0]);
    if (rarities.size() == 2) mark.SetRarity(rarities[0], rarities[1]);
}

}  // namespace

// instantiateObjectList stays out of the copy: sharing it would let one object's Clear destroy the
// other's marks.
GachaLimit::GachaLimit(const GachaLimit& other)
    : Behaviour(other),
      topLimitObject(other.topLimitObject),
      limitObjectTemplate(other.limitObjectTemplate),
      limitObjectParent(other.limitObjectParent),
      slashObjectTemplate(other.slashObjectTemplate),
      determineObjectTemplate(other.determineObjectTemplate),
      nowCountText(other.nowCountText),
      gaugeImage(other.gaugeImage),
      currencyIcon(other.currencyIcon) {}

void GachaLimit::RemapReferences(const Platform::Core::CloneMap& map) {
    topLimitObject = map.Map(topLimitObject.get());
    limitObjectTemplate = map.Map(limitObjectTemplate.get());
    limitObjectParent = map.Map(limitObjectParent.get());
    slashObjectTemplate = map.Map(slashObjectTemplate.get());
    determineObjectTemplate = map.Map(determineObjectTemplate.get());
    nowCountText = map.Map(nowCountText.get());
    gaugeImage = map.Map(gaugeImage.get());
    currencyIcon = map.Map(currencyIcon.get());
}

void GachaLimit::Awake() {
    if (auto* t = limitObjectTemplate.get()) t->gameObject()->SetActive(false);
    for (auto* go : {slashObjectTemplate.get(), determineObjectTemplate.get()})
        if (go) go->SetActive(false);
}

void GachaLimit::Clear() {
    for (auto& go : instantiateObjectList)
        if (auto* g = go.get()) Platform::Core::Object::Destroy(g);
    instantiateObjectList.clear();
}

void GachaLimit::SetData(const std::optional<SharedModels::UserLottery>& userLottery, const std::vector<GachaLimitData>& limits) {
    const std::int64_t drawn = userLottery ? userLottery->DrawnCount : 0;
    auto sorted = limits;
    // Thresholds with equal counts keep their given order, so the last of the highest ones becomes
    // the top.
    std::stable_sort(sorted.begin(), sorted.end(), [](const GachaLimitData& a, const GachaLimitData& b) { return a.Count < b.Count; });
    const std::int32_t top = sorted.empty() ? 0 : sorted.back().Count;
    // A top count of zero or below has no progress to show.
    const std::int64_t now = top > 0 ? ((drawn % top) + top) % top : 0;
    if (auto* text = nowCountText.get()) text->SetText(std::to_string(now));
    if (auto* icon = currencyIcon.get()) icon->SetCurrency(CurrencyCode).Forget();
    if (top <= 0) {
        if (auto* gauge = gaugeImage.get()) gauge->SetFillAmount(0.0f);
        return;
    }
    if (auto* mark = topLimitObject.get()) Mark(*mark, sorted.back());
    auto* parent = limitObjectParent.get();
    // top > 0 implies at least one threshold, so this cannot wrap below zero.
    const std::size_t lower = sorted.size() - 1;
    for (std::size_t i = 0; i < lower; ++i) {
        if (auto* original = limitObjectTemplate.get()) {
            auto* go = Platform::Core::Instantiate(original->gameObject(), parent);
            go->SetActive(true);
            if (auto* mark = go->GetComponent<LimitObject>()) Mark(*mark, sorted[i]);
            instantiateObjectList.emplace_back(go);
        }
        // Three thresholds give mark, slash, mark, determine object: the slash separates lower
        // marks, the other closes the series. A single threshold adds nothing here.
        auto* separator = i + 1 < lower ? slashObjectTemplate.get() : determineObjectTemplate.get();
        if (separator) {
            auto* go = Platform::Core::Instantiate(separator, parent);
            go->SetActive(true);
            instantiateObjectList.emplace_back(go);
        }
    }
    if (auto* gauge = gaugeImage.get()) gauge->SetFillAmount(static_cast<float>(now) / static_cast<float>(top));
}

}  // namespace Orvik
