#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Toggle.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::UI {

// The application's toggle: it can swap an "on" and an "off" object, and plays an on or off
// sound when its state changes (a group that holds it plays its own sound instead).
class OrvikToggle : public Platform::UI::Toggle {
public:
    bool swapObject = false;
    Platform::Core::Ref<Platform::Core::GameObject> onObject;
    Platform::Core::Ref<Platform::Core::GameObject> offObject;
    std::shared_ptr<const Sound::SoundMasterData> onSound;
    std::shared_ptr<const Sound::SoundMasterData> offSound;

    OrvikToggle() = default;
    OrvikToggle(const OrvikToggle& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Plays the sound of `value`, then shows the matching object when swapping.
    void SwapObject(bool value);
    void RemoveSound();

protected:
    void Start() override;

private:
    void ShowObjects(bool on);

    bool soundRemoved = false;
};

}  // namespace Orvik::UI
