#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/models/CatalogItemModel.h"
#include "src/models/CharacterScenarioModel.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/characters/detail/ScenarioListItem.h"
#include "src/ui/RewardIcon.h"
#include "src/characters/story/ScenarioRewardItem.h"

namespace Platform::UI {
class ScrollRect;
class SimpleAnimation;
class Text;
}  // namespace Platform::UI

namespace Orvik::Characters {

class ScenarioListItem;
class ScenarioRewardItem;

// The story list of a character: a fixed set of rows filled in scenario order, the first-read
// rewards of scenarios 5 and 10 while unread, and a scroll to the last released row.
class ScenarioSelectDialog : public Platform::Core::Behaviour {
public:
    static constexpr int ScenarioEpisode5 = 5;
    static constexpr int ScenarioEpisode10 = 10;
    using Entry = std::pair<std::shared_ptr<const CharacterScenarioModel>, std::shared_ptr<const CatalogItemModel>>;

    // Authored.
    Platform::Core::Ref<Platform::UI::Text> titleText;
    std::vector<Platform::Core::Ref<ScenarioListItem>> scenarioListItems;
    Platform::Core::Ref<ScenarioRewardItem> rewardItemEp5;
    Platform::Core::Ref<ScenarioRewardItem> rewardItemEp10;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> fadeAnimation;
    Platform::Core::Ref<Platform::Core::Transform> contentRoot;
    Platform::Core::Ref<Platform::UI::ScrollRect> scrollRect;

    ScenarioSelectDialog() = default;
    // A copy takes the authored fields; its click stream is its own.
    ScenarioSelectDialog(const ScenarioSelectDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Entries beyond the rows are left out with a warning.
    void SetModel(const std::vector<Entry>& list, const std::string& title);
    Platform::Reactive::Observable<std::shared_ptr<const CharacterScenarioModel>> OnScenarioSelectButtonClicked() const {
        return onScenarioSelectButtonClicked;
    }
    // std::out_of_range when a scenario has no row on show.
    void UnlockAnimation(const std::vector<std::shared_ptr<const CharacterScenarioModel>>& scenarios);

private:
    void SetRewardItemData(const CharacterScenarioModel& scenario, const std::shared_ptr<const CatalogItemModel>& reward);
    void AdjustScrollPosition(int index);

    Platform::Reactive::Subject<std::shared_ptr<const CharacterScenarioModel>> onScenarioSelectButtonClicked;
    std::vector<const ScenarioListItem*> subscribed;
};

}  // namespace Orvik::Characters
