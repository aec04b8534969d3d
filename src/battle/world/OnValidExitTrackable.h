#pragma once
#include "platform/reactive/Disposables.h"
#include "src/battle/world/Trackable.h"

namespace Orvik::Battle {

// The exit's tracker, at any distance while the tracker registry says the exit is valid.
class OnValidExitTrackable : public Trackable {
public:
    OnValidExitTrackable() = default;
    OnValidExitTrackable(const OnValidExitTrackable& other) : Trackable(other), isValidExit(other.isValidExit) {}

    bool IsShowableTrack(CharacterBehaviour* from) const override;

    bool isValidExit = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Reactive::SerialDisposable validExit_;
};

}  // namespace Orvik::Battle
