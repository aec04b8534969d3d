/*
 * Restarts a timeline and then polls it once a frame until its time reaches its duration, the
 * token is cancelled or the player is gone. The wait needs a director that stays at its end, hence
 * the check of the wrap mode.
 */
#include "src/battle/hud/effecthelpers/TimelineHelper.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"

namespace Orvik::Battle {

Platform::Async::Task<> TimelineHelper::PlayAndWaitForCompletion(Platform::Timeline::PlayableDirector* director,
                                                                 Platform::Async::CancellationToken cancellation) {
    if (!director) co_return;
    // The raw pointer may dangle after a suspension, so the loop and the final stop ask this
    // reference again.
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> player(director);
    director->SetTime(0);
    director->Play();
    // Checked after Play, so a timeline in another mode still runs, only without being waited for.
    if (director->extrapolationMode != Platform::Timeline::DirectorWrapMode::Hold) {
        Platform::Core::Debug::LogWarning(
            "Can not wait for completion of timeline. Please set extrapolationMode to DirectorWrapMode.Hold", director);
        co_return;
    }
    // Checked once a frame; the player may go away meanwhile, which ends the wait too.
    while (auto* live = player.get()) {
        if (cancellation.IsCancellationRequested() || live->time() >= live->duration()) break;
        co_await Platform::Async::NextFrame();
    }
    if (auto* live = player.get()) live->Stop();
}

}  // namespace Orvik::Battle
