/*
 * Fills one growth row of the summary from an experience change, asking the level resolver for
 * levels and their starting experience. SetExpChange turns both ends of the change into levels,
 * then writes texts and gauges, with GetFillAmount giving the fills. The experience texts count
 * from the start of the level reached, not from zero.
 */
#include "src/battle/hud/result/views/SummaryLevelGrowthView.h"

#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"

namespace Orvik::Battle {

SummaryLevelGrowthView::SummaryLevelGrowthView(const SummaryLevelGrowthView& other)
    : Behaviour(other),
      levelUpRoot(other.levelUpRoot),
      fromLevelText(other.fromLevelText),
      toLevelText(other.toLevelText),
      fromGaugeImage(other.fromGaugeImage),
      toGaugeImage(other.toGaugeImage),
      currentExpText(other.currentExpText),
      nextExpText(other.nextExpText) {}

void SummaryLevelGrowthView::RemapReferences(const Platform::Core::CloneMap& map) {
    levelUpRoot = map.Map(levelUpRoot.get());
    fromLevelText = map.Map(fromLevelText.get());
    toLevelText = map.Map(toLevelText.get());
    fromGaugeImage = map.Map(fromGaugeImage.get());
    toGaugeImage = map.Map(toGaugeImage.get());
    currentExpText = map.Map(currentExpText.get());
    nextExpText = map.Map(nextExpText.get());
}

void SummaryLevelGrowthView::SetExpChange(const SharedModels::IntChange& expChange, const ILevelResolver& levelResolver) {
    const int from = levelResolver.LevelFromExp(expChange.From);
    const int to = levelResolver.LevelFromExp(expChange.To);
    // A change from level 1 to 3 shows the root and writes "3". Without a rise the root is hidden,
    // and toLevelText keeps its old text.
    if (from < to) {
        if (auto* root = levelUpRoot.get()) root->SetActive(true);
        if (auto* text = toLevelText.get()) text->SetText(std::to_string(to));
    } else {
        if (auto* root = levelUpRoot.get()) root->SetActive(false);
        if (auto* gauge = fromGaugeImage.get()) gauge->SetFillAmount(GetFillAmount(expChange.From, levelResolver));
    }
    if (auto* gauge = toGaugeImage.get()) gauge->SetFillAmount(GetFillAmount(expChange.To, levelResolver));
    if (auto* text = fromLevelText.get()) text->SetText(std::to_string(from));
    // Wide arithmetic: the backend's numbers are not trusted to stay far from the int limits.
    const std::int64_t base = levelResolver.BaseExpFromLevel(to);
    // If the reached level starts at 100 and the next at 250, a To of 160 writes "60" and "150",
    // and toGaugeImage is filled to 60 / 150 = 0.4.
    if (auto* text = currentExpText.get()) text->SetText(std::to_string(expChange.To - base));
    if (auto* text = nextExpText.get()) text->SetText(std::to_string(levelResolver.BaseExpFromLevel(to + 1) - base));
}

float SummaryLevelGrowthView::GetFillAmount(int exp, const ILevelResolver& levelResolver) {
    const int level = levelResolver.LevelFromExp(exp);
    const std::int64_t base = levelResolver.BaseExpFromLevel(level);
    const std::int64_t span = levelResolver.BaseExpFromLevel(level + 1) - base;
    // This also keeps the division below from dividing by zero.
    if (span < 1) return 1.0f;
    return static_cast<float>(exp - base) / static_cast<float>(span);
}

}  // namespace Orvik::Battle
