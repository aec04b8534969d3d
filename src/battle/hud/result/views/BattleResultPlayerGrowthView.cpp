/*
 * Fills the player's experience panel and plays its growth, reporting levels as they are reached.
 * Play prepares the inherited panel, draws the animator's state, then hands the animator to Run,
 * whose callback announces the level, records it for attribution and spawns the effect.
 */
#include "src/battle/hud/result/views/BattleResultPlayerGrowthView.h"

#include "src/app/AttributionController.h"

namespace Orvik::Battle {

// The subject is not copied, so subscribers of the original hear nothing from a copy.
BattleResultPlayerGrowthView::BattleResultPlayerGrowthView(const BattleResultPlayerGrowthView& other)
    : AbstractGrowthView(other), playerNameText(other.playerNameText), profileIcon(other.profileIcon) {}

void BattleResultPlayerGrowthView::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractGrowthView::RemapReferences(map);
    playerNameText = map.Map(playerNameText.get());
    profileIcon = map.Map(profileIcon.get());
}

Platform::Async::Task<> BattleResultPlayerGrowthView::SetPlayerProfile(std::string displayName, std::string iconId,
                                                                       std::string frameId) {
    // Set before the icon is awaited, so the name does not wait for it.
    if (auto* text = playerNameText.get()) text->SetText(std::move(displayName));
    if (auto* icon = profileIcon.get()) co_await icon->Set(std::move(iconId), std::move(frameId));
}

Platform::Async::Task<> BattleResultPlayerGrowthView::Play(SharedModels::PlayerGrowth playerGrowth,
                                                           std::shared_ptr<ILevelResolver> resolver) {
    Prepare();
    auto animator = std::make_shared<ExpAnimator>(std::move(resolver), playerGrowth.PlayerExpChange, animationDuration, tweenPower);
    Draw(*animator);
    co_await Run(animator, nullptr, [this](int level) {
        // Subscribers are told before the effect is spawned; the signal carries no level number.
        onPlayerLevelUp.OnNext(Platform::Reactive::Unit{});
        if (auto* attribution = AttributionController::Instance()) attribution->CompleteLv(level);
        SpawnLevelUpEffect(level);
    });
}

}  // namespace Orvik::Battle
