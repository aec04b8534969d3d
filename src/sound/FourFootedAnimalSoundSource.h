#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/sound/MaterializedSoundSource.h"
#include "src/sound/SoundSource.h"
// SoundSource.h reads these types in its inline members.
#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "src/sound/Listener.h"

namespace Orvik::Sound {

// The sources of a four-footed animal: footstep variants, landing, possession release and one
// source per voice.
class FourFootedAnimalSoundSource : public MaterializedSoundSource {
public:
    enum class VoiceId : std::int32_t { None = 0, Idle = 1, Walk = 2, Tension = 3, Run = 4, Attack = 5, Skill = 6, Dead = 7 };

    std::vector<Platform::Core::Ref<SoundSource>> walks;
    std::vector<Platform::Core::Ref<SoundSource>> runs;
    Platform::Core::Ref<SoundSource> land;
    // Keeps its own layer and takes no material labels.
    Platform::Core::Ref<SoundSource> releasePossession;
    Platform::Core::Ref<SoundSource> voiceIdle;
    Platform::Core::Ref<SoundSource> voiceWalk;
    Platform::Core::Ref<SoundSource> voiceTension;
    Platform::Core::Ref<SoundSource> voiceRun;
    Platform::Core::Ref<SoundSource> voiceAttack;
    Platform::Core::Ref<SoundSource> voiceSkill;
    Platform::Core::Ref<SoundSource> voiceDead;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Play the variant at `index` of their list, when there is one and it is set.
    void Run(int index);
    void Walk(int index);
    void Land();
    void ReleasePossession();
    // None is no voice: std::out_of_range naming "id".
    void Voice(VoiceId id);
    bool IsVoicePlaying(VoiceId id);
    void StopVoice(VoiceId id);

protected:
    void Awake() override;

private:
    SoundSource* VoiceSource(VoiceId id) const;
};

}  // namespace Orvik::Sound
