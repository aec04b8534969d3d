/*
 * Rolls a rock along a SplinePath while it is turned on and puts it back at the path's start when
 * it is turned off. OnTurnOn starts a timer whose ticks go to RollStep, which eases the rock
 * towards the path point, pushes it out of stage colliders and turns it by the distance really
 * covered. Harming is switched on as the roll starts and off when it completes or the rock is put
 * back. Without a path no roll starts, so SetPath has to come before the turn-on.
 */
#include "src/battle/world/RockBehaviour.h"

#include <algorithm>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkTransform.h"
#include "src/battle/world/Harmful.h"
#include "src/battle/world/Highlightable.h"
#include "src/battle/world/InGameStringTable.h"
#include "src/battle/world/NetworkInteractive.h"
#include "src/battle/world/SplinePath.h"
#include "src/sound/SoundSource.h"
#include "src/utils/ObservableExtensions.h"

namespace Orvik::Battle {

namespace {

constexpr float RockTwoPi = 6.2831855f;

Platform::Math::Vector3 RockHorizontal(Platform::Math::Vector3 v) {
    v.y = 0.0f;
    return v;
}

// Keeps the heading on the ground plane, so a sloping path does not tip the rock. A vertical
// direction such as (0, 1, 0) flattens to zero and gives identity, as there is no heading left to
// look along.
Platform::Math::Quaternion RockLook(const Platform::Math::Vector3& direction) {
    const auto flat = RockHorizontal(direction);
    if (flat.sqrMagnitude() < Platform::Math::Vector3::kEpsilon) return Platform::Math::Quaternion::identity();
    return Platform::Math::Quaternion::LookRotation(flat);
}

}  // namespace

// Points the copied pointers at the clone's own collider, harm volume and sounds. path_ is left
// alone, so a clone keeps the path of its source.
void RockBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    sphereCollider = map.Map(sphereCollider);
    harmful = map.Map(harmful);
    rollingSoundSource = map.Map(rollingSoundSource);
    crashSoundSource = map.Map(crashSoundSource);
}

std::string RockBehaviour::ActionName() const {
    return InGameStringTable::RockContextualAction().value_or(std::string());
}

// A radius of 1 under a scale of (1, 2, 1) gives 2, so the overlap query covers the collider's
// widest axis. Without a collider it is 0, which RollStep's spin has to allow for.
float RockBehaviour::R() const {
    if (!sphereCollider) return 0.0f;
    const auto scale = sphereCollider->transform()->lossyScale();
    return sphereCollider->radius() * std::max({scale.x, scale.y, scale.z});
}

// The assigned component wins. The fallback looks on the rock's own object only, so a volume on a
// child, as in the template, has to be assigned.
Harmful* RockBehaviour::HarmfulOf() const {
    return harmful ? harmful : (gameObject() ? gameObject()->GetComponent<Harmful>() : nullptr);
}

void RockBehaviour::SetCanHarm(bool value) {
    if (auto* h = HarmfulOf()) h->canHarm = value;
}

void RockBehaviour::Awake() {
    // Done here as well because ResetRock returns early without a path and would leave harming as
    // the template set it.
    SetCanHarm(false);
    ResetRock();
}

void RockBehaviour::OnDestroy() {
    // The timer's callbacks capture this, so the roll has to end before the rock goes away.
    StopRoll();
    AbstractInteractiveBehaviour::OnDestroy();
}

void RockBehaviour::SetPath(SplinePath* path) {
    path_ = path;
    ResetRock();
}

void RockBehaviour::ResetRock() {
    auto* path = path_.get();
    if (!path) return;
    transform()->SetPositionAndRotation(path->Point(0.0f), RockLook(path->Tangent(0.0f)));
    SetCanHarm(false);
}

void RockBehaviour::StopRoll() {
    if (roll_) roll_->Dispose();
    roll_.reset();
    rolling_ = false;
}

void RockBehaviour::OnTurnOn() {
    travelled_ = 0.0f;
    radius_ = R();
    circumference_ = RockTwoPi * radius_;
    if (rollingSoundSource) rollingSoundSource->Play();
    StopRoll();
    // Without a path (a client's copy) the rock does not roll: the host's rock is shown instead.
    if (!path_.get()) return;
    SetCanHarm(true);
    // Set before subscribing, so that a completion arriving during Subscribe is not overwritten.
    rolling_ = true;
    roll_ = ObservableExtensions::LerpTimer(periodInSeconds)
                .Subscribe([this](float t) { RollStep(t); }, nullptr, [this] {
                    rolling_ = false;
                    SetCanHarm(false);
                    if (rollingSoundSource) rollingSoundSource->Stop();
                    if (crashSoundSource) crashSoundSource->Play();
                });
}

void RockBehaviour::OnTurnOff() {
    StopRoll();
    ResetRock();
}

