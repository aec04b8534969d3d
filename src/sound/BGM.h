#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound {

// A scene's background music: with autoPlay set it asks the player for its music when it starts.
class BGM : public Platform::Core::Behaviour {
public:
    // Authored.
    std::shared_ptr<const SoundMasterData> music;
    bool autoPlay = true;

    void Play();
    // Stops whatever music plays, this scene's or not.
    void Stop();

protected:
    void Start() override;
};

}  // namespace Orvik::Sound
