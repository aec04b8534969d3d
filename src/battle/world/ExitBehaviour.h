/*
 * Declares the component behind a stage exit, which starts out closed, reports its state through
 * IsOpen() and holds the animation, sounds and delay set for it.
 */
#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/reactive/Disposables.h"

namespace Platform::UI {
class SimpleAnimation;
}

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

// The stage's way out: sealed until the battle announces that the exit is open.
class ExitBehaviour : public Platform::Core::Behaviour {
public:
    ExitBehaviour() = default;
    // A copy takes the settings only: open_, subscribed_, subscription_ and the cancellation
    // source start at their defaults, so a copy of an opened exit is closed and unsubscribed. The
    // copied pointers still name the source's objects.
    ExitBehaviour(const ExitBehaviour& other)
        : Behaviour(other),
          simpleAnimation(other.simpleAnimation),
          sealedSE(other.sealedSE),
          openSE(other.openSE),
          openSEDelay(other.openSEDelay) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    static constexpr const char* OpenStateName = "Default";

    Platform::UI::SimpleAnimation* simpleAnimation = nullptr;
    // Optional.
    Orvik::Sound::SoundSource* sealedSE = nullptr;
    Orvik::Sound::SoundSource* openSE = nullptr;
    float openSEDelay = 0.5f;

    bool IsOpen() const { return open_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Open();
    Platform::Async::Task<> PlayOpenSEAfterDelay();

    bool open_ = false;
    bool subscribed_ = false;
    Platform::Reactive::DisposablePtr subscription_;
    Platform::Async::CancellationTokenSource cancellationTokenSource_;
};

}  // namespace Orvik::Battle
