/*
 * Looks through the active touches every frame and starts a detached task for each one that has
 * just begun. The task rents a mark from the pool, awaits its play and then returns it. The pool
 * exists from `Start` until `OnDestroy`, and outside that span a request ends without showing a
 * mark.
 */
#include "src/ui/TapEffectManager.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/input/InputSystem.h"

namespace Orvik::UI {

using Platform::Input::InputSystem;

TapEffectManager::~TapEffectManager() = default;

void TapEffectManager::RemapReferences(const Platform::Core::CloneMap& map) {
    tapEffectTemplate = map.Map(tapEffectTemplate.get());
    tapEffectRoot = map.Map(tapEffectRoot.get());
}

void TapEffectManager::Start() {
    InputSystem::EnableTouchTracking();
    tracking = true;
    pool = std::make_shared<EffectPool>(tapEffectTemplate, tapEffectRoot);
}

void TapEffectManager::Update() {
    if (!pool) return;
    for (const auto& touch : InputSystem::activeTouches())
        if (touch.phase == Platform::Input::TouchPhase::Began) ShowTapEffect(touch.startPosition).Forget();
}

Platform::Async::Task<> TapEffectManager::ShowTapEffect(Platform::Math::Vector2 position) {
    // The local share keeps the pool object alive across the await, even if `OnDestroy` drops the
    // member meanwhile.
    auto owner = pool;
    if (!owner) co_return;
    Platform::Core::Ref<TapEffect> effect = owner->Rent();
    auto* instance = effect.get();
    if (!instance) co_return;
    try {
        auto shown = instance->ShowTapEffect(position, Platform::Async::GetCancellationTokenOnDestroy(this));
        co_await shown;
    } catch (const Platform::Async::OperationCanceledException&) {
        // The manager or the mark went: nothing to give back.
        co_return;
    }
    owner->Return(effect.get());
}

void TapEffectManager::OnDestroy() {
    if (pool) pool->Dispose();
    pool.reset();
    // Tracking is switched off only if `Start` switched it on, which keeps the two calls paired.
    if (tracking) InputSystem::DisableTouchTracking();
    tracking = false;
}

}  // namespace Orvik::UI
