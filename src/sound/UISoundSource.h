#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound::UI {

// Plays one UI sound through the UI sound player, on creation or when told, after an optional delay.
class UISoundSource : public Platform::Core::Behaviour {
public:
    // Authored.
    std::shared_ptr<const SoundMasterData> soundMasterData;
    // Seconds of game time.
    float delay = 0.0f;
    bool playOnCreation = false;

    // Not awaited; a delay still running when the component goes plays nothing.
    void Play();

    // The delayed play both UI sound components share.
    static Platform::Async::Task<> DelayedPlay(Platform::Core::Behaviour* owner,
                                               std::shared_ptr<const SoundMasterData> soundMasterData, float delay);

protected:
    void Awake() override;
};

}  // namespace Orvik::Sound::UI
