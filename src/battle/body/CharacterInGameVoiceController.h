#pragma once
#include "platform/core/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/sound/InGameVoiceTarget.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// A character's battle voices; which of them are audible is decided from the side of the listener,
// the character this peer plays.
class CharacterInGameVoiceController : public Platform::Core::Behaviour {
public:
    CharacterInGameVoiceController() = default;
    CharacterInGameVoiceController(const CharacterInGameVoiceController& other) : Behaviour(other) {}

    void SetListenerCharacter(CharacterBehaviour* listener) { listener_ = listener; }
    CharacterBehaviour* ListenerCharacter() const { return listener_; }
    // A line asked for, to be sent to every peer.
    void Request(Sound::VoiceId id, Sound::InGameVoiceTarget /*target*/, float /*coolTime*/, bool /*whenEmpty*/) {
        onVoiceRequest_.OnNext(id);
    }
    // A line to play here; this controller has no voice player.
    void Play(Sound::VoiceId /*voiceId*/) {}
    Platform::Reactive::Observable<Sound::VoiceId> OnVoiceRequest() const { return onVoiceRequest_; }

private:
    CharacterBehaviour* listener_ = nullptr;
    Platform::Reactive::Subject<Sound::VoiceId> onVoiceRequest_;
};

}  // namespace Orvik::Battle
