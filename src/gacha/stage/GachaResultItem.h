#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "src/gacha/stage/GachaStageItemModel.h"

namespace Orvik {
namespace Icon {
class RewardIcon;
}  // namespace Icon
namespace Characters {
class SkillIcon;
}  // namespace Characters
}  // namespace Orvik

namespace Orvik {

// One drawn item of the result dialog: its icon in the frame of its kind, the new mark, the added
// skill and the crystals it turned into.
class GachaResultItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Icon::RewardIcon> rewardIcon;
    Platform::Core::Ref<Characters::SkillIcon> skillIcon;
    Platform::Core::Ref<Icon::RewardIcon> reduceStoneIcon;
    Platform::Core::Ref<Platform::Core::GameObject> newImage;
    Platform::Core::Ref<Platform::Core::GameObject> characterIconPlaceholder;
    Platform::Core::Ref<Platform::Core::GameObject> avatarIconPlaceholder;
    Platform::Core::Ref<Platform::Core::GameObject> reduceStonePlaceholder;
    Platform::Core::Ref<Platform::Tween::TweenAnimation> reduceStoneAnimation;

    GachaResultItem() = default;
    GachaResultItem(const GachaResultItem& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The icon loads start and are not awaited: a failed one fails alone.
    void SetItemData(const GachaStage::GachaStageItemModel& itemModel);
    void SetNewImage();
    void SetEffect() {}
};

}  // namespace Orvik
