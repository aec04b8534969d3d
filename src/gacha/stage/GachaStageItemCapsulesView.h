#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/gacha/stage/GachaStageItemCapsuleView.h"
#include "src/gacha/stage/GachaStageItemLevel.h"

namespace Orvik::GachaStage {

// The row of capsules: one per drawn item in screen order, the rest left out of the draw.
class GachaStageItemCapsulesView : public Platform::Core::Behaviour {
public:
    // Authored; their screen order is their order among their siblings.
    std::vector<Platform::Core::Ref<GachaStageItemCapsuleView>> views;

    GachaStageItemCapsulesView() = default;
    GachaStageItemCapsulesView(const GachaStageItemCapsulesView& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Levels beyond the capsules are not shown.
    void Configure(const std::vector<GachaStageItemLevel>& levels);
    // In sibling order.
    std::vector<GachaStageItemCapsuleView*> OrderedViews() const;
};

}  // namespace Orvik::GachaStage
