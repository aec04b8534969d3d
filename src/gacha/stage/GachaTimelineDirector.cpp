/*
 * Plays one timeline at a time from a table keyed by state and lets a coroutine await its end.
 * Play ends the previous wait and timeline, records the new state and makes a fresh cancellation
 * source, which CancelCurrent later takes and cancels.
 */
#include "src/gacha/stage/GachaTimelineDirector.h"

#include <vector>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"

namespace Orvik::GachaStage {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Timeline::PlayableDirector;

void GachaTimelineDirector::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& [state, player] : gachaTimelineDictionary) player = map.Map(player.get());
}

PlayableDirector* GachaTimelineDirector::PlayerOf(GachaTimelineState state) const {
    auto it = gachaTimelineDictionary.find(state);
    return it == gachaTimelineDictionary.end() ? nullptr : it->second.get();
}

Task<> GachaTimelineDirector::Play(GachaTimelineState state, CancellationToken cancellation) {
    auto* player = PlayerOf(state);
    // Returning before Stop means that a state without a timeline leaves the previous timeline,
    // its wait and the recorded state untouched.
    if (!player) co_return;
    // Must precede the change of currentState, because Stop finds the timeline to halt through it.
    Stop();
    player->Play();
    currentState = state;
    auto source = std::make_shared<CancellationTokenSource>();
    cancellationTokenSource = source;
    std::vector<CancellationToken> tokens{source->Token(), Platform::Async::GetCancellationTokenOnDestroy(this)};
    if (cancellation.CanBeCanceled()) tokens.push_back(cancellation);
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(tokens);
    Ref<PlayableDirector> watched(player);
    auto ended = Platform::Async::WaitUntil(
        [watched] {
            auto* live = watched.get();
            // A destroyed player also ends the wait, and the time check ends it for a timeline
            // that reaches its duration while still reported as playing.
            return !live || live->state() != Platform::Timeline::PlayState::Playing || live->time() >= live->duration();
        },
        Platform::Core::PlayerLoopTiming::Update, linked.Token());
    co_await ended;
}

void GachaTimelineDirector::CancelCurrent() {
    if (!cancellationTokenSource) return;
    // The member is emptied before cancelling, so a waiter that resumes during Cancel and calls
    // Play again does not have its new source cleared here.
    auto source = std::move(cancellationTokenSource);
    cancellationTokenSource.reset();
    source->Cancel();
    source->Dispose();
}

void GachaTimelineDirector::Stop() {
    CancelCurrent();
    if (auto* player = PlayerOf(currentState)) player->Stop();
}

}  // namespace Orvik::GachaStage
