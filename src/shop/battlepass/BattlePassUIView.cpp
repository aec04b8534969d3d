/*
 * Fills the battle pass screen and turns its clicks into streams. SetTabs creates a tab per pass.
 * SetBattlePass writes the level, experience and purchase widgets at once, then waits for the
 * promoted reward and rebuilds the reward rows one icon at a time. UpdateItems later refreshes the
 * state of those rows without rebuilding them. The row list and the current pass id are the state
 * these methods share, and because loading suspends, the view and its rows are held through Refs
 * that are tested again after a wait.
 */
#include "src/shop/battlepass/BattlePassUIView.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "platform/ui/Toggle.h"
#include "src/data/DateTime.h"
#include "src/masterdata/SeasonMasterData.h"
#include "src/shop/battlepass/BattlePassPromotionView.h"
#include "src/shop/battlepass/BattlePassRewardListItem.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/Tab.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;

namespace {

// A set gives the contains lookups made for each reward and row; duplicate levels collapse into
// one entry.
std::set<std::int32_t> Levels(const std::vector<std::int32_t>& levels) { return {levels.begin(), levels.end()}; }

// Like the two helpers below, does nothing when the reference is empty, so a layout may leave out
// a widget without every caller testing for it.
void SetShown(const Ref<Platform::Core::GameObject>& go, bool value) {
    if (auto* object = go.get()) object->SetActive(value);
}

void Interactable(const Ref<Platform::UI::Button>& button, bool value) {
    if (auto* b = button.get()) b->SetInteractable(value);
}

void Write(const Ref<Platform::UI::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

}  // namespace

// Copies the authored references only. The click subject, the rows and the current pass id start
// out empty, so a clone has no subscribers and does not take over the rows of its source. Until
// RemapReferences runs, the references still point at the widgets of the source. A new authored
// field has to be added both here and there.
BattlePassUIView::BattlePassUIView(const BattlePassUIView& other)
    : Behaviour(other),
      fader(other.fader),
      rewardListContentRoot(other.rewardListContentRoot),
      rewardListItemTemplate(other.rewardListItemTemplate),
      levelText(other.levelText),
      expText(other.expText),
      nextExpText(other.nextExpText),
      expGauge(other.expGauge),
      premiumPassLockIcon(other.premiumPassLockIcon),
      normalMaxLevelText(other.normalMaxLevelText),
      premiumMaxLevelText(other.premiumMaxLevelText),
      tab(other.tab),
      buyPremiumPassButton(other.buyPremiumPassButton),
      purchaseText(other.purchaseText),
      purchasedText(other.purchasedText),
      promotionView(other.promotionView),
      remainedTime(other.remainedTime),
      logoImage(other.logoImage),
      premiumRewardListButton(other.premiumRewardListButton),
      purchaseLevelButton(other.purchaseLevelButton),
      informationButton(other.informationButton),
      characterShot(other.characterShot) {}

// Replaces each authored reference with what the clone map gives for it, so that the copy drives
// its own widgets.
void BattlePassUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    rewardListContentRoot = map.Map(rewardListContentRoot.get());
    rewardListItemTemplate = map.Map(rewardListItemTemplate.get());
    levelText = map.Map(levelText.get());
    expText = map.Map(expText.get());
    nextExpText = map.Map(nextExpText.get());
    expGauge = map.Map(expGauge.get());
    premiumPassLockIcon = map.Map(premiumPassLockIcon.get());
    normalMaxLevelText = map.Map(normalMaxLevelText.get());
    premiumMaxLevelText = map.Map(premiumMaxLevelText.get());
    tab = map.Map(tab.get());
    buyPremiumPassButton = map.Map(buyPremiumPassButton.get());
    purchaseText = map.Map(purchaseText.get());
    purchasedText = map.Map(purchasedText.get());
    promotionView = map.Map(promotionView.get());
    remainedTime = map.Map(remainedTime.get());
    logoImage = map.Map(logoImage.get());
    premiumRewardListButton = map.Map(premiumRewardListButton.get());
    purchaseLevelButton = map.Map(purchaseLevelButton.get());
    informationButton = map.Map(informationButton.get());
    characterShot = map.Map(characterShot.get());
}

// The template is only a pattern to clone from, so it is hidden; SetBattlePass activates each
// clone itself.
void BattlePassUIView::Awake() {
    if (auto* row = rewardListItemTemplate.get()) row->gameObject()->SetActive(false);
}

// Without a tab group the stream stays silent, so a subscriber needs no special case for it.
Observable<std::string> BattlePassUIView::OnTabSelected() const {
    auto* group = tab.get();
    if (!group) return Observable<std::string>::Never();
    return group->OnTabSelected();
}

