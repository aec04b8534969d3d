#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/data/PlayerRole.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/InGameVoiceTarget.h"
#include "src/sound/SoundSource.h"
// SoundSource.h reads these types in its inline members.
#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "src/sound/Listener.h"
#include "src/sound/VoiceDefinition.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Sound {

// The root of a character's voice set. Plays one voice at a time (a voice of lower priority than
// the one sounding is ignored), keeps one source per cue, and tells the in-battle voice controller
// who may hear a voice and from how far.
class VoicePlayer : public Platform::Core::Behaviour {
public:
    enum class PlayerState { Stop = 0, Playing = 1 };

    VoicePlayer() = default;
    // A copy has the template's voice set, none of the original's sources or play.
    VoicePlayer(const VoicePlayer& other)
        : Behaviour(other), prefix(other.prefix), voiceDefinitions(other.voiceDefinitions) {}

    // Set on the template; the prefix names the voice set in warnings.
    std::string prefix;
    std::vector<VoiceDefinition> voiceDefinitions;

    // Completes when the voice has ended, was replaced or stopped, or was not started.
    Platform::Async::Task<> Play(VoiceId voiceId);
    Platform::Async::Task<> Stop();
    // Within `distance` of a rule for the two roles, the limit included; a voice without a rule for
    // the pair is heard at any distance.
    bool IsHearable(VoiceId voiceId, SharedModels::PlayerRole sender, SharedModels::PlayerRole listener,
                    float distance) const;
    InGameVoiceTarget VoiceTarget(VoiceId voiceId) const;
    // Also moves every source made so far to the layer.
    void SetLayer(std::optional<SoundLayer> layer);
    bool IsDefined(VoiceId id) const { return Find(id) != nullptr; }
    // Replaces the definition of the id; its priority follows from the id.
    void Set(VoiceId voiceId, std::vector<std::shared_ptr<const SoundMasterData>> soundMasters,
             std::vector<VoiceDefinition::SoundHearableDistance> hearableDistances);
    void Clear() { voiceDefinitions.clear(); }

    PlayerState State() const { return state; }
    bool IsPlaying() const { return state == PlayerState::Playing; }
    // The definition last started, or null.
    const VoiceDefinition* CurrentVoice() const { return currentVoice ? &*currentVoice : nullptr; }
    const std::string& Prefix() const { return prefix; }
    const std::vector<VoiceDefinition>& VoiceDefinitions() const { return voiceDefinitions; }

protected:
    void OnDestroy() override;

private:
    static int PriorityOf(VoiceId id);
    const VoiceDefinition* Find(VoiceId id) const;
    void WarnOf(VoiceId id, const char* what) const;
    Platform::Async::Task<> PlayCue(std::shared_ptr<const SoundMasterData> soundMaster,
                                    Platform::Async::CancellationToken token);

    std::map<std::string, Platform::Core::Ref<SoundSource>> soundSourceCache;
    std::optional<SoundLayer> currentLayer;
    Platform::Core::Ref<SoundSource> activeSoundSource;
    std::optional<Platform::Async::CancellationTokenSource> playCts;
    PlayerState state = PlayerState::Stop;
    std::optional<VoiceDefinition> currentVoice;
};

}  // namespace Orvik::Sound
