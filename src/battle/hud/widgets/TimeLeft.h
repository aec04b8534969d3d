#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/SimpleAnimation.h"

namespace Orvik::Battle {

// The last-minute gauge: full at Show, empty 60 seconds later or at End, whichever comes first.
class TimeLeft : public Platform::Core::Behaviour {
public:
    static constexpr float REST_SEC = 60.0f;

    // Authored.
    Platform::Core::Ref<Platform::UI::SimpleAnimation> animationPlayer;  // state "In"
    Platform::Core::Ref<Platform::Tween::TweenAnimation> tweenAnimation;
    Platform::Core::Ref<Platform::UI::Image> gaugeBar;

    bool isActive = false;
    float timeElapsed = 0.0f;  // seconds left
    float ratio = 0.0f;        // fill per second left

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Show();
    void End();
    void SetGauge();

protected:
    void Update() override;
};

}  // namespace Orvik::Battle