// The id is read when the click arrives, not when the caller subscribes, so one subscription keeps
// working as the shown pass changes. It is empty before the first SetBattlePass, and also if the
// view has gone by then.
Observable<std::string> BattlePassUIView::CurrentIdOn(const Ref<Platform::UI::Button>& button) const {
    Ref<const BattlePassUIView> self(this);
    return UI::DialogParts::Clicks(button).Select([self](const Platform::Reactive::Unit&) {
        auto* view = self.get();
        return view ? view->currentBattlePassId : std::string();
    });
}

Observable<std::string> BattlePassUIView::OnPurchase() const { return CurrentIdOn(buyPremiumPassButton); }
Observable<std::string> BattlePassUIView::OnPremiumRewardList() const { return CurrentIdOn(premiumRewardListButton); }
Observable<std::string> BattlePassUIView::OnPurchaseLevel() const { return CurrentIdOn(purchaseLevelButton); }
Observable<Platform::Reactive::Unit> BattlePassUIView::OnInformation() const { return UI::DialogParts::Clicks(informationButton); }

Task<> BattlePassUIView::Show() { return UI::DialogParts::Fade(fader, true); }
Task<> BattlePassUIView::Hide() { return UI::DialogParts::Fade(fader, false); }

// Tabs are keyed by pass id, the same id that SelectTab takes. Nothing here removes tabs added by
// an earlier call.
void BattlePassUIView::SetTabs(const std::vector<BattlePassModel>& battlePassModels) {
    auto* group = tab.get();
    if (!group) return;
    for (const auto& model : battlePassModels) {
        auto info = group->AddTab(model.Id());
        auto* toggle = info ? info->Toggle.get() : nullptr;
        if (!toggle) continue;
        // Every text below the toggle gets the title, since a tab may hold more than one label.
        for (auto* text : toggle->gameObject()->GetComponentsInChildren<Platform::UI::Text>(true)) text->SetText(model.DisplayTitle());
    }
}

void BattlePassUIView::SelectTab(const std::string& id) {
    if (auto* group = tab.get()) group->Select(id);
}

// Rows already destroyed are skipped, so the result can be shorter than the stored list.
std::vector<BattlePassRewardListItem*> BattlePassUIView::Items() const {
    std::vector<BattlePassRewardListItem*> rows;
    for (const auto& ref : items)
        if (auto* row = ref.get()) rows.push_back(row);
    return rows;
}

