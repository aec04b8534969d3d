/*
 * Fills the summary in a fixed order, rate, character, player level, battle passes, and fades it
 * in only after that; a tap then fades it out and destroys it. Show is the entry point and awaits
 * the other setters one by one. Since the view can be destroyed during a wait, the setters hold a
 * reference to it and test that before writing to widgets after their lookups. The level resolvers
 * are shared pointers that may be null, in which case the matching level bar is left as it is.
 */
#include "src/battle/hud/result/views/BattleResultSummaryView.h"

#include <string>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/GameObject.h"
#include "platform/localization/StringFormatter.h"
#include "src/battle/hud/result/views/BattleResultRateChangeView.h"
#include "src/masterdata/BattlePassMasterDataRepository.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/settings/AppSetting.h"
#include "src/settings/MatchMakingQueue.h"

namespace Orvik::Battle {

using Platform::Localization::StringFormatter;
using SharedModels::PlayerRank;

namespace {
void SetText(const Platform::Core::Ref<Platform::UI::Text>& text, std::string value) {
    if (auto* target = text.get()) target->SetText(std::move(value));
}

void SetActive(const Platform::Core::Ref<Platform::Core::GameObject>& target, bool active) {
    if (auto* go = target.get()) go->SetActive(active);
}

// Declared without a body, so only the block types specialised below can be remapped; a new kind
// of block needs its own specialisation.
template <class View>
void RemapView(View& view, const Platform::Core::CloneMap& map);

// The blocks are plain structs that the clone map does not reach by itself, so their references
// are mapped one by one. A field missing here would keep pointing at the original's widget.
template <>
void RemapView(BattleResultSummaryView::RateView& view, const Platform::Core::CloneMap& map) {
    view.fromRateText = map.Map(view.fromRateText.get());
    view.fromRankText = map.Map(view.fromRankText.get());
    view.toRateText = map.Map(view.toRateText.get());
    view.toRankText = map.Map(view.toRankText.get());
    view.rankIcon = map.Map(view.rankIcon.get());
    view.rankUp = map.Map(view.rankUp.get());
    view.bodyRoot = map.Map(view.bodyRoot.get());
    view.maskText = map.Map(view.maskText.get());
}

template <>
void RemapView(BattleResultSummaryView::CharacterLevelGrowthView& view, const Platform::Core::CloneMap& map) {
    view.playerNameText = map.Map(view.playerNameText.get());
    view.levelGrowthView = map.Map(view.levelGrowthView.get());
    view.logView = map.Map(view.logView.get());
}

template <>
void RemapView(BattleResultSummaryView::BattlePassGrowthView& view, const Platform::Core::CloneMap& map) {
    view.root = map.Map(view.root.get());
    view.titleNameText = map.Map(view.titleNameText.get());
    view.levelGrowthView = map.Map(view.levelGrowthView.get());
}

bool IsRankedQueue(const std::string& queueName) {
    // Without a configured ranked queue, no battle counts as ranked.
    auto ranked = AppSetting::RankMatchMakingQueue();
    return ranked && ranked->QueueName() == queueName;
}
}  // namespace

// Copies the blocks by value, references included; RemapReferences then exchanges those for the
// clone's.
BattleResultSummaryView::BattleResultSummaryView(const BattleResultSummaryView& other)
    : Behaviour(other),
      fader(other.fader),
      tapButton(other.tapButton),
      rankStringTable(other.rankStringTable),
      rateView(other.rateView),
      characterLevelGrowthView(other.characterLevelGrowthView),
      playerLevelGrowthView(other.playerLevelGrowthView),
      battlePassGrowthViews(other.battlePassGrowthViews) {}

BattleResultSummaryView::~BattleResultSummaryView() = default;

void BattleResultSummaryView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    tapButton = map.Map(tapButton.get());
    rankStringTable = map.Map(rankStringTable.get());
    RemapView(rateView, map);
    RemapView(characterLevelGrowthView, map);
    playerLevelGrowthView = map.Map(playerLevelGrowthView.get());
    for (auto& view : battlePassGrowthViews) RemapView(view, map);
}

Platform::Async::Task<> BattleResultSummaryView::Show(SharedModels::LastBattleResult lastBattleResult,
                                                      std::shared_ptr<ILevelResolver> characterLevelResolver,
                                                      std::shared_ptr<ILevelResolver> playerLevelResolver,
                                                      std::shared_ptr<ILevelResolver> battlePassLevelResolver,
                                                      SharedModels::CharacterExpTable characterExpTable) {
    Platform::Core::Ref<BattleResultSummaryView> self(this);
    const auto destroyed = Platform::Async::GetCancellationTokenOnDestroy(this);
    if (IsRankedQueue(lastBattleResult.QueueName)) {
        co_await SetRate(lastBattleResult.RateChange, lastBattleResult.TotalBattleCount);
    } else {
        // A battle outside the ranked queue hides the rate block and shows the mask text instead.
        // The ranked branch touches neither and relies on their authored state.
        SetActive(rateView.bodyRoot, false);
        SetActive(rateView.maskText, true);
    }
    if (!self) co_return;
    // Refers into the by-value parameter, which lives in the coroutine's frame and so outlasts the
    // waits below.
    const auto& growth = lastBattleResult.PlayerGrowth;
    co_await SetCharacterGrowth(growth, characterLevelResolver, characterExpTable);
    if (!self) co_return;
    // SetExpChange takes the resolver by reference, so a null one has to be ruled out first.
    if (auto* view = playerLevelGrowthView.get(); view && playerLevelResolver)
        view->SetExpChange(growth.PlayerExpChange, *playerLevelResolver);
    // Stops at the shorter of the two: five passes fill the three blocks and the rest are ignored,
    // while one pass fills block 0 only.
    for (size_t i = 0; i < growth.BattlePassGrowth.size() && i < battlePassGrowthViews.size(); ++i) {
        // Awaited in turn, so the blocks are filled in list order and the fade-in waits for the
        // last.
        co_await SetBattlePassGrowth(static_cast<int>(i), growth.BattlePassGrowth[i], battlePassLevelResolver);
        if (!self) co_return;
    }
    if (auto* fade = fader.get()) co_await fade->FadeIn();
    // Without a button there is no wait, and the fade-out follows the fade-in directly.
    if (auto* tap = tapButton.get()) co_await tap->OnClickAsObservable().FirstAsTask(destroyed);
    if (!self) co_return;
    if (auto* fade = fader.get()) co_await fade->FadeOut();
    if (!self) co_return;
    Destroy(gameObject());
}

