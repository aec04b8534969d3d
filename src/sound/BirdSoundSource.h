#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/sound/MaterializedSoundSource.h"
#include "src/sound/SoundSource.h"
// SoundSource.h reads these types in its inline members.
#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "src/sound/Listener.h"

namespace Orvik::Sound {

// The sources of a bird: wings, landing, falling, possession release and one source per voice.
class BirdSoundSource : public MaterializedSoundSource {
public:
    enum class VoiceId : std::int32_t { None = 0, Idle = 1, Slow = 2, Fast = 3, Skill = 4, Dead = 5 };

    Platform::Core::Ref<SoundSource> flap;
    Platform::Core::Ref<SoundSource> land;
    Platform::Core::Ref<SoundSource> fall;
    Platform::Core::Ref<SoundSource> releasePossession;
    Platform::Core::Ref<SoundSource> voiceIdle;
    Platform::Core::Ref<SoundSource> voiceSlow;
    Platform::Core::Ref<SoundSource> voiceFast;
    Platform::Core::Ref<SoundSource> voiceSkill;
    Platform::Core::Ref<SoundSource> voiceDead;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Flap();
    void Land();
    // Called by the animation events; the index is not used.
    void Fall(int index);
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
