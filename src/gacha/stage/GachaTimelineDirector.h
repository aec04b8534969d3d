#pragma once
#include <map>
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/gacha/stage/GachaTimelineState.h"

namespace Orvik::GachaStage {

// Plays the timeline of one step of the show at a time and lets the show wait for its end, stop
// it, or stop waiting while it goes on.
class GachaTimelineDirector : public Platform::Core::Behaviour {
public:
    // Authored; a state may have none.
    std::map<GachaTimelineState, Platform::Core::Ref<Platform::Timeline::PlayableDirector>> gachaTimelineDictionary;

    GachaTimelineDirector() = default;
    GachaTimelineDirector(const GachaTimelineDirector& other) : Behaviour(other), gachaTimelineDictionary(other.gachaTimelineDictionary) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    GachaTimelineState CurrentState() const { return currentState; }
    void CurrentState(GachaTimelineState state) { currentState = state; }

    // Ends when the state's timeline has run out or stopped playing, at once when the state has
    // none; cancelled by the next Play, CancelCurrent, Stop, this director's destruction or
    // `cancellation`.
    Platform::Async::Task<> Play(GachaTimelineState state, Platform::Async::CancellationToken cancellation = {});
    // Ends the wait and stops the current state's timeline.
    void Stop();
    // Ends the wait; the timeline plays on.
    void CancelCurrent();

protected:
    void OnDestroy() override { CancelCurrent(); }

private:
    Platform::Timeline::PlayableDirector* PlayerOf(GachaTimelineState state) const;

    std::shared_ptr<Platform::Async::CancellationTokenSource> cancellationTokenSource;
    GachaTimelineState currentState = GachaTimelineState::TapStart;
};

}  // namespace Orvik::GachaStage
