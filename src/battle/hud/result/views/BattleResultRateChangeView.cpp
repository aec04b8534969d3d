/*
 * Plays the rate change as one coroutine: it fills in both ranks, fades in, waits for a tap, fades
 * out and destroys its own object. Texts, icons and markers are set before the fade-in starts, so
 * the screen does not appear half filled. The fade-in races against a tap, and a later, separate
 * tap closes the view. The comparisons of ranks are static and also serve the summary view.
 */
#include "src/battle/hud/result/views/BattleResultRateChangeView.h"

#include <string>
#include <vector>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/WhenAll.h"
#include "platform/core/GameObject.h"
#include "src/battle/hud/effecthelpers/TimelineHelper.h"

namespace Orvik::Battle {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using SharedModels::PlayerRank;
using SharedModels::PlayerRole;

namespace {
void SetText(const Platform::Core::Ref<Platform::UI::Text>& text, std::string value) {
    if (auto* target = text.get()) target->SetText(std::move(value));
}

std::string GradeName(const Platform::Core::Ref<Profile::RankText>& table, const PlayerRank& rank) {
    auto* names = table.get();
    // Without a name table the rank text becomes empty rather than keeping its authored content.
    return names ? names->Get(rank.Grade()) : std::string();
}

void SetActive(const Platform::Core::Ref<Platform::Core::GameObject>& target, bool active) {
    if (auto* go = target.get()) go->SetActive(active);
}

// At once without a button, so the screen never waits for a tap it cannot get.
Platform::Async::Task<> NextTap(Platform::Core::Ref<Platform::UI::Button> button, CancellationToken cancellation) {
    // Without a button both waits in Play end at once, so the view goes straight on to its
    // fade-out.
    auto* target = button.get();
    if (!target) co_return;
    co_await target->OnClickAsObservable().FirstAsTask(cancellation);
}
}  // namespace

// The copy first holds the original's references; RemapReferences then passes them through the
// clone map. A new reference field has to be added in both places.
BattleResultRateChangeView::BattleResultRateChangeView(const BattleResultRateChangeView& other)
    : Behaviour(other),
      fadeIn(other.fadeIn),
      fadeOut(other.fadeOut),
      titleText(other.titleText),
      fromRateText(other.fromRateText),
      fromRankText(other.fromRankText),
      fromRankIcon(other.fromRankIcon),
      afterRateText(other.afterRateText),
      toRankText(other.toRankText),
      toRankIcon(other.toRankIcon),
      rankStringTable(other.rankStringTable),
      tapButton(other.tapButton),
      rankUp(other.rankUp),
      rankDown(other.rankDown) {}

void BattleResultRateChangeView::RemapReferences(const Platform::Core::CloneMap& map) {
    fadeIn = map.Map(fadeIn.get());
    fadeOut = map.Map(fadeOut.get());
    titleText = map.Map(titleText.get());
    fromRateText = map.Map(fromRateText.get());
    fromRankText = map.Map(fromRankText.get());
    fromRankIcon = map.Map(fromRankIcon.get());
    afterRateText = map.Map(afterRateText.get());
    toRankText = map.Map(toRankText.get());
    toRankIcon = map.Map(toRankIcon.get());
    rankStringTable = map.Map(rankStringTable.get());
    tapButton = map.Map(tapButton.get());
    rankUp = map.Map(rankUp.get());
    rankDown = map.Map(rankDown.get());
}

Platform::Async::Task<> BattleResultRateChangeView::Play(PlayerRole role, int from, int to, int battleCount) {
    const auto destroyed = Platform::Async::GetCancellationTokenOnDestroy(this);
    Platform::Core::Ref<BattleResultRateChangeView> self(this);

    // A role other than these two keeps the authored title.
    if (role == PlayerRole::Survivor) SetText(titleText, SurvivorTitle);
    if (role == PlayerRole::Killer) SetText(titleText, KillerTitle);
    SetText(fromRateText, std::to_string(from));

    // Both ranks are built with the same battleCount, so only the rate differs between them.
    const PlayerRank fromRank(from, battleCount);
    if (auto* icon = fromRankIcon.get()) co_await icon->SetRank(fromRank.Grade(), fromRank.Number());
    // The view may have been destroyed while the icon was being set; its members must not be
    // touched after that.
    if (!self) co_return;
    SetText(fromRankText, GradeName(rankStringTable, fromRank));

    if (auto* count = afterRateText.get()) count->SetRange(from, to);

    const PlayerRank toRank(to, battleCount);
    if (auto* icon = toRankIcon.get()) co_await icon->SetRank(toRank.Grade(), toRank.Number());
    if (!self) co_return;
    SetText(toRankText, GradeName(rankStringTable, toRank));

    // Both markers are set either way, which overrides their authored state. An unchanged rank
    // hides both.
    SetActive(rankUp, IsRankUp(fromRank, toRank));
    SetActive(rankDown, IsRankDown(fromRank, toRank));

    {
        // Whichever ends first, the fade-in or a tap; the other is called off.
        auto race = CancellationTokenSource::CreateLinkedTokenSource(std::vector<CancellationToken>{destroyed});
        // The race token is linked to the destroy token, so destroying the view ends both waits
        // too.
        co_await Platform::Async::WhenAny(TimelineHelper::PlayAndWaitForCompletion(fadeIn.get(), race.Token()),
                                          NextTap(tapButton, race.Token()));
        // Stops the loser: a fade-in still playing after a tap, or a tap wait left over after the
        // fade-in.
        race.Cancel();
    }
    if (!self) co_return;
    // A tap during the fade shows its final state at once.
    SkipToTheEnd(fadeIn.get());

    // Subscribes anew, so the tap that cut the fade-in short does not also close the view.
    co_await NextTap(tapButton, destroyed);
    co_await TimelineHelper::PlayAndWaitForCompletion(fadeOut.get(), destroyed);
    if (!self) co_return;
    Destroy(gameObject());
}

// Accepts null, so a view without a fade-in timeline passes through.
void BattleResultRateChangeView::SkipToTheEnd(Platform::Timeline::PlayableDirector* timeline) {
    if (!timeline) return;
    timeline->SetTime(timeline->duration());
    // Applies the time just set, so it has to come after SetTime and before Stop.
    timeline->Evaluate();
    timeline->Stop();
}

bool BattleResultRateChangeView::IsRankUp(const PlayerRank& from, const PlayerRank& to) {
    // The grade decides first: from grade 3 number 1 to grade 4 number 5 is a rise, as 4 > 3, and
    // the numbers are not looked at.
    if (to.Grade() != from.Grade()) return to.Grade() > from.Grade();
    // Within grade 3, number 2 to number 1 is a rise, as 1 < 2; equal numbers are not.
    return to.Number() < from.Number();
}

// Not the plain negation of IsRankUp: for equal ranks both are false.
bool BattleResultRateChangeView::IsRankDown(const PlayerRank& from, const PlayerRank& to) {
    if (to.Grade() != from.Grade()) return to.Grade() < from.Grade();
    return to.Number() > from.Number();
}

}  // namespace Orvik::Battle
