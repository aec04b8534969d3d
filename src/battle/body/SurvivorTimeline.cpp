/*
 * Plays the survivor's four timelines, each through the same helper, and returns a task that ends
 * with the playback. The body awaits these tasks and passes its cancellation token along.
 */
#include "src/battle/body/SurvivorTimeline.h"
#include "src/battle/hud/effecthelpers/TimelineHelper.h"

namespace Orvik::Battle {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// After cloning, swaps each reference for its counterpart in the map, so a copy doesn't play the
// source's timelines or animators.
void SurvivorTimeline::RemapReferences(const Platform::Core::CloneMap& map) {
    rootAnimator = map.Map(rootAnimator.get());
    modelAnimator = map.Map(modelAnimator.get());
    mimicPossessionTimeline = map.Map(mimicPossessionTimeline.get());
    releasePossessionTimeline = map.Map(releasePossessionTimeline.get());
    offensiveTimeline = map.Map(offensiveTimeline.get());
    activeSkillTimeline = map.Map(activeSkillTimeline.get());
}

// Not a coroutine itself: it returns the helper's task directly, and the reference is read when
// the call is made.
Task<> SurvivorTimeline::PlayMimicPossession(CancellationToken cancellation) {
    return TimelineHelper::PlayAndWaitForCompletion(mimicPossessionTimeline.get(), cancellation);
}

Task<> SurvivorTimeline::PlayReleasePossession(CancellationToken cancellation) {
    return TimelineHelper::PlayAndWaitForCompletion(releasePossessionTimeline.get(), cancellation);
}

Task<> SurvivorTimeline::PlayOffensive(CancellationToken cancellation) {
    return TimelineHelper::PlayAndWaitForCompletion(offensiveTimeline.get(), cancellation);
}

Task<> SurvivorTimeline::PlayActiveSkill(CancellationToken cancellation) {
    return TimelineHelper::PlayAndWaitForCompletion(activeSkillTimeline.get(), cancellation);
}

}  // namespace Orvik::Battle
