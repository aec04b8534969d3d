/*
 * Flies one effect from the item to the catcher frame by frame, then places a second one on the
 * catcher. Either template may be missing, and the flight time still passes. Objects that can
 * vanish during an await are held weakly, and destroying this component cancels the flight.
 */
#include "src/battle/world/PickItemEffect.h"

#include <algorithm>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace Orvik::Battle {

Platform::Async::Task<> PickItemEffect::Play(Platform::Core::Transform* from, Platform::Core::Transform* target) {
    if (!from || !target) co_return;
    Platform::Core::Ref<Platform::Core::Transform> targetRef(target);
    const auto start = from->position();
    // Taken now: the flight does not chase a catcher who moves on.
    const auto end = target->position();
    const float duration = playTime;
    Platform::Core::Ref<Platform::Core::GameObject> moving;
    if (getEffectTemplate) {
        if (auto* made = Platform::Core::Instantiate(getEffectTemplate)) {
            made->transform()->SetPositionAndRotation(start, Platform::Math::Quaternion::identity());
            moving = made;
        }
    }
    const auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    float elapsed = 0.0f;
    // A playTime of 0 or less skips the loop, so the effect lands without waiting a frame.
    while (elapsed < duration) {
        try {
            co_await Platform::Async::NextFrame(cancellation);
        } catch (const Platform::Async::OperationCanceledException&) {
            // The effect went (a scene change) mid-flight: the flight goes with it, nothing lands.
            if (auto* go = moving.get()) Platform::Core::Object::Destroy(go);
            co_return;
        }
        elapsed += Platform::Core::Time::deltaTime();
        // The clamp makes the last step end exactly on the target: 0.26 s of 0.25 s gives t = 1.
        // The easing starts slowly, so t = 0.5 has covered only about 3% of the way.
        const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        if (auto* go = moving.get()) go->transform()->SetPosition(Platform::Math::Vector3::LerpUnclamped(start, end, EaseInQuint(t)));
    }
    auto* landed = targetRef.get();
    // A catcher destroyed in flight gets no done effect, but the moving one is still removed
    // below.
    if (landed && doneEffectTemplate) {
        if (auto* done = Platform::Core::Instantiate(doneEffectTemplate, landed)) {
            // Sets the template's local pose again, so the effect keeps its intended offset from
            // the catcher.
            done->transform()->SetLocalPosition(doneEffectTemplate->transform()->localPosition());
            done->transform()->SetLocalRotation(doneEffectTemplate->transform()->localRotation());
            Platform::Core::Object::Destroy(done, DoneEffectSeconds);
        }
    }
    if (auto* go = moving.get()) Platform::Core::Object::Destroy(go);
}

}  // namespace Orvik::Battle
