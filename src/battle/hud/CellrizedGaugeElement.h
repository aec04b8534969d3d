#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Orvik::Battle {

// One cell of a segmented gauge: two masks over the cell whose widths show the current value and
// the trailing bar behind it.
class CellrizedGaugeElement : public Platform::Core::Behaviour {
public:
    // Authored; each may be missing.
    Platform::Core::Ref<Platform::UI::RectTransform> currentMaskTransform;
    Platform::Core::Ref<Platform::UI::RectTransform> progressMaskTransform;

    CellrizedGaugeElement() = default;
    CellrizedGaugeElement(const CellrizedGaugeElement& other)
        : Behaviour(other), currentMaskTransform(other.currentMaskTransform), progressMaskTransform(other.progressMaskTransform) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    std::int32_t Index() const { return index; }
    void SetIndex(std::int32_t value) { index = value; }
    // The mask takes the cell's height and the share of its width.
    void SetCurrent(float ratio);
    void SetProgress(float ratio);
    // The current mask at the ratio, and the trailing bar at the same size.
    void SetCurrentAndProgress(float ratio);

private:
    void SetMask(Platform::UI::RectTransform* mask, float ratio) const;

    std::int32_t index = 0;
};

}  // namespace Orvik::Battle