void RockBehaviour::RollStep(float t) {
    auto* path = path_.get();
    if (!path) return;
    const float a = motionCurve.keys().empty() ? t : motionCurve.Evaluate(t);
    const auto p = path->Point(a);
    const auto rolling = a == 0.0f ? transform()->forward() : path->Tangent(a);

    auto* self = transform();
    const auto q = self->position();
    // Closes a fifth of the gap each step: 5 units behind becomes 4. The rock trails the path
    // point instead of being placed on it.
    self->SetPosition(Platform::Math::Vector3::LerpUnclamped(q, p, FollowShare));

    if (sphereCollider) {
        auto* sphereTransform = sphereCollider->transform();
        const int count = Platform::Physics::Physics::OverlapSphereNonAlloc(sphereTransform->position(), radius_, colliders);
        const int defaultLayer = Platform::Core::LayerMask::NameToLayer("Default");
        Platform::Math::Vector3 summedDirection;
        float summedDepth = 0.0f;
        int counted = 0;
        for (int i = 0; i < count; ++i) {
            auto* other = colliders[static_cast<std::size_t>(i)];
            if (!other || other->gameObject()->layer() != defaultLayer || other->gameObject() == gameObject()) continue;
            Platform::Math::Vector3 direction;
            float depth = 0.0f;
            if (!Platform::Physics::Physics::ComputePenetration(sphereCollider, sphereTransform->position(),
                                                                sphereTransform->rotation(), other,
                                                                other->transform()->position(),
                                                                other->transform()->rotation(), direction, depth)) {
                continue;
            }
            // Counts a collider only when it is deeper than the sum so far. Depths 0.1 then 0.3
            // sum to 0.4 over two, a push of 0.2; a third of 0.35 would be skipped. The result
            // therefore depends on the order the query returns.
            if (depth <= summedDepth) continue;
            summedDirection = summedDirection + direction;
            summedDepth += depth;
            ++counted;
        }
        if (counted >= 1) {
            // Opposite directions can cancel out; the push is then zero instead of a normalised
            // near-zero vector.
            const auto push = summedDirection.magnitude() < Platform::Math::Vector3::kEpsilon
                                  ? Platform::Math::Vector3::zero()
                                  : summedDirection.normalized();
            self->SetPosition(self->position() + push * (summedDepth / static_cast<float>(counted)));
        }
        colliders.fill(nullptr);
    }

    // Measured after the push-out, so a rock held back by a wall hardly spins. With radius 1 the
    // circumference is about 6.28, and 3.14 travelled turns it 180 degrees.
    travelled_ += Platform::Math::Vector3::Distance(q, self->position());
    const float degrees = circumference_ > 0.0f ? travelled_ / circumference_ * 360.0f : 0.0f;
    // The spin about the local x axis is applied first and the heading after it, so the rock rolls
    // forwards whichever way it faces.
    self->SetRotation(RockLook(rolling) * Platform::Math::Quaternion::AngleAxis(degrees, Platform::Math::Vector3::right()));
}

void RockBehaviour::RegisterTemplate() {
    Platform::Assets::TemplateRegistry::Register(TemplateAddress, [] {
        auto root = Platform::Core::GameObject::CreateTemplate("Rock");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(TemplateAddress);
        // The rock itself is what the sensor offers and what the roll pushes out of the stage. Off
        // "Default", so that a roll is pushed out of the stage only, never out of another rock (or
        // another peer's copy of this one, where peers share a process).
        root->SetTag("Interactive");
        root->SetLayer(Platform::Core::LayerMask::IgnoreRaycast);
        auto* rock = root->AddComponent<RockBehaviour>();
        rock->sphereCollider = root->AddComponent<Platform::Physics::SphereCollider>();
        rock->sphereCollider->SetRadius(RockRadius);
        // The killer side moves it by psychokinesis.
        rock->availableRoles = {InGameCharacterRole::Killer};
        // Hurts while rolling: a trigger a little larger than the rock, off "Default" like it.
        auto* harm = Platform::Core::GameObject::Create("Harm", root->transform());
        harm->SetTag("Harmful");
        harm->SetLayer(Platform::Core::LayerMask::IgnoreRaycast);
        auto* reach = harm->AddComponent<Platform::Physics::SphereCollider>();
        reach->SetRadius(RockRadius + 0.2f);
        reach->SetIsTrigger(true);
        rock->harmful = harm->AddComponent<Harmful>();
        rock->harmful->damage = RockDamage;
        rock->harmful->cooldownTime = RockHarmCooldown;
        // The killer's sensor looks among highlightables only.
        root->AddComponent<Highlightable>();
        root->AddComponent<NetworkInteractive>()->interactive = rock;
        // The other peers have no path: they are shown where the host's rock rolls.
        root->AddComponent<Platform::Realtime::NetworkTransform>();
        return root;
    });
}

void RockBehaviour::UnregisterTemplate() { Platform::Assets::TemplateRegistry::Unregister(TemplateAddress); }

}  // namespace Orvik::Battle
