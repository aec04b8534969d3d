/*
 * Passes a scene's music requests to the shared BGMPlayer, at Start only with autoPlay.
 */
#include "src/sound/BGM.h"

#include "src/sound/BGMPlayer.h"

namespace Orvik::Sound {

void BGM::Start() {
    if (autoPlay) Play();
}

void BGM::Play() { BGMPlayer::Instance()->Play(soundMasterData); }

void BGM::Stop() { BGMPlayer::Instance()->Stop(); }

}  // namespace Orvik::Sound
