#pragma once
#include <string>

#include "src/battle/world/AbstractInteractiveBehaviour.h"

namespace Platform::Tween {
class TweenAnimation;
}

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

// A door: its leaf's tween plays forward to open and backwards to close.
class DoorBehaviour : public AbstractInteractiveBehaviour {
public:
    DoorBehaviour() = default;
    DoorBehaviour(const DoorBehaviour& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Tween::TweenAnimation* tweenAnimation = nullptr;
    // Optional.
    Orvik::Sound::SoundSource* onOpenSE = nullptr;
    Orvik::Sound::SoundSource* onCloseSE = nullptr;

    std::string ActionName() const override { return IsOn() ? "Close" : "Open"; }

protected:
    void OnTurnOn() override;
    void OnTurnOff() override;
};

}  // namespace Orvik::Battle
