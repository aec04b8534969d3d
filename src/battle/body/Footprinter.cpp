/*
 * Places footprints as a body moves and keeps the ones on the ground in step with later setting
 * changes. Tick measures the step, rents from a lazily made pool and subscribes to the footprint's
 * removal, which returns it to that pool. The setters store their value first and then push it to
 * the active footprints, so new and existing ones agree. Those subscriptions capture this object,
 * so they must be dropped before it or its pool goes away.
 */
#include "src/battle/body/Footprinter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/battle/body/Footprint.h"
#include "src/battle/body/FootprintPool.h"

namespace Orvik::Battle {

using Platform::Core::Time;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Reactive::Unit;

Footprinter::Footprinter() = default;

Footprinter::Footprinter(const Footprinter& other)
    : Behaviour(other),
      footprintTemplate(other.footprintTemplate),
      distanceThreshold(other.distanceThreshold),
      timeThreshold(other.timeThreshold),
      fadeTime(other.fadeTime),
      xRay(other.xRay),
      debugging(other.debugging),
      strength(other.strength) {}

// A footprinter dropped without its destroy callback still must not be called back by its footprints.
Footprinter::~Footprinter() { DropRemovals(); }

void Footprinter::DropRemovals() {
    for (auto& [footprint, subscription] : removals_)
        if (subscription) subscription->Dispose();
    removals_.clear();
}

// Points the copied template reference at its counterpart in the clone map; the pool is made from
// that template, so this has to come before the first Tick.
void Footprinter::RemapReferences(const Platform::Core::CloneMap& map) {
    footprintTemplate = map.Map(footprintTemplate.get());
}

FootprintPool& Footprinter::EnsurePool() {
    if (!pool) pool = std::make_unique<FootprintPool>(footprintTemplate.get());
    return *pool;
}

std::vector<Footprint*> Footprinter::ActiveFootprints() const { return pool ? pool->ActiveObjects() : std::vector<Footprint*>{}; }

void Footprinter::Tick() {
    const Vector3 position = transform()->position();
    const Vector3 v = position - lastPos;
    const float now = Time::time();
    // Both limits are strict and distance is the straight line from the last footprint: with the
    // defaults, 1.2 m covered in 0.2 s leaves nothing yet, but 1.2 m after 0.3 s does.
    if (!(v.magnitude() > distanceThreshold && now > lastTime + timeThreshold)) return;
    // Recorded before renting, so a failed rent still uses up this step.
    lastPos = position;
    lastTime = now;

    auto& footprints = EnsurePool();
    Footprint* footprint = footprints.Rent();
    if (!footprint) return;
    footprint->Initialize(FadeTime(), xRay);
    footprint->SetStrength(strength);
    footprint->transform()->SetPositionAndRotation(lastPos, Quaternion::LookRotation(Vector3(v.x, 0.0f, v.z)));

    Platform::Core::Ref<Footprint> rented(footprint);
    auto& removal = removals_[footprint];
    // A rented footprint may be a reused one whose old subscription is still held; disposing it
    // leaves one return per removal.
    if (removal) removal->Dispose();
    removal = footprint->OnRemoved().First().Subscribe([this, rented](Unit) {
        if (auto* removed = rented.get(); removed && pool) pool->Return(removed);
    });
}

void Footprinter::SetFadeTime(float value) {
    fadeTime = value;
    for (auto* footprint : ActiveFootprints()) footprint->SetFadeTime(FadeTime());
}

void Footprinter::SetXRay(bool value) {
    xRay = value;
    for (auto* footprint : ActiveFootprints()) footprint->SetXRay(value);
}

void Footprinter::SetStrength(float value) {
    // NaN and infinities become full strength, since clamp would let NaN through; -0.5 becomes 0
    // and 1.5 becomes 1.
    strength = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    for (auto* footprint : ActiveFootprints()) footprint->SetStrength(strength);
}

void Footprinter::SetDebug(bool enabled) {
    debugging = enabled;
    // FadeTime() picks the value, so switching debugging off brings back the stored fade time.
    for (auto* footprint : ActiveFootprints()) footprint->SetFadeTime(FadeTime());
}

void Footprinter::OnDestroy() {
    // Comes first so that destroying the footprints below cannot call back into the pool being
    // torn down.
    DropRemovals();
    if (!pool) return;
    for (auto* footprint : pool->ActiveObjects()) Platform::Core::Object::Destroy(footprint->gameObject());
    pool->Dispose();
}

}  // namespace Orvik::Battle
