/*
 * Plays two effects in sequence as a coroutine, both created under this transform through one
 * loader, which is disposed when the component is destroyed.
 */
#include "src/battle/hud/widgets/TimeUpEffect.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"

namespace Orvik::Battle {

TimeUpEffect::TimeUpEffect() : assetLoader(std::make_unique<AssetLoader>()) {}

TimeUpEffect::TimeUpEffect(const TimeUpEffect& other)
    : Behaviour(other), loopEffect(other.loopEffect), startEffect(other.startEffect), assetLoader(std::make_unique<AssetLoader>()) {}

TimeUpEffect::~TimeUpEffect() = default;

void TimeUpEffect::OnDestroy() { assetLoader->Dispose(); }

Platform::Async::Task<> TimeUpEffect::Play() {
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    co_await assetLoader->InstantiateAsync(startEffect, transform(), false);
    // The component may be destroyed while the first load is awaited; the token then throws here,
    // so neither the delay nor the second effect starts.
    token.ThrowIfCancellationRequested();
    co_await Platform::Async::Delay(LoopDelaySeconds, token);
    co_await assetLoader->InstantiateAsync(loopEffect, transform(), false);
}

}  // namespace Orvik::Battle
