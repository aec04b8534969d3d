#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace Orvik::GachaStage {

// Tells its owner each time its object becomes enabled, so bodies below take their pose again.
class PlaceholderEnableTrigger : public Platform::Core::Behaviour {
public:
    std::function<void()> onEnable;

protected:
    void OnEnable() override {
        if (onEnable) onEnable();
    }
};

}  // namespace Orvik::GachaStage
