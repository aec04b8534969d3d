#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/data/PlayerGrowth.h"
#include "src/repositories/ILevelResolver.h"

namespace Orvik::Battle {

// One level row of the summary: the level before and after, both gauges and the experience within
// the reached level.
class SummaryLevelGrowthView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> levelUpRoot;
    Platform::Core::Ref<Platform::UI::Text> fromLevelText;
    Platform::Core::Ref<Platform::UI::Text> toLevelText;
    Platform::Core::Ref<Platform::UI::Image> fromGaugeImage;
    Platform::Core::Ref<Platform::UI::Image> toGaugeImage;
    Platform::Core::Ref<Platform::UI::Text> currentExpText;
    Platform::Core::Ref<Platform::UI::Text> nextExpText;

    SummaryLevelGrowthView() = default;
    SummaryLevelGrowthView(const SummaryLevelGrowthView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetExpChange(const SharedModels::IntChange& expChange, const ILevelResolver& levelResolver);
    // Progress within the level of exp; 1 at the top level, whose span is empty.
    static float GetFillAmount(int exp, const ILevelResolver& levelResolver);
};

}  // namespace Orvik::Battle
