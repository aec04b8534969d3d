#pragma once
#include "platform/core/Component.h"

namespace Orvik::Battle {

// Removes its effect object after `lifeTime` seconds: detached from its parent (world placement
// kept), then destroyed `outTime` seconds later.
class AutoDestroy : public Platform::Core::Behaviour {
public:
    AutoDestroy() = default;
    AutoDestroy(const AutoDestroy& other) : Behaviour(other), lifeTime(other.lifeTime), outTime(other.outTime) {}

    float lifeTime = 1;
    float outTime = 0;

protected:
    void Start() override;
    void Update() override;

private:
    bool running_ = false;
    float elapsed_ = 0;
};

}  // namespace Orvik::Battle
