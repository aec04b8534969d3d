#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomPlayer.h"
#include "platform/audio/CueReference.h"
#include "platform/audio/SoundRecord.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::Audio {


// A positioned source on an object. Its player exists from the first frame after it was added
// while the middleware is initialised. Starts and stops are written to the SoundRecorder with the
// effective volume (source volume times the cue's category volume).
class AtomSource : public Platform::Core::Behaviour {
public:
    AtomSource();
    ~AtomSource() override;

    const CueReference& Cue() const { return cue_; }
    void SetCue(CueReference cue) { cue_ = std::move(cue); }

    // Starts the cue of the current sheet by id; nothing sounds when the sheet is not loaded or has
    // no such cue (a warning is logged).
    void Play(std::int32_t cueId);
    void Stop();

    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }

    // The listener it follows, or null (also once that listener was destroyed).
    AtomListener* Listener() const { return listener_.get(); }
    void SetListener(AtomListener* listener);
    // Followed a listener that has since been destroyed.
    bool ListenerLost() const { return hadListener_ && !listener_; }

    AtomPlayer* Player() { return player_.get(); }
    const AtomPlayer* Player() const { return player_.get(); }
    bool HasPlayer() const { return player_ != nullptr; }

protected:
    void Update() override;

private:
    friend class AtomPlayer;
    void Record(SoundRecord::Kind kind, const AtomPlayer::Playback& playback) const;

    CueReference cue_;
    float volume_ = 1;
    float pitch_ = 0;
    Platform::Core::Ref<AtomListener> listener_;
    bool hadListener_ = false;
    std::unique_ptr<AtomPlayer> player_;
};

}  // namespace Platform::Audio
