/*
 * Counts game time from Start, then detaches the object and schedules its destruction once.
 */
#include "src/battle/hud/AutoDestroy.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Orvik::Battle {

void AutoDestroy::Start() {
    running_ = true;
    elapsed_ = 0;
}

void AutoDestroy::Update() {
    if (!running_) return;
    elapsed_ += Platform::Core::Time::deltaTime();
    // An infinite life would never run out, so non-finite values count as 0, as negative ones do,
    // and end at the first Update.
    const float life = std::isfinite(lifeTime) ? std::max(lifeTime, 0.0f) : 0.0f;
    if (elapsed_ < life) return;
    // Update can still run during outTime; this keeps it from scheduling the destruction again.
    running_ = false;
    transform()->SetParent(nullptr, true);
    Object::Destroy(gameObject(), std::isfinite(outTime) ? std::max(outTime, 0.0f) : 0.0f);
}

}  // namespace Orvik::Battle
