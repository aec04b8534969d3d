#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::UI {
class Text;
}
namespace Orvik {
class CatalogItemModel;
class CharacterScenarioModel;
namespace Icon {
class RewardIcon;
}
}  // namespace Orvik

namespace Orvik::Characters {

// The first-read reward of a scenario in the story list's select dialog: its name and icon.
class ScenarioRewardItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Icon::RewardIcon> rewardIcon;
    Platform::Core::Ref<Platform::UI::Text> rewardName;

    ScenarioRewardItem() = default;
    ScenarioRewardItem(const ScenarioRewardItem& other) : Behaviour(other), rewardIcon(other.rewardIcon), rewardName(other.rewardName) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The item's display name, then its icon.
    void SetRewardItem(const CharacterScenarioModel& scenario, std::shared_ptr<const CatalogItemModel> item);
    void SetRewardText(const std::string& text);
    // Not awaited: the icon fills in when it has loaded.
    void SetRewardIcon(std::shared_ptr<const CatalogItemModel> item);
};

}  // namespace Orvik::Characters
