/*
 * Shows one result banner at a time and lets the caller wait until it has finished. Awake hides
 * them all; Play picks one through Choose, hides the rest and hands it to PlayToTheEnd. That last
 * step is static and touches no member, so it also serves animations that this component does not
 * own.
 */
#include "src/battle/hud/result/views/BattleResultAnimation.h"

#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"

namespace Orvik::Battle {

using SharedModels::BattleResult;
using SharedModels::PlayerRole;

BattleResultAnimation::BattleResultAnimation(const BattleResultAnimation& other)
    : Behaviour(other),
      loseAnimation(other.loseAnimation),
      drawAnimation(other.drawAnimation),
      winAnimation(other.winAnimation),
      perfectWinKillerAnimation(other.perfectWinKillerAnimation),
      perfectWinSurvivorAnimation(other.perfectWinSurvivorAnimation) {}

void BattleResultAnimation::RemapReferences(const Platform::Core::CloneMap& map) {
    loseAnimation = map.Map(loseAnimation.get());
    drawAnimation = map.Map(drawAnimation.get());
    winAnimation = map.Map(winAnimation.get());
    perfectWinKillerAnimation = map.Map(perfectWinKillerAnimation.get());
    perfectWinSurvivorAnimation = map.Map(perfectWinSurvivorAnimation.get());
}

void BattleResultAnimation::Awake() { HideResult(); }

void BattleResultAnimation::HideResult() {
    // An unset banner comes through as null and is skipped.
    for (auto* animation : {loseAnimation.get(), drawAnimation.get(), winAnimation.get(), perfectWinKillerAnimation.get(),
                            perfectWinSurvivorAnimation.get()}) {
        if (animation) animation->gameObject()->SetActive(false);
    }
}

Platform::UI::SimpleAnimation* BattleResultAnimation::Choose(PlayerRole role, BattleResult battleResult) const {
    // Checked before the outcome, so a bad role throws even when the outcome is None.
    if (role != PlayerRole::Survivor && role != PlayerRole::Killer) throw std::out_of_range("role");
    const bool survivor = role == PlayerRole::Survivor;
    switch (battleResult) {
        case BattleResult::None: return nullptr;
        // The losing side gets the plain lose banner however clear the win was: for
        // SurvivorPerfectWin a survivor sees perfectWinSurvivorAnimation and the killer sees
        // loseAnimation.
        case BattleResult::SurvivorPerfectWin: return survivor ? perfectWinSurvivorAnimation.get() : loseAnimation.get();
        case BattleResult::SurvivorWin: return survivor ? winAnimation.get() : loseAnimation.get();
        case BattleResult::Draw: return drawAnimation.get();
        case BattleResult::KillerWin: return survivor ? loseAnimation.get() : winAnimation.get();
        case BattleResult::KillerPerfectWin: return survivor ? loseAnimation.get() : perfectWinKillerAnimation.get();
    }
    // Each case above returns, so only a value outside the listed outcomes gets here.
    throw std::out_of_range("battleResult");
}

Platform::Async::Task<> BattleResultAnimation::Play(PlayerRole role, BattleResult battleResult) {
    auto* chosen = Choose(role, battleResult);
    // Leaves before HideResult, so a banner that is already showing stays when nothing was chosen.
    if (!chosen) co_return;
    HideResult();
    co_await PlayToTheEnd(chosen, Platform::Async::GetCancellationTokenOnDestroy(this));
}

Platform::Async::Task<> BattleResultAnimation::PlayToTheEnd(Platform::UI::SimpleAnimation* animation,
                                                           Platform::Async::CancellationToken cancellation) {
    // Held as a Ref because the wait spans frames: once the animation is destroyed the condition
    // below turns false, and the wait ends instead of reading a dead pointer.
    Platform::Core::Ref<Platform::UI::SimpleAnimation> target(animation);
    animation->gameObject()->SetActive(true);
    // Stopping first makes a state that is still playing start over.
    animation->Stop();
    animation->Play(StateName);
    auto stopped = Platform::Async::WaitWhile([target] { return target && target->IsPlaying(); },
                                              Platform::Async::PlayerLoopTiming::Update, cancellation);
    co_await stopped;
}

}  // namespace Orvik::Battle
