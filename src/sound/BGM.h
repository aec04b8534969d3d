#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound {

// One piece of music of a scene, played through the music player; with autoPlay set it asks for
// its music before its first frame.
class BGM : public Platform::Core::Behaviour {
public:
    // Authored.
    std::shared_ptr<const SoundMasterData> soundMasterData;
    bool autoPlay = true;

    void Play();
    // Stops whatever music plays, this component's or not.
    void Stop();
    std::string CueName() const { return soundMasterData ? soundMasterData->CueName() : std::string(); }

protected:
    void Start() override;
};

}  // namespace Orvik::Sound
