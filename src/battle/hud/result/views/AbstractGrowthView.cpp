/*
 * Runs the shared life of a growth panel, from the fade-in through the counted gauge to the
 * closing tap and the panel's own destruction. A derived panel calls Prepare first, then hands Run
 * an animator and two callbacks. While the animator plays, its change events redraw the texts and
 * the gauge through Draw, and its level events go to the derived panel, which can answer with
 * SpawnLevelUpEffect.
 */
#include "src/battle/hud/result/views/AbstractGrowthView.h"

#include <string>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/GameObject.h"

namespace Orvik::Battle {

using Platform::Reactive::Unit;

namespace {
void SetText(const Platform::Core::Ref<Platform::UI::Text>& text, std::int64_t value) {
    if (auto* target = text.get()) target->SetText(std::to_string(value));
}

// Ends the skip-by-tap on every way out of the count.
struct SubscriptionGuard {
    Platform::Reactive::DisposablePtr subscription;
    void Dispose() {
        if (subscription) subscription->Dispose();
        subscription = nullptr;
    }
    ~SubscriptionGuard() { Dispose(); }
};
}  // namespace

AbstractGrowthView::AbstractGrowthView(const AbstractGrowthView& other)
    : Behaviour(other),
      fader(other.fader),
      currentExpText(other.currentExpText),
      nextExpText(other.nextExpText),
      levelText(other.levelText),
      expGaugeImage(other.expGaugeImage),
      animationDuration(other.animationDuration),
      tweenPower(other.tweenPower),
      levelUpEffect(other.levelUpEffect),
      confirmation(other.confirmation),
      levelUpEffectDestroyTime(other.levelUpEffectDestroyTime),
      tapButton(other.tapButton) {}

void AbstractGrowthView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    currentExpText = map.Map(currentExpText.get());
    nextExpText = map.Map(nextExpText.get());
    levelText = map.Map(levelText.get());
    expGaugeImage = map.Map(expGaugeImage.get());
    levelUpEffect = map.Map(levelUpEffect.get());
    confirmation = map.Map(confirmation.get());
    tapButton = map.Map(tapButton.get());
}

// Experience is shown relative to the current level: with a total of 1250, a base of 1000 and a
// next base of 1500, the texts read 250 and 500. Widening first makes the subtraction run in 64
// bits.
void AbstractGrowthView::Draw(const ExpAnimator& animator) {
    SetText(currentExpText, std::int64_t{animator.CurrentExp()} - animator.CurrentBaseExp());
    SetText(nextExpText, std::int64_t{animator.NextBaseExp()} - animator.CurrentBaseExp());
    SetText(levelText, animator.CurrentLevel());
    if (auto* gauge = expGaugeImage.get()) gauge->SetFillAmount(animator.GaugeRate());
}

void AbstractGrowthView::Prepare() {
    if (auto* effect = levelUpEffect.get()) effect->SetActive(false);
    if (auto* mark = confirmation.get()) mark->SetActive(false);
}

Platform::Async::Task<> AbstractGrowthView::Run(std::shared_ptr<ExpAnimator> animator, std::function<void()> afterFadeIn,
                                                std::function<void(int)> onLevelUp) {
    Platform::Core::Ref<AbstractGrowthView> self(this);
    const auto destroyed = Platform::Async::GetCancellationTokenOnDestroy(this);
    SubscriptionGuard skip;
    if (auto* tap = tapButton.get()) {
        // Subscribed before the fade-in, so a tap during the fade reaches Skip as well. The weak
        // pointer keeps the button from prolonging the animator's life.
        std::weak_ptr<ExpAnimator> weak = animator;
        skip.subscription = tap->OnClickAsObservable().Subscribe([weak](Unit) {
            if (auto target = weak.lock()) target->Skip();
        });
    }
    if (auto* fade = fader.get()) co_await fade->FadeIn();
    // The panel may have been destroyed while it faded, and everything below uses its members.
    if (!self) co_return;
    if (afterFadeIn) afterFadeIn();
    // Both subscriptions must exist before Play starts, or its first changes and levels could be
    // missed. The callback takes a raw pointer because a shared one, stored in the animator's own
    // stream, would keep the animator alive in a cycle.
    Platform::Reactive::AddTo(animator->OnChanged().Subscribe([this, animator = animator.get()](Unit) { Draw(*animator); }), this);
    Platform::Reactive::AddTo(animator->OnLevelUp().Subscribe([onLevelUp = std::move(onLevelUp)](int level) {
        if (onLevelUp) onLevelUp(level);
    }),
                              this);
    co_await animator->Play(destroyed);
    // From here the button means close, so the skip handler goes before the next tap is awaited.
    // Without a button the panel fades out straight away.
    skip.Dispose();
    if (auto* mark = confirmation.get()) mark->SetActive(true);
    if (auto* tap = tapButton.get()) co_await tap->OnClickAsObservable().FirstAsTask(destroyed);
    if (!self) co_return;
    if (auto* fade = fader.get()) co_await fade->FadeOut();
    if (!self) co_return;
    Destroy(gameObject());
}

void AbstractGrowthView::SpawnLevelUpEffect(int level) {
    auto* effectTemplate = levelUpEffect.get();
    if (!effectTemplate) return;
    // Each level gets its own copy, so the effects of quick level-ups can overlap. The copy is
    // switched on below because Prepare has switched the template off.
    auto* effect = Platform::Core::Instantiate(effectTemplate, transform());
    if (!effect) return;
    effect->SetActive(true);
    effect->SetLevel(level);
    // The whole effect goes, not only its component.
    Destroy(effect->gameObject(), levelUpEffectDestroyTime);
}

}  // namespace Orvik::Battle
