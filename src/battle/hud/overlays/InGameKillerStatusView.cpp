/*
 * Drives the killer's HP and possession-time gauges from a character's events. Show replaces the
 * subscriptions of the character shown before, sets the starting HP and then follows changes. A
 * stun starts a separate refill task on the same HP gauge, so HP events and the refill both write
 * to it while the task runs. The boss performance reuses that refill without a character.
 */
#include "src/battle/hud/overlays/InGameKillerStatusView.h"

#include <algorithm>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Operators.h"
#include "platform/ui/Slider.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/utils/ObservableExtensions.h"

namespace Orvik::Battle {

namespace {

// A character without HP to speak of shows an empty gauge.
float KillerStatusRatio(std::int32_t hp, std::int32_t maxHp) {
    // Cast before dividing, as integer division would drop the fraction: 30 of 120 gives 0.25.
    return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
}

}  // namespace

void InGameKillerStatusView::RemapReferences(const Platform::Core::CloneMap& map) {
    hpGauge = map.Map(hpGauge.get());
    timeGauge = map.Map(timeGauge.get());
}

void InGameKillerStatusView::Show(CharacterBehaviour* character) {
    // Clear drops the old subscriptions but keeps the container usable for the ones added below.
    // With a null character the HP gauge is still switched on and keeps its last value.
    disposable.Clear();
    auto* hp = hpGauge.get();
    if (hp) hp->gameObject()->SetActive(true);
    if (!character) return;
    Platform::Core::Ref<CharacterBehaviour> ref(character);
    auto* timer = character->PossessionTimer();
    // Tested once per Show; a timer activated afterwards is picked up by the next Show.
    if (timer && timer->IsActivated) {
        if (auto* time = timeGauge.get()) time->gameObject()->SetActive(true);
        const float maxTime = timer->MaxPossessionTime;
        disposable.Add(timer->OnElapsedPossessionTimeChanged().Subscribe([this, maxTime](float elapsed) {
            // With a maximum of 10 seconds, 4 elapsed leaves 0.6. Time past the maximum goes
            // negative and is held at 0 below.
            const float left = maxTime > 0.0f ? 1.0f - elapsed / maxTime : 0.0f;
            if (auto* time = timeGauge.get()) time->SetValue(std::max(left, 0.0f));
        }));
    }
    if (hp) hp->SetValue(KillerStatusRatio(character->GhostHp(), character->MaxHp()));
    disposable.Add(character->OnGhostHpChanged().Subscribe([this, ref](std::int32_t value) {
        auto* c = ref.get();
        if (auto* gauge = hpGauge.get(); gauge && c) gauge->SetValue(KillerStatusRatio(value, c->MaxHp()));
    }));
    disposable.Add(character->OnStateChanged()
                       .Where([](CharacterStateType state) { return state == CharacterStateType::Stun; })
                       .Subscribe([this, ref](CharacterStateType) {
                           auto* c = ref.get();
                           // The stun time is read when the stun begins. The refill's token
                           // follows this view's destruction, not the subscriptions.
                           if (!c) return;
                           PlayHpRecoveryAnimation(c->StunTime, Platform::Async::GetCancellationTokenOnDestroy(this)).Forget();
                       }));
}

// Only hides the gauges; the subscriptions stay and keep setting values until the next Show or
// destruction.
void InGameKillerStatusView::Hide() {
    if (auto* hp = hpGauge.get()) hp->gameObject()->SetActive(false);
    if (auto* time = timeGauge.get()) time->gameObject()->SetActive(false);
}

Platform::Async::Task<> InGameKillerStatusView::PlayHpRecoveryAnimation(float animationTime,
                                                                        Platform::Async::CancellationToken token) {
    // The gauge is written before the filter, so the final value reaches it too; the first value
    // of 1 or more ends the task.
    co_await ObservableExtensions::LerpTimer(animationTime)
        .Do([this](float t) {
            if (auto* gauge = hpGauge.get()) gauge->SetValue(t);
        })
        .Where([](float t) { return t >= 1.0f; })
        .FirstAsTask(token);
}

Platform::Async::Task<> InGameKillerStatusView::PlayBossPerformance() {
    auto* hp = hpGauge.get();
    if (hp) {
        hp->SetValue(0.0f);
        hp->gameObject()->SetActive(true);
    }
    // Runs its full time even without a gauge, so a caller awaiting it keeps the same timing.
    co_await PlayHpRecoveryAnimation(3.0f, Platform::Async::GetCancellationTokenOnDestroy(this));
}

void InGameKillerStatusView::OnDestroy() { disposable.Dispose(); }

}  // namespace Orvik::Battle
