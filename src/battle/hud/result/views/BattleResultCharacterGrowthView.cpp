/*
 * Plays the character's growth panel: it fills in the name and icon, then leaves the fade, count
 * and closing tap to the base class's Run. Two callbacks feed the log, one with the gained
 * experience after the fade-in and one for each level reached. OnLevelUp also tells subscribers
 * and spawns the effect.
 */
#include "src/battle/hud/result/views/BattleResultCharacterGrowthView.h"

#include <cstdint>
#include <string>

#include "platform/localization/StringFormatter.h"
#include "src/masterdata/CharacterMasterDataRepository.h"

namespace Orvik::Battle {

using Platform::Localization::StringFormatter;

// The level-up subject is left out, so a clone starts without the source's subscribers.
BattleResultCharacterGrowthView::BattleResultCharacterGrowthView(const BattleResultCharacterGrowthView& other)
    : AbstractGrowthView(other), characterNameText(other.characterNameText), avatarIcon(other.avatarIcon), logView(other.logView) {}

void BattleResultCharacterGrowthView::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractGrowthView::RemapReferences(map);
    characterNameText = map.Map(characterNameText.get());
    avatarIcon = map.Map(avatarIcon.get());
    logView = map.Map(logView.get());
}

Platform::Async::Task<> BattleResultCharacterGrowthView::Play(SharedModels::PlayerGrowth playerGrowth,
                                                              std::shared_ptr<ILevelResolver> resolver,
                                                              SharedModels::CharacterExpTable characterExpTable) {
    Platform::Core::Ref<BattleResultCharacterGrowthView> self(this);
    Prepare();
    // Refers into this coroutine's own copy of playerGrowth, so it stays valid across the awaits.
    const auto& change = playerGrowth.CharacterExpChange;
    // From 900 to 1350 gives 450, logged as "Exp +450".
    const std::int64_t gained = std::int64_t{change.To} - change.From;
    auto animator = std::make_shared<ExpAnimator>(resolver, change, animationDuration, tweenPower);

    MasterData::CharacterMasterDataRepository repository;
    const auto master = co_await repository.Get(playerGrowth.CharacterId);
    if (!self) co_return;
    // Without master data the name and icon stay as authored, and the panel still plays.
    if (master) {
        if (auto* text = characterNameText.get()) text->SetText(master->DisplayName());
        if (auto* icon = avatarIcon.get()) co_await icon->Show(master->IconSpriteAsset());
        if (!self) co_return;
    }
    // Run redraws only once the count begins, so the starting values are drawn here to be visible
    // during the fade-in.
    Draw(*animator);
    auto logGain = [this, gained] {
        if (auto* log = logView.get()) log->AddLog(StringFormatter::Format(ExpLogFormat, {std::to_string(gained)}));
    };
    auto reactToLevel = [this, table = std::move(characterExpTable)](int level) { OnLevelUp(level, table); };
    auto run = Run(animator, std::move(logGain), std::move(reactToLevel));
    co_await run;
}

// The level is the one just reached: 5 logs "Level up 4 → 5" and asks the table for the points
// between 4 and 5. A step without points adds no second line. Without a log, the event and the
// effect still happen.
void BattleResultCharacterGrowthView::OnLevelUp(int level, const SharedModels::CharacterExpTable& table) {
    onCharacterLevelUp.OnNext(Platform::Reactive::Unit{});
    auto* log = logView.get();
    if (log)
        log->AddLog(StringFormatter::Format(LevelUpLogFormat, {std::to_string(level - 1), std::to_string(level)}));
    const int points = table.CalculateSkillPointsGained(level - 1, level);
    if (points > 0 && log) log->AddLog(StringFormatter::Format(SkillPointLogFormat, {std::to_string(points)}));
    SpawnLevelUpEffect(level);
}

}  // namespace Orvik::Battle
