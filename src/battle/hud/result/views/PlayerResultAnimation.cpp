/*
 * Shows one of three result animations for a survivor row and plays it to its end. Awake turns
 * them all off; Play picks one by the result, sets the mark by the viewer's role, and clears the
 * others before handing its choice to BattleResultAnimation::PlayToTheEnd.
 */
#include "src/battle/hud/result/views/PlayerResultAnimation.h"

#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/GameObject.h"
#include "src/battle/hud/result/views/BattleResultAnimation.h"

namespace Orvik::Battle {

using SharedModels::PlayerResult;
using SharedModels::PlayerRole;

PlayerResultAnimation::PlayerResultAnimation(const PlayerResultAnimation& other)
    : Behaviour(other),
      loseAnimation(other.loseAnimation),
      winAnimation(other.winAnimation),
      inBattleAnimation(other.inBattleAnimation),
      tume(other.tume) {}

void PlayerResultAnimation::RemapReferences(const Platform::Core::CloneMap& map) {
    loseAnimation = map.Map(loseAnimation.get());
    winAnimation = map.Map(winAnimation.get());
    inBattleAnimation = map.Map(inBattleAnimation.get());
    tume = map.Map(tume.get());
}

void PlayerResultAnimation::Awake() { HideResult(); }

void PlayerResultAnimation::HideResult() {
    for (auto* animation : {loseAnimation.get(), winAnimation.get(), inBattleAnimation.get()}) {
        if (animation) animation->gameObject()->SetActive(false);
    }
}

Platform::Async::Task<> PlayerResultAnimation::Play(PlayerResult playerResult, PlayerRole role) {
    Platform::UI::SimpleAnimation* chosen = nullptr;
    switch (playerResult) {
        case PlayerResult::None: chosen = inBattleAnimation.get(); break;
        case PlayerResult::Escaped: chosen = winAnimation.get(); break;
        case PlayerResult::Dying:
        case PlayerResult::LostConnection: chosen = loseAnimation.get(); break;
        default: throw std::out_of_range("playerResult");
    }
    // Leaves before anything is touched, so with the animation unset the mark and a badge already
    // showing stay as they were.
    if (!chosen) co_return;
    // The role is the viewer's: after a battle as the killer every badge carries the mark.
    if (auto* mark = tume.get()) mark->SetActive(role == PlayerRole::Killer);
    // Clears a badge left from an earlier call. The chosen one is switched off too, so
    // PlayToTheEnd receives it inactive.
    HideResult();
    // The token is tied to this component's destruction, so the wait does not outlive the badge.
    co_await BattleResultAnimation::PlayToTheEnd(chosen, Platform::Async::GetCancellationTokenOnDestroy(this));
}

}  // namespace Orvik::Battle
