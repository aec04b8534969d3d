#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound::UI {

// Plays one UI sound through the UI sound player at most once, after an optional delay.
class OneTimeUISoundSource : public Platform::Core::Behaviour {
public:
    // Authored.
    std::shared_ptr<const SoundMasterData> soundMasterData;
    // Seconds of game time.
    float delay = 0.0f;

    // The first call starts the delayed play; later ones do nothing.
    void Play();
    bool Fired() const { return fired; }

private:
    bool fired = false;
};

}  // namespace Orvik::Sound::UI
