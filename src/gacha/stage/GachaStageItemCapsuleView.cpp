/*
 * Shows and hides one capsule as timeline events start. Configure stores the level and whether the
 * capsule takes part, and has to run before the pop event, since Pop reads both.
 */
#include "src/gacha/stage/GachaStageItemCapsuleView.h"

#include "platform/core/GameObject.h"
#include "src/gacha/stage/OpenItemCapsuleTimelineEvent.h"
#include "src/gacha/stage/PopItemCapsuleTimelineEvent.h"

namespace Orvik::GachaStage {

void GachaStageItemCapsuleView::Configure(GachaStageItemLevel itemLevel, bool isActive) {
    // Even a capsule that takes part stays hidden until Pop.
    gameObject()->SetActive(false);
    ItemLevel = itemLevel;
    IsActive = isActive;
}

void GachaStageItemCapsuleView::Pop() {
    if (!IsActive) return;
    gameObject()->SetActive(true);
    auto it = popAnimationNames.find(ItemLevel);
    // A level without a pop names no state: nothing known plays.
    if (!animator || it == popAnimationNames.end() || !animator->runtimeAnimatorController || animator->layerCount() == 0) return;
    // The capsule is already visible here, so a missing state costs only the animation. Time 0
    // restarts the state if the capsule is popped again.
    if (animator->HasState(0, Platform::Animation::Animator::StringToHash(it->second))) animator->Play(it->second, 0, 0.0f);
}

void GachaStageItemCapsuleView::Open() { gameObject()->SetActive(false); }

void GachaStageItemCapsuleView::OnTimelineEvent(Timeline::ITimelineEvent* timelineEvent, Timeline::TimelineEventTiming timing) {
    if (timing != Timeline::TimelineEventTiming::Start) return;
    if (dynamic_cast<PopItemCapsuleTimelineEvent*>(timelineEvent)) Pop();
    else if (dynamic_cast<OpenItemCapsuleTimelineEvent*>(timelineEvent)) Open();
}

}  // namespace Orvik::GachaStage
