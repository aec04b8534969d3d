#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"

namespace Orvik::Battle {

class AimingPad;

// Another surface that turns the aim: its drags reach the scene's aiming pad as the pad's own.
class AimingPadDelegator : public Platform::Core::Behaviour, public Platform::UI::IDragHandler {
public:
    void OnDrag(Platform::UI::PointerEventData& eventData) override;
    AimingPad* Pad() const { return aimingPad.get(); }

protected:
    void Start() override;

private:
    Platform::Core::Ref<AimingPad> aimingPad;
};

}  // namespace Orvik::Battle
