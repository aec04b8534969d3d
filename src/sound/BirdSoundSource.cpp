/*
 * Plays a bird's sounds from nine separate sources, where a missing one is silent. Awake gives the
 * sources this object's layer and registers them, and RemapReferences redirects them when the
 * object is cloned. The voice methods share VoiceSource, which turns an id into a source.
 */
#include "src/sound/BirdSoundSource.h"

#include <stdexcept>

namespace Orvik::Sound {
namespace {

void PlayIfSet(const Platform::Core::Ref<SoundSource>& source) {
    if (auto* s = source.get()) s->Play();
}

}  // namespace

void BirdSoundSource::RemapReferences(const Platform::Core::CloneMap& map) {
    // The list holds the addresses of the members, so the assignment changes the members
    // themselves. A new source must be added here and in Awake.
    for (auto* source : {&flap, &land, &fall, &releasePossession, &voiceIdle, &voiceSlow, &voiceFast, &voiceSkill,
                         &voiceDead})
        *source = map.Map(source->get());
}

void BirdSoundSource::Awake() {
    for (const auto* source : {&flap, &land, &fall, &releasePossession, &voiceIdle, &voiceSlow, &voiceFast,
                               &voiceSkill, &voiceDead}) {
        if (auto* s = source->get()) s->SetLayer(layer);
        RegisterSoundSource(source->get());
    }
}

void BirdSoundSource::Flap() { PlayIfSet(flap); }
void BirdSoundSource::Land() { PlayIfSet(land); }
void BirdSoundSource::Fall(int /*index*/) { PlayIfSet(fall); }
void BirdSoundSource::ReleasePossession() { PlayIfSet(releasePossession); }

// Null means a known voice without a source, which callers must test for; None or an unknown id
// throws instead.
SoundSource* BirdSoundSource::VoiceSource(VoiceId id) const {
    switch (id) {
    case VoiceId::Idle: return voiceIdle.get();
    case VoiceId::Slow: return voiceSlow.get();
    case VoiceId::Fast: return voiceFast.get();
    case VoiceId::Skill: return voiceSkill.get();
    case VoiceId::Dead: return voiceDead.get();
    default: throw std::out_of_range("id");
    }
}

void BirdSoundSource::Voice(VoiceId id) {
    if (auto* source = VoiceSource(id)) source->Play();
}

bool BirdSoundSource::IsVoicePlaying(VoiceId id) {
    auto* source = VoiceSource(id);
    // A voice without a source counts as not playing.
    return source && !source->PlayEnd();
}

void BirdSoundSource::StopVoice(VoiceId id) {
    if (auto* source = VoiceSource(id)) source->Stop();
}

}  // namespace Orvik::Sound
