#pragma once
#include <map>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/battle/hud/cinematics/ITimelineEventReceiver.h"
#include "src/gacha/stage/GachaStageItemLevel.h"

namespace Orvik::GachaStage {

// One capsule of the row: hidden until the show pops it (only when it takes part in this draw),
// hidden again when it is opened.
class GachaStageItemCapsuleView : public Platform::Core::Behaviour, public Timeline::ITimelineEventReceiver {
public:
    // Authored.
    Platform::Core::Ref<Platform::Animation::Animator> animator;
    std::map<GachaStageItemLevel, std::string> popAnimationNames;

    GachaStageItemLevel ItemLevel = GachaStageItemLevel::R;
    bool IsActive = false;

    GachaStageItemCapsuleView() = default;
    GachaStageItemCapsuleView(const GachaStageItemCapsuleView& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override { animator = map.Map(animator.get()); }

    void Configure(GachaStageItemLevel itemLevel, bool isActive);
    void Pop();
    void Open();
    void OnTimelineEvent(Timeline::ITimelineEvent* timelineEvent, Timeline::TimelineEventTiming timing) override;
};

}  // namespace Orvik::GachaStage
