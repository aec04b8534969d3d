/*
 * Hands a UI sound to UISoundSource on the first Play and ignores later calls.
 */
#include "src/sound/OneTimeUISoundSource.h"

#include "src/sound/UISoundSource.h"

namespace Orvik::Sound::UI {

void OneTimeUISoundSource::Play() {
    if (fired) return;
    fired = true;
    UISoundSource::DelayedPlay(this, soundMasterData, delay).Forget();
}

}  // namespace Orvik::Sound::UI
