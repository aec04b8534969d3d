/*
 * Plays a four-footed animal's sounds by forwarding each call to one sound source, doing nothing
 * when that source is unset. Footsteps are picked from a list by index, voices by id through
 * VoiceSource. Awake puts the layer on the sources and registers them with the base class, whose
 * labels reach registered sources only, so it has to run before any label is set.
 */
#include "src/sound/FourFootedAnimalSoundSource.h"

#include <stdexcept>

namespace Orvik::Sound {
namespace {

// An index outside the list plays nothing: with three variants 0 to 2 can play, while -1 and 3
// return. An empty list is silent for any index.
void PlayVariant(const std::vector<Platform::Core::Ref<SoundSource>>& variants, int index) {
    if (index < 0 || static_cast<size_t>(index) >= variants.size()) return;
    if (auto* source = variants[static_cast<size_t>(index)].get()) source->Play();
}

}  // namespace

void FourFootedAnimalSoundSource::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& source : walks) source = map.Map(source.get());
    for (auto& source : runs) source = map.Map(source.get());
    // The list holds pointers to the members, so the assignment below changes the members
    // themselves and not copies of them.
    for (auto* source : {&land, &releasePossession, &voiceIdle, &voiceWalk, &voiceTension, &voiceRun, &voiceAttack,
                         &voiceSkill, &voiceDead})
        *source = map.Map(source->get());
}

void FourFootedAnimalSoundSource::Awake() {
    auto take = [this](const Platform::Core::Ref<SoundSource>& source) {
        if (auto* s = source.get()) s->SetLayer(layer);
        // An unset source arrives here as null, which RegisterSoundSource drops.
        RegisterSoundSource(source.get());
    };
    for (const auto& source : walks) take(source);
    for (const auto& source : runs) take(source);
    take(land);
    for (const auto* source : {&voiceIdle, &voiceWalk, &voiceTension, &voiceRun, &voiceAttack, &voiceSkill, &voiceDead})
        take(*source);
}

void FourFootedAnimalSoundSource::Run(int index) { PlayVariant(runs, index); }
void FourFootedAnimalSoundSource::Walk(int index) { PlayVariant(walks, index); }

void FourFootedAnimalSoundSource::Land() {
    if (auto* source = land.get()) source->Play();
}

void FourFootedAnimalSoundSource::ReleasePossession() {
    if (auto* source = releasePossession.get()) source->Play();
}

SoundSource* FourFootedAnimalSoundSource::VoiceSource(VoiceId id) const {
    switch (id) {
    case VoiceId::Idle: return voiceIdle.get();
    case VoiceId::Walk: return voiceWalk.get();
    case VoiceId::Tension: return voiceTension.get();
    case VoiceId::Run: return voiceRun.get();
    case VoiceId::Attack: return voiceAttack.get();
    case VoiceId::Skill: return voiceSkill.get();
    case VoiceId::Dead: return voiceDead.get();
    // None and undeclared values end here. A declared voice with no source gives null instead,
    // which the callers test for.
    default: throw std::out_of_range("id");
    }
}

void FourFootedAnimalSoundSource::Voice(VoiceId id) {
    if (auto* source = VoiceSource(id)) source->Play();
}

bool FourFootedAnimalSoundSource::IsVoicePlaying(VoiceId id) {
    auto* source = VoiceSource(id);
    // An unset source counts as not playing.
    return source && !source->PlayEnd();
}

void FourFootedAnimalSoundSource::StopVoice(VoiceId id) {
    if (auto* source = VoiceSource(id)) source->Stop();
}

}  // namespace Orvik::Sound