Platform::Async::Task<> BattleResultSummaryView::SetRate(SharedModels::IntChange rateChange, int battleCount) {
    Platform::Core::Ref<BattleResultSummaryView> self(this);
    const PlayerRank from(rateChange.From, battleCount);
    const PlayerRank to(rateChange.To, battleCount);
    // Without the table both rank names are written as empty texts.
    auto* names = rankStringTable.get();
    SetText(rateView.fromRateText, std::to_string(rateChange.From));
    SetText(rateView.fromRankText, names ? names->Get(from.Grade()) : std::string());
    SetText(rateView.toRateText, std::to_string(rateChange.To));
    SetText(rateView.toRankText, names ? names->Get(to.Grade()) : std::string());
    // One icon serves the whole block, and it shows the rank after the battle.
    if (auto* icon = rateView.rankIcon.get()) co_await icon->SetRank(to.Grade(), to.Number());
    if (!self) co_return;
    // No rank-down marker here.
    SetActive(rateView.rankUp, IsRankUp(from, to));
}

Platform::Async::Task<> BattleResultSummaryView::SetCharacterGrowth(SharedModels::PlayerGrowth growth,
                                                                    std::shared_ptr<ILevelResolver> levelResolver,
                                                                    SharedModels::CharacterExpTable characterExpTable) {
    Platform::Core::Ref<BattleResultSummaryView> self(this);
    MasterData::CharacterMasterDataRepository repository;
    // The repository is a local of this coroutine and stays alive until the lookup has ended.
    const auto master = co_await repository.Get(growth.CharacterId);
    if (!self) co_return;
    auto& view = characterLevelGrowthView;
    // An unknown character leaves the name as it is; the growth and the log are still filled in.
    if (master) SetText(view.playerNameText, master->DisplayName());
    if (auto* level = view.levelGrowthView.get(); level && levelResolver) level->SetExpChange(growth.CharacterExpChange, *levelResolver);
    // Widened before subtracting, so a large gap between the two values cannot overflow int. From
    // 1200 to 1500 gives 300, logged as "Exp +300".
    const std::int64_t gained = std::int64_t{growth.CharacterExpChange.To} - growth.CharacterExpChange.From;
    auto* log = view.logView.get();
    // AddLog only queues the line, so this method does not wait for the log to play.
    if (log) log->AddLog(StringFormatter::Format(ExpLogFormat, {std::to_string(gained)}));
    const int points = characterExpTable.CalculateSkillPointsGained(growth.CharacterLevelChange.From, growth.CharacterLevelChange.To);
    // Queued second, so it follows the experience line. With 2 points it reads "2スキルポイントを獲得"; with
    // none the line is left out.
    if (points > 0 && log) log->AddLog(StringFormatter::Format(SkillPointLogFormat, {std::to_string(points)}));
}

Platform::Async::Task<> BattleResultSummaryView::SetBattlePassGrowth(int index, SharedModels::BattlePassGrowth growth,
                                                                     std::shared_ptr<ILevelResolver> levelResolver) {
    // Keeps the array access below in range when the method is called directly, as Show already
    // limits its own index.
    if (index < 0 || index >= MaxBattlePassCount) co_return;
    Platform::Core::Ref<BattleResultSummaryView> self(this);
    MasterData::BattlePassMasterDataRepository repository;
    const auto master = co_await repository.Get(growth.BattlePassId);
    if (!self) co_return;
    auto& block = battlePassGrowthViews[static_cast<size_t>(index)];
    // Done after the lookup and even if no master data is found, so a pass without a title still
    // shows its growth.
    SetActive(block.root, true);
    if (master) SetText(block.titleNameText, master->Title());
    if (auto* level = block.levelGrowthView.get(); level && levelResolver) level->SetExpChange(growth.ExpChange, *levelResolver);
}

bool BattleResultSummaryView::IsRankUp(const PlayerRank& from, const PlayerRank& to) {
    // Shares the rule of the rate-change view, so both screens agree on what counts as a rise.
    return BattleResultRateChangeView::IsRankUp(from, to);
}

}  // namespace Orvik::Battle
