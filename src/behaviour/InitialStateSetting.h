#pragma once
#include "platform/core/Component.h"

namespace Orvik {

// Lets an object be authored active (so that its components awake) and start out inactive.
class InitialStateSetting : public Platform::Core::Behaviour {
public:
    bool inactivateWhenCreated = false;

protected:
    void Awake() override;
};

}  // namespace Orvik
