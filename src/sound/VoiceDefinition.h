#pragma once
#include <memory>
#include <vector>

#include "src/data/PlayerRole.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Sound {

// One voice of a character's voice set: its cues (a play picks one at random), who hears it from
// how far, and how it ranks against the voice already sounding.
class VoiceDefinition {
public:
    // A hearing rule: a listener of `ListenerRole` hears a sender of `SenderRole` up to `Distance`
    // scene units away, that distance included.
    class SoundHearableDistance {
    public:
        SoundHearableDistance() = default;
        SoundHearableDistance(SharedModels::PlayerRole senderRole, SharedModels::PlayerRole listenerRole, float distance)
            : senderRole(senderRole), listenerRole(listenerRole), distance(distance) {}

        SharedModels::PlayerRole SenderRole() const { return senderRole; }
        SharedModels::PlayerRole ListenerRole() const { return listenerRole; }
        float Distance() const { return distance; }

    private:
        SharedModels::PlayerRole senderRole = SharedModels::PlayerRole::Killer;
        SharedModels::PlayerRole listenerRole = SharedModels::PlayerRole::Killer;
        float distance = 0;
    };

    VoiceDefinition() = default;
    VoiceDefinition(Sound::VoiceId voiceId, std::vector<std::shared_ptr<const SoundMasterData>> soundMasters,
                    std::vector<SoundHearableDistance> hearableDistances, int priority)
        : voiceId(voiceId),
          soundMasters(std::move(soundMasters)),
          hearableDistances(std::move(hearableDistances)),
          priority(priority) {}

    Sound::VoiceId VoiceId() const { return voiceId; }
    const std::vector<std::shared_ptr<const SoundMasterData>>& SoundMasters() const { return soundMasters; }
    const std::vector<SoundHearableDistance>& HearableDistances() const { return hearableDistances; }
    int Priority() const { return priority; }

private:
    Sound::VoiceId voiceId = Sound::VoiceId::None;
    std::vector<std::shared_ptr<const SoundMasterData>> soundMasters;
    std::vector<SoundHearableDistance> hearableDistances;
    int priority = 0;
};

}  // namespace Orvik::Sound
