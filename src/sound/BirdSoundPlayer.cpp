/*
 * Passes a bird's sound calls on to its BirdSoundSource; wing, landing and possession calls do
 * nothing while that reference is empty. The voice calls meet in Voice, which hands the source,
 * the current voice and the priority table to VoiceByPriority.
 */
#include "src/sound/BirdSoundPlayer.h"

namespace Orvik::Sound {

// None has no entry, as it stands for no voice.
BirdSoundPlayer::BirdSoundPlayer()
    : voicePriorityMap{{VoiceId::Idle, WhenStopPriority}, {VoiceId::Slow, DefaultPriority},
                       {VoiceId::Fast, DefaultPriority},  {VoiceId::Skill, HighPriority},
                       {VoiceId::Dead, TopPriority}} {}

void BirdSoundPlayer::ReleasePossession() {
    if (auto* source = birdSoundSource.get()) source->ReleasePossession();
}

void BirdSoundPlayer::Flap() {
    if (auto* source = birdSoundSource.get()) source->Flap();
}

void BirdSoundPlayer::Fall() {
    if (auto* source = birdSoundSource.get()) source->Flap();
}

void BirdSoundPlayer::Land() {
    if (auto* source = birdSoundSource.get()) source->Land();
}

void BirdSoundPlayer::VoiceIdle() { Voice(VoiceId::Idle); }
void BirdSoundPlayer::VoiceSlow() { Voice(VoiceId::Slow); }
void BirdSoundPlayer::VoiceFast() { Voice(VoiceId::Fast); }
void BirdSoundPlayer::VoiceSkill() { Voice(VoiceId::Skill); }
void BirdSoundPlayer::VoiceDead() { Voice(VoiceId::Dead); }

// Nothing else in this class writes currentVoiceId after its initial None, so a change seen
// through CurrentVoiceId comes from this call.
void BirdSoundPlayer::Voice(VoiceId id) {
    VoiceByPriority(birdSoundSource.get(), id, currentVoiceId, voicePriorityMap);
}

}  // namespace Orvik::Sound
