/*
 * Fills a fixed set of story rows from a list, forwards their clicks into one stream, and scrolls
 * towards the last released scenario. SetModel comes first: it gives the rows the models that
 * UnlockAnimation later searches by scenario id. SetModel may be called repeatedly, because the
 * list of subscribed rows keeps each row from being connected twice.
 */
#include "src/characters/detail/ScenarioSelectDialog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/characters/detail/ScenarioListItem.h"
#include "src/characters/story/ScenarioRewardItem.h"
#include "src/masterdata/RepairMemoriesMasterData.h"

namespace Orvik::Characters {

ScenarioSelectDialog::ScenarioSelectDialog(const ScenarioSelectDialog& other)
    : Behaviour(other),
      titleText(other.titleText),
      scenarioListItems(other.scenarioListItems),
      rewardItemEp5(other.rewardItemEp5),
      rewardItemEp10(other.rewardItemEp10),
      fadeAnimation(other.fadeAnimation),
      contentRoot(other.contentRoot),
      scrollRect(other.scrollRect) {}

void ScenarioSelectDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    titleText = map.Map(titleText.get());
    for (auto& item : scenarioListItems) item = map.Map(item.get());
    rewardItemEp5 = map.Map(rewardItemEp5.get());
    rewardItemEp10 = map.Map(rewardItemEp10.get());
    fadeAnimation = map.Map(fadeAnimation.get());
    contentRoot = map.Map(contentRoot.get());
    scrollRect = map.Map(scrollRect.get());
}

void ScenarioSelectDialog::SetModel(const std::vector<Entry>& list, const std::string& title) {
    if (auto* text = titleText.get()) text->SetText(title);
    if (list.size() > scenarioListItems.size()) {
        Platform::Core::Debug::LogWarning("The story list shows " + std::to_string(scenarioListItems.size()) + " of " +
                                          std::to_string(list.size()) + " scenarios");
    }
    const std::size_t count = std::min(list.size(), scenarioListItems.size());
    // -1 means that no released scenario was seen, and the scroll position is then left alone.
    int lastReleased = -1;
    for (std::size_t i = 0; i < count; ++i) {
        auto* item = scenarioListItems[i].get();
        if (!item) continue;
        // The object switched on is the item's parent, not the item itself.
        if (auto* row = item->transform()->parent()) row->gameObject()->SetActive(true);
        item->SetItemData(list[i].first);
        // Without this check a second SetModel would make each click arrive twice. The stored
        // pointers are only compared, never followed.
        if (std::find(subscribed.begin(), subscribed.end(), item) == subscribed.end()) {
            subscribed.push_back(item);
            auto clicked = onScenarioSelectButtonClicked;
            Platform::Reactive::AddTo(item->OnClicked().Subscribe([clicked](const std::shared_ptr<const CharacterScenarioModel>& model) {
                                          clicked.OnNext(model);
                                      }),
                                      item);
        }
        if (list[i].first && list[i].second) SetRewardItemData(*list[i].first, list[i].second);
        // The last released entry in list order wins, not the highest number.
        if (list[i].first && list[i].first->IsReleased() && list[i].first->RepairMemoriesMasterData())
            lastReleased = list[i].first->RepairMemoriesMasterData()->ScenarioNo();
    }
    // Scenario numbers start at 1 and child indexes at 0: with scenario 7 released last, index 6
    // is passed and six children lie above it.
    if (lastReleased >= 1) AdjustScrollPosition(lastReleased - 1);
}

void ScenarioSelectDialog::SetRewardItemData(const CharacterScenarioModel& scenario, const std::shared_ptr<const CatalogItemModel>& reward) {
    const auto& master = scenario.RepairMemoriesMasterData();
    if (!master) return;
    ScenarioRewardItem* widget = nullptr;
    // Only scenarios 5 and 10 have a reward widget; any other number leaves widget null and
    // returns below.
    if (master->ScenarioNo() == ScenarioEpisode10) widget = rewardItemEp10.get();
    else if (master->ScenarioNo() == ScenarioEpisode5) widget = rewardItemEp5.get();
    if (!widget) return;
    widget->gameObject()->SetActive(!scenario.IsRead());
    widget->SetRewardItem(scenario, reward);
}

// Adds up the heights of the children before index and turns the sum into a share of the content
// height.
void ScenarioSelectDialog::AdjustScrollPosition(int index) {
    auto* content = contentRoot.get();
    auto* scroll = scrollRect.get();
    if (!content || !scroll) return;
    auto* rect = content->gameObject()->GetComponent<Platform::UI::RectTransform>();
    if (!rect) return;
    const float height = rect->rect().height;
    // A content without height would make the division below meaningless.
    if (height <= 0.0f) return;
    float above = 0.0f;
    const int children = content->childCount();
    for (int k = 0; k < index && k < children; ++k) {
        if (auto* child = content->GetChild(k)->gameObject()->GetComponent<Platform::UI::RectTransform>()) above += child->rect().height;
    }
    // 1 is the top and 0 the bottom. With ten rows of 100 in a content of 1000, index 6 gives 1 -
    // 600 / 1000 = 0.4.
    scroll->SetVerticalNormalizedPosition(1.0f - above / height);
}

void ScenarioSelectDialog::UnlockAnimation(const std::vector<std::shared_ptr<const CharacterScenarioModel>>& scenarios) {
    for (const auto& scenario : scenarios) {
        if (!scenario) continue;
        ScenarioListItem* found = nullptr;
        for (auto& item : scenarioListItems) {
            auto* row = item.get();
            // The Model check matters because a row without a model reports an empty id, which
            // could otherwise match a scenario whose id is empty.
            if (row && row->Model() && row->ScenarioId() == scenario->Id()) {
                found = row;
                break;
            }
        }
        // Rows unlocked earlier in the same call stay unlocked when this throws.
        if (!found) throw std::out_of_range("No story row shows scenario " + scenario->Id());
        found->UnlockAnimation();
        // The fade is shared by the whole dialog, so one that is already playing is not restarted
        // by the next scenario.
        if (auto* animation = fadeAnimation.get(); animation && !animation->IsPlaying() && animation->HasState("Default"))
            animation->Play("Default");
    }
}

}  // namespace Orvik::Characters