// Parameters are taken by value so that the coroutine owns them across its waits; references into
// the model and the reward table stay usable for the same reason.
Task<> BattlePassUIView::SetBattlePass(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                       std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                       std::shared_ptr<const MasterData::SeasonMasterData> season, BattlePassModel battlePassModel,
                                       SharedModels::BattlePassExpTable expTable, SharedModels::BattlePassRewardTable rewardTable,
                                       Ref<PhotoBooth::PhotoBoothPresenter> characterBooth, Platform::Async::CancellationToken token) {
    Ref<BattlePassUIView> self(this);
    // Set before the first wait, so a button pressed while icons are still loading already reports
    // the new pass.
    currentBattlePassId = battlePassModel.Id();
    const auto& status = battlePassModel.Status();
    const std::int32_t level = status.Level;
    const std::int32_t exp = status.Exp;
    // Experience at which the next level starts, compared below with the experience held now.
    const std::int32_t next = expTable.GetBaseExpFromLevel(level + 1);
    std::int32_t premiumMax = 0;
    // The premium track runs to the highest level in the experience table; an empty table gives 0.
    for (const auto& row : expTable.Table) premiumMax = std::max(premiumMax, row.Level);
    const bool ended = battlePassModel.Ended(UtcNow());
    const bool premium = battlePassModel.Premium();

    Write(levelText, std::to_string(level));
    Write(expText, std::to_string(exp));
    // With 150 experience and a next threshold of 200 this shows 200 and the gauge stands at 0.75;
    // once the threshold is no longer above the experience held, MAX is shown instead.
    Write(nextExpText, next > exp ? std::to_string(next) : std::string(MaxText));
    if (auto* gauge = expGauge.get()) gauge->SetFillAmount(static_cast<float>(exp) / static_cast<float>(next));
    Write(normalMaxLevelText, std::to_string(battlePassModel.NormalPassMaxLevel()));
    Write(premiumMaxLevelText, std::to_string(premiumMax));
    // The lock and the buy button go together: both need a running pass that is not premium yet.
    // For an ended pass without premium the lock is hidden and the button disabled, while the
    // purchase text further down still shows, as it depends on premium alone.
    SetShown(premiumPassLockIcon, !ended && !premium);
    Interactable(buyPremiumPassButton, !ended && !premium);
    // Buying levels does not require premium, only a running pass below its maximum level.
    Interactable(purchaseLevelButton, !ended && !battlePassModel.IsLevelMax());
    SetShown(purchaseText, !premium);
    SetShown(purchasedText, premium);

    if (auto* promotion = promotionView.get())
        co_await promotion->Set(storeRepository, storeModelFactory, rewardTable.GetPromoted(battlePassModel.Id()), characterBooth, token);
    // Cancellation is tested before the view, so a cancelled call throws even when the view was
    // destroyed meanwhile.
    token.ThrowIfCancellationRequested();
    if (!self) co_return;
    if (auto* remained = remainedTime.get()) remained->SetDateTime(battlePassModel.Schedule().EndAt);
    // The old rows stay visible until the promoted reward is ready and are removed only now. If
    // the lookup below then throws, the list is left empty.
    for (const auto& ref : items)
        if (auto* row = ref.get()) Platform::Core::Object::Destroy(row->gameObject());
    items.clear();
    // A season's logo takes precedence over the pass's own.
    if (auto* logo = logoImage.get()) logo->SetSprite(season ? season->LogoSprite() : battlePassModel.LogoSprite());

    const auto& map = rewardTable.RewardMap();
    auto pass = std::find_if(map.begin(), map.end(), [&](const auto& p) { return p.BattlePassId == battlePassModel.Id(); });
    if (pass == map.end()) throw std::out_of_range("The reward table has no pass " + battlePassModel.Id());
    // Sorting works on a copy because the table is only read. The sort is stable, so groups of
    // equal level keep their table order.
    auto groups = pass->Levels;
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.Level < b.Level; });
    const auto received = Levels(status.ReceivedRewardLevels);
    const auto premiumReceived = Levels(status.ReceivedPremiumRewardLevels);
    const auto id = currentBattlePassId;
    for (const auto& group : groups) {
        // Looked up anew for each group, because the waits in the previous round may have outlived
        // the template or the content root. The rows built so far then remain.
        auto* templ = rewardListItemTemplate.get();
        auto* parent = rewardListContentRoot.get();
        if (!templ || !parent) co_return;
        auto* row = Platform::Core::Instantiate(templ, parent);
        row->gameObject()->SetActive(true);
        Ref<BattlePassRewardListItem> watched(row);
        // The subscription is tied to the row and ends with it, while the click is passed on
        // through the view's own subject, which outlives any rebuild.
        Platform::Reactive::AddTo(row->OnClickItem().Subscribe([self](const Click& click) {
                                      if (auto* view = self.get()) view->onClickItem.OnNext(click);
                                  }),
                                  row);
        // Stored before the first icon loads, so that a run cancelled halfway leaves its rows
        // where the next call finds and destroys them.
        items.push_back(watched);
        for (const auto& reward : group.Rows) {
            auto* live = watched.get();
            if (!live) co_return;
            // UpdateItems reads this level back to match the row with the received levels.
            live->SetLevel(reward.Level);
            if (reward.Premium) {
                // At level 5 without premium, a level 5 premium reward passes true for the first
                // flag and false for the second; with premium the two swap. A normal reward passes
                // false first and depends on the level alone for the second.
                co_await live->AddPremiumReward(storeRepository, storeModelFactory, id, reward.RewardId, !premium,
                                                premium && level >= reward.Level, premiumReceived.contains(reward.Level));
            } else {
                co_await live->AddNormalReward(storeRepository, storeModelFactory, id, reward.RewardId, false, level >= reward.Level,
                                               received.contains(reward.Level));
            }
            token.ThrowIfCancellationRequested();
            // The view may have been destroyed while the icon loaded, and its members must not be
            // touched after that.
            if (!self) co_return;
        }
    }
}

// Expects the model of the pass whose rows are on screen, since the id is not compared. The level,
// experience and purchase widgets are left as they are.
void BattlePassUIView::UpdateItems(const BattlePassModel& battlePassModel) {
    const auto& status = battlePassModel.Status();
    const auto received = Levels(status.ReceivedRewardLevels);
    const auto premiumReceived = Levels(status.ReceivedPremiumRewardLevels);
    for (const auto& ref : items) {
        auto* row = ref.get();
        if (!row) continue;
        // For a row of level 3 at pass level 5, the last flag below is true, and the first two
        // tell whether 3 is among the received normal and premium levels.
        const auto r = row->Level();
        row->UpdateState(received.contains(r), premiumReceived.contains(r), status.Level >= r);
    }
}

}  // namespace Orvik
