#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace Orvik::UI {

// Forwards every click of `from` to the click event of `to`, whatever `to`'s interactable flag,
// for as long as it lives.
class DelegateButton : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::UI::Button> from;
    Platform::Core::Ref<Platform::UI::Button> to;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        from = map.Map(from.get());
        to = map.Map(to.get());
    }

protected:
    void Awake() override;
};

}  // namespace Orvik::UI
