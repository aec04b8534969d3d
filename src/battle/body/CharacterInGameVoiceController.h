#pragma once
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/sound/InGameVoiceTarget.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Sound {
class VoicePlayer;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// A character's battle voices. Requests are rate-limited per voice and published for the network
// face, which has the host make every peer play them; each peer then decides for itself whether its
// listener (the character this peer plays) hears the line, by the voice's target, the two sides and
// their distance. On the listener's own character it also keeps the breath loop going.
class CharacterInGameVoiceController : public Platform::Core::Behaviour {
public:
    CharacterInGameVoiceController();
    // A copy starts afresh: no owner, listener, voice player or cool times.
    CharacterInGameVoiceController(const CharacterInGameVoiceController& other);
    ~CharacterInGameVoiceController() override;

    // Once, while the owner initialises: takes the voice player its composition holds by then.
    void Attach(Battle::CharacterBehaviour& owner);
    void SetListenerCharacter(Battle::CharacterBehaviour* value);

    // Publishes `id` unless the player lacks it, is busy with a non-breath line while `whenEmpty`
    // is set, or the id is still cooling down; `target` is not consulted, each peer's CanPlay is.
    void Request(Sound::VoiceId id, Sound::InGameVoiceTarget target, float coolTime, bool whenEmpty);
    // Plays on this peer when the listener is the owner or may hear the line.
    void Play(Sound::VoiceId voiceId);
    bool CanPlay(Sound::VoiceId voiceId) const;

    // Accepted requests; the network face sends each to the host.
    Platform::Reactive::Observable<Sound::VoiceId> OnVoiceRequest() const { return onVoiceRequest; }
    bool IsPlaying() const;
    // Idle or only breathing: the call input is let through then.
    bool IsAvailableCall() const;

    Battle::CharacterBehaviour* Owner() const;
    Battle::CharacterBehaviour* ListenerCharacter() const;
    Sound::VoicePlayer* VoicePlayer() const;
    Sound::VoiceId CurrentVoiceId() const { return currentVoiceId; }

protected:
    void Update() override;

private:
    bool IsSelf() const;
    bool IsBusy() const;
    // The id of the line sounding now, None when idle.
    Sound::VoiceId PlayingVoice() const;
    void Breathe();

    Platform::Reactive::Subject<Sound::VoiceId> onVoiceRequest;
    std::map<Sound::VoiceId, float> coolTimeMap;  // game time before which the id is refused
    Platform::Core::Ref<Battle::CharacterBehaviour> owner;
    Platform::Core::Ref<Battle::CharacterBehaviour> listenerCharacter;
    Platform::Core::Ref<Sound::VoicePlayer> voicePlayer;
    Sound::VoiceId currentVoiceId = Sound::VoiceId::None;
};

}  // namespace Orvik::Battle
