/*
 * Groups a survivor model's two animators with the playable directors of its timelines. The
 * directors stay reachable through plain accessors, while the four play methods wrap them in
 * awaitable tasks that share no token. RemapReferences belongs to cloning and has to run before a
 * copy is used.
 */
#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"


namespace Orvik::Battle {

// The survivor model's four timeline animations. Each play restarts its director and completes
// when it reaches its end; cancellation stops it.
class SurvivorTimeline : public Platform::Core::Behaviour {
public:
    SurvivorTimeline() = default;
    // Copies the references as they stand, so a fresh copy still names the source model's
    // animators and directors until they are remapped.
    SurvivorTimeline(const SurvivorTimeline& other) = default;

    Platform::Core::Ref<Platform::Animation::Animator> rootAnimator;
    Platform::Core::Ref<Platform::Animation::Animator> modelAnimator;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> mimicPossessionTimeline;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> releasePossessionTimeline;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> offensiveTimeline;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> activeSkillTimeline;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Borrowed pointers: the accessors hand over no ownership, and an unset reference has to be
    // expected.
    Platform::Animation::Animator* RootAnimator() const { return rootAnimator.get(); }
    Platform::Animation::Animator* ModelAnimator() const { return modelAnimator.get(); }
    Platform::Timeline::PlayableDirector* MimicPossessionTimeline() const { return mimicPossessionTimeline.get(); }
    Platform::Timeline::PlayableDirector* ReleasePossessionTimeline() const { return releasePossessionTimeline.get(); }
    Platform::Timeline::PlayableDirector* OffensiveTimeline() const { return offensiveTimeline.get(); }
    Platform::Timeline::PlayableDirector* ActiveSkillTimeline() const { return activeSkillTimeline.get(); }

    // The token is taken by value, so a running task keeps its own copy after the caller's
    // variable is gone.
    Platform::Async::Task<> PlayMimicPossession(Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<> PlayReleasePossession(Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<> PlayOffensive(Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<> PlayActiveSkill(Platform::Async::CancellationToken cancellation);
};

}  // namespace Orvik::Battle
