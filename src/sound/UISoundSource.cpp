/*
 * Waits out an optional delay tied to the owner's lifetime, then hands the record to the live
 * UISoundPlayer; Awake and Play both lead to DelayedPlay.
 */
#include "src/sound/UISoundSource.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "src/sound/UISoundPlayer.h"

namespace Orvik::Sound::UI {

Platform::Async::Task<> UISoundSource::DelayedPlay(Platform::Core::Behaviour* owner,
                                                   std::shared_ptr<const SoundMasterData> soundMasterData, float delay) {
    if (delay > 0.0f) {
        auto token = Platform::Async::GetCancellationTokenOnDestroy(owner);
        // Cancellation leaves this await by exception, so the play below is not reached.
        co_await Platform::Async::Delay(delay, token);
    }
    UISoundPlayer::PlayOnInstance(soundMasterData);
}

void UISoundSource::Awake() {
    if (playOnCreation) Play();
}

void UISoundSource::Play() { DelayedPlay(this, soundMasterData, delay).Forget(); }

}  // namespace Orvik::Sound::UI
