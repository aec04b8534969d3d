/*
 * Passes a four-footed animal's movement, label and voice calls on to its
 * FourFootedAnimalSoundSource. Run and Walk step through lists of variants with a counter each, so
 * changing gait doesn't disturb the other's place. The voice calls meet in Voice, which leaves the
 * choice between the current and the new voice to VoiceByPriority.
 */
#include "src/sound/FourFootedAnimalSoundPlayer.h"

#include <vector>

namespace Orvik::Sound {
namespace {

// The variants cycle over four steps whatever their number, so three variants play 0, 1, 2, 0.
constexpr int FootstepCycle = 4;

// An empty list plays nothing; the step still advances.
void PlayFootstep(FourFootedAnimalSoundSource& source, const std::vector<Platform::Core::Ref<SoundSource>>& variants,
                  int index, void (FourFootedAnimalSoundSource::*play)(int)) {
    // The remainder below needs a size above zero. Since the index stays within 0 to 3, two
    // variants play 0, 1, 0, 1, and of six only the first four are heard.
    if (variants.empty()) return;
    (source.*play)(index % static_cast<int>(variants.size()));
}

}  // namespace

// Idle and Tension share a priority, so the choice VoiceIdle makes between them doesn't change how
// the call ranks.
FourFootedAnimalSoundPlayer::FourFootedAnimalSoundPlayer()
    : voicePriorityMap{{VoiceId::Idle, WhenStopPriority}, {VoiceId::Tension, WhenStopPriority},
                       {VoiceId::Walk, DefaultPriority},  {VoiceId::Run, DefaultPriority},
                       {VoiceId::Attack, HighPriority},   {VoiceId::Skill, HighPriority},
                       {VoiceId::Dead, TopPriority}} {}

void FourFootedAnimalSoundPlayer::SetMaterial(CharacterSoundMaterialType value) {
    auto* source = animalSoundSource.get();
    if (!source) return;
    // Creatures know only two grounds: Shallow stays Shallow, and every other character material
    // becomes Plain.
    source->SetMaterial(value == CharacterSoundMaterialType::Shallow ? CreatureSoundMaterialType::Shallow
                                                                     : CreatureSoundMaterialType::Plain);
    source->UpdateAll();
}

void FourFootedAnimalSoundPlayer::SetBody(CharacterSoundBodyType value) {
    if (auto* source = animalSoundSource.get()) {
        source->SetBody(value);
        source->UpdateAll();
    }
}

void FourFootedAnimalSoundPlayer::SetAdditional(CharacterSoundCollisionType value) {
    if (auto* source = animalSoundSource.get()) {
        source->SetAdditional(value);
        source->UpdateAll();
    }
}

void FourFootedAnimalSoundPlayer::ReleasePossession() {
    if (auto* source = animalSoundSource.get()) source->ReleasePossession();
}

void FourFootedAnimalSoundPlayer::Run() {
    if (auto* source = animalSoundSource.get()) PlayFootstep(*source, source->runs, runIndex, &FourFootedAnimalSoundSource::Run);
    // Advances even without a source or variants, and wraps from 3 to 0.
    runIndex = (runIndex + 1) % FootstepCycle;
}

void FourFootedAnimalSoundPlayer::Walk() {
    if (auto* source = animalSoundSource.get())
        PlayFootstep(*source, source->walks, walkIndex, &FourFootedAnimalSoundSource::Walk);
    walkIndex = (walkIndex + 1) % FootstepCycle;
}

void FourFootedAnimalSoundPlayer::Land() {
    if (auto* source = animalSoundSource.get()) source->Land();
}

// The comparison is strict, so a tension of exactly 0.1f still gives the idle voice. VoiceTension
// asks for the tension voice whatever the value.
void FourFootedAnimalSoundPlayer::VoiceIdle() { Voice(Tension() > 0.1f ? VoiceId::Tension : VoiceId::Idle); }
void FourFootedAnimalSoundPlayer::VoiceTension() { Voice(VoiceId::Tension); }
void FourFootedAnimalSoundPlayer::VoiceWalk() { Voice(VoiceId::Walk); }
void FourFootedAnimalSoundPlayer::VoiceRun() { Voice(VoiceId::Run); }
void FourFootedAnimalSoundPlayer::VoiceAttack() { Voice(VoiceId::Attack); }
void FourFootedAnimalSoundPlayer::VoiceSkill() { Voice(VoiceId::Skill); }
void FourFootedAnimalSoundPlayer::VoiceDead() { Voice(VoiceId::Dead); }

void FourFootedAnimalSoundPlayer::Voice(VoiceId id) {
    VoiceByPriority(animalSoundSource.get(), id, currentVoiceId, voicePriorityMap);
}

}  // namespace Orvik::Sound
