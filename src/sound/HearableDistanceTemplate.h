#pragma once
#include <vector>

#include "src/sound/VoiceDefinition.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Sound {

// Preset hearing rules per voice, a starting point when a voice set is authored; nothing reads it
// while the game runs.
class HearableDistanceTemplate {
public:
    struct Template {
        Sound::VoiceId VoiceId() const { return voiceId; }
        const VoiceDefinition::SoundHearableDistance& HearableDistance() const { return hearableDistance; }

        Sound::VoiceId voiceId = Sound::VoiceId::None;
        VoiceDefinition::SoundHearableDistance hearableDistance;
    };

    const std::vector<Template>& Templates() const { return templates; }

    std::vector<Template> templates;
};

}  // namespace Orvik::Sound
