#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::UI {

// The fill gauge shown where a finger holds a button down. It outlives scene loads until it has
// faded out and destroyed itself; its fill never goes down.
class LongPressedGauge : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<FadeBehaviour> fadeBehaviour;
    Platform::Core::Ref<Platform::UI::RectTransform> rootRect;
    Platform::Core::Ref<Platform::UI::RectTransform> gaugeRoot;
    Platform::Core::Ref<Platform::UI::Image> gauge;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> HideAndDestroy();
    // Only a rate above the current fill is taken.
    void SetRate(float rate);
    // Moves the gauge to a screen point.
    void SetPosition(Platform::Math::Vector2 screenPosition);

protected:
    void Awake() override;
};

}  // namespace Orvik::UI
