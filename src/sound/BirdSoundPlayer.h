#pragma once
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/sound/AbstractMobSoundPlayer.h"
#include "src/sound/BirdSoundSource.h"

namespace Orvik::Sound {

// The sounds of a bird: wings, landing, and its voices one at a time by priority. The brain's
// tension is kept but changes nothing.
class BirdSoundPlayer : public AbstractMobSoundPlayer {
public:
    using VoiceId = BirdSoundSource::VoiceId;

    BirdSoundPlayer();

    Platform::Core::Ref<BirdSoundSource> birdSoundSource;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        birdSoundSource = map.Map(birdSoundSource.get());
    }

    void ReleasePossession() override;

    void Flap();
    // A falling bird beats its wings; the fall sound itself comes from the source's own animation event.
    void Fall();
    void Land();

    void VoiceIdle();
    void VoiceSlow();
    void VoiceFast();
    void VoiceSkill();
    void VoiceDead();

    VoiceId CurrentVoiceId() const { return currentVoiceId; }

private:
    void Voice(VoiceId id);

    std::map<VoiceId, int> voicePriorityMap;
    VoiceId currentVoiceId = VoiceId::None;
};

}  // namespace Orvik::Sound
