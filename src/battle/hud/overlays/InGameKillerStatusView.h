#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"

namespace Platform::UI {
class Slider;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// The killer side's HP and possession-time panel.
class InGameKillerStatusView : public Platform::Core::Behaviour {
public:
    InGameKillerStatusView() = default;
    InGameKillerStatusView(const InGameKillerStatusView& other)
        : Behaviour(other), hpGauge(other.hpGauge), timeGauge(other.timeGauge) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // 0..1.
    Platform::Core::Ref<Platform::UI::Slider> hpGauge;
    // 0..1: the share of the possession time left.
    Platform::Core::Ref<Platform::UI::Slider> timeGauge;

    // Follows the character's shown HP, its possession time while possessing, and refills the HP
    // gauge over each stun.
    void Show(CharacterBehaviour* character);
    void Hide();
    // Refills the HP gauge from 0 over 3 seconds; cancelled with the view.
    Platform::Async::Task<> PlayBossPerformance();
    // The HP gauge follows a timer from 0 to 1 over the time.
    Platform::Async::Task<> PlayHpRecoveryAnimation(float animationTime, Platform::Async::CancellationToken token);

protected:
    void OnDestroy() override;

private:
    Platform::Reactive::CompositeDisposable disposable;
};

}  // namespace Orvik::Battle
