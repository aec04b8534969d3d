#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound {

// Plays one of a list of pieces, chosen by index (a screen picks its music by its outcome).
class BGMSwitcher : public Platform::Core::Behaviour {
public:
    // Authored.
    std::vector<std::shared_ptr<const SoundMasterData>> soundMasterDataCollection;

    // The index is clamped to the list; an empty list plays nothing.
    void Play(int index);
    void Stop();
};

}  // namespace Orvik::Sound
