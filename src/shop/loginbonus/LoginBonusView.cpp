/*
 * Runs the login bonus track: it shows the end date and adds one cell per SetReward call. Each
 * call clones the template, places the clone after the cells already there, waits for it to fill,
 * and then connects its clicks to the view's subject. The number of cells under the content root
 * is the only record of the next slot, so the order of calls decides the order on screen.
 */
#include "src/shop/loginbonus/LoginBonusView.h"

#include "platform/core/TimeZone.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/RectTransform.h"
#include "src/shop/loginbonus/LoginBonusRewardItem.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Shop {

using Platform::Async::Task;
using Platform::Core::Ref;

// Written by hand to leave the click subject out: a clone starts with its own subject and does not
// share the source's subscribers.
LoginBonusView::LoginBonusView(const LoginBonusView& other)
    : Behaviour(other),
      fader(other.fader),
      closeButton(other.closeButton),
      itemTemplate(other.itemTemplate),
      contentRoot(other.contentRoot),
      dateTimeRoot(other.dateTimeRoot),
      dateTimeText(other.dateTimeText),
      daysText(other.daysText) {}

// The template and the content root are remapped as well, so a cloned view makes its cells from
// its own template and puts them in its own track.
void LoginBonusView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    itemTemplate = map.Map(itemTemplate.get());
    contentRoot = map.Map(contentRoot.get());
    dateTimeRoot = map.Map(dateTimeRoot.get());
    dateTimeText = map.Map(dateTimeText.get());
    daysText = map.Map(daysText.get());
}

// The template is a live object in the screen and has to be hidden; SetReward switches each clone
// on.
void LoginBonusView::Awake() {
    if (auto* cell = itemTemplate.get()) cell->gameObject()->SetActive(false);
}

Platform::Reactive::Observable<Platform::Reactive::Unit> LoginBonusView::OnCloseButtonClicked() const {
    return UI::DialogParts::Clicks(closeButton);
}

Task<> LoginBonusView::SetLoginBonus(SharedModels::LoginBonus, std::optional<DateTime> endAt) {
    if (auto* root = dateTimeRoot.get()) root->SetActive(endAt.has_value());
    if (endAt) {
        const auto utc = *endAt;
        // The offset is looked up for the end time itself, not for now, so an end date beyond a
        // daylight saving change gets the offset in force on that day.
        const DateTimeOffset local(utc, Platform::Core::TimeZone::LocalOffset(std::chrono::time_point_cast<std::chrono::system_clock::duration>(utc)));
        if (auto* text = dateTimeText.get()) text->SetDateTime(local);
    }
    return Platform::Async::CompletedTask();
}

// Looks at direct children only and skips those without the cell component. The result is empty
// when there is no content root.
std::vector<LoginBonusRewardItem*> LoginBonusView::Cells() const {
    std::vector<LoginBonusRewardItem*> cells;
    auto* root = contentRoot.get();
    if (!root) return cells;
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* cell = root->GetChild(i)->gameObject()->GetComponent<LoginBonusRewardItem>()) cells.push_back(cell);
    return cells;
}

Task<> LoginBonusView::SetReward(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                                 std::shared_ptr<Repository::StoreModelFactory> storeModelFactory, std::int32_t today, std::int32_t lastDay,
                                 SharedModels::LoginBonusReward reward) {
    Ref<LoginBonusView> self(this);
    if (auto* text = daysText.get()) text->SetText(std::to_string(today + 1));
    // Counted before the clone is made, since the clone would otherwise count itself and leave the
    // first slot empty.
    const auto index = Cells().size();
    auto* cell = Platform::Core::Instantiate(itemTemplate.get(), contentRoot.get());
    // Cells run left to right in call order, a cell's width apart.
    auto* rect = cell->gameObject()->GetComponent<Platform::UI::RectTransform>();
    auto* listRect = contentRoot->gameObject()->GetComponent<Platform::UI::RectTransform>();
    if (rect && listRect) {
        const float width = rect->sizeDelta().x;
        // Positions are measured from the track's centre. With a 1300 track and 180 cells, index 0
        // lands at -650 + 90 = -560 and index 6 at -560 + 1080 = 520.
        rect->SetAnchoredPosition({-listRect->sizeDelta().x / 2.0f + width / 2.0f + static_cast<float>(index) * width, 0.0f});
    }
    cell->gameObject()->SetActive(true);
    Ref<LoginBonusRewardItem> cellRef(cell);
    auto filling = cell->SetReward(std::move(storeRepository), std::move(storeModelFactory), today, lastDay, reward);
    co_await filling;
    // Either the view or the cell may be gone after the wait, and each is needed for the
    // subscription.
    if (!self || !cellRef) co_return;
    // The reward is captured by value, which is how a bare click turns into the reward of that
    // cell. The subscription is tied to the cell and ends with it.
    Platform::Reactive::AddTo(cellRef->OnClicked().Subscribe([self, reward](const Platform::Reactive::Unit&) {
                                  if (auto* view = self.get()) view->onRewardIconClicked.OnNext(reward);
                              }),
                              cellRef.get());
}

Task<> LoginBonusView::Show() { return UI::DialogParts::Fade(fader, true); }

Task<> LoginBonusView::Hide() { return UI::DialogParts::Fade(fader, false); }

}  // namespace Orvik::Shop
