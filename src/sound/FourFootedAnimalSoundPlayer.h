#pragma once
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/sound/AbstractMobSoundPlayer.h"
#include "src/sound/CharacterSoundBodyType.h"
#include "src/sound/CharacterSoundCollisionType.h"
#include "src/sound/FourFootedAnimalSoundSource.h"

namespace Orvik::Sound {

// The sounds of a four-footed animal: footsteps cycling through their variants, landing, and its
// voices one at a time by priority. A tense animal's idle voice is its tension voice.
class FourFootedAnimalSoundPlayer : public AbstractMobSoundPlayer {
public:
    using VoiceId = FourFootedAnimalSoundSource::VoiceId;

    FourFootedAnimalSoundPlayer();

    Platform::Core::Ref<FourFootedAnimalSoundSource> animalSoundSource;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        animalSoundSource = map.Map(animalSoundSource.get());
    }

    // Shallow water has its own creature footsteps; every other ground is plain.
    void SetMaterial(CharacterSoundMaterialType value) override;
    void SetBody(CharacterSoundBodyType value);
    void SetAdditional(CharacterSoundCollisionType value);
    void ReleasePossession() override;

    void Run();
    void Walk();
    void Land();

    void VoiceIdle();
    void VoiceTension();
    void VoiceWalk();
    void VoiceRun();
    void VoiceAttack();
    void VoiceSkill();
    void VoiceDead();

    VoiceId CurrentVoiceId() const { return currentVoiceId; }

private:
    void Voice(VoiceId id);

    std::map<VoiceId, int> voicePriorityMap;
    VoiceId currentVoiceId = VoiceId::None;
    int runIndex = 0;
    int walkIndex = 0;
};

}  // namespace Orvik::Sound
