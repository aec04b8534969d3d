#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "src/battle/hud/IFeedMessageView.h"
#include "src/battle/world/IAutoUnlockerView.h"
#include "src/masterdata/FeedMessageMasterData.h"
#include "src/network/SkillEnterInformation.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class IProgression;
class InGameSurvivorsViewItem;

// The column of status items on the battle HUD: the local player's own character (or, on the
// killer side, the character it controls) on the fixed item, every other survivor on a clone of
// the template. Items stay for the whole battle; a leaving survivor's item empties.
class InGameSurvivorsView : public UI::FadeBehaviour, public IFeedMessageView, public IAutoUnlockerView {
public:
    // Authored.
    Platform::Core::Ref<InGameSurvivorsViewItem> playerItem;
    Platform::Core::Ref<InGameSurvivorsViewItem> itemTemplate;
    Platform::Core::Ref<Platform::Core::Transform> contentRoot;

    InGameSurvivorsView() = default;
    // The authored fields only: a copy has registered nobody.
    InGameSurvivorsView(const InGameSurvivorsView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetSurvivor(CharacterBehaviour* character);
    void UnsetSurvivor(int instanceId);
    void SetKiller(CharacterBehaviour* character);
    void UpdateKiller(CharacterBehaviour* character);
    void ShowFeed(CharacterBehaviour* character, MasterData::FeedMessageType feedType,
                  std::shared_ptr<Platform::Core::GameObject> feedTemplate) override;
    // Not awaited by the caller; they end with the fixed item.
    Platform::Async::Task<> PlayBossPerformance(CharacterBehaviour* immortalKiller, float transformationTime);
    Platform::Async::Task<> StunBossPerformance(float transformationTime);
    // A target starts the automatic-unlock display on the fixed item; none ends it.
    void SetAutoUnlocker(const std::string& labelName, std::shared_ptr<const IProgression> target);
    // The same, as the automatic unlocker finds the view.
    void ShowAutoUnlocker(const std::string& labelName, const IProgression* target) override;
    void EnterSkill(const Network::SkillEnterInformation& info);
    void ExitSkill(const Network::SkillEnterInformation& info);

    const std::vector<std::string>& OtherSurvivorIds() const { return otherSurvivorIds; }
    // The item registered for the character's instance id, or none.
    InGameSurvivorsViewItem* ItemOf(int instanceId) const;

private:
    static std::string KeyOf(int instanceId) { return std::to_string(instanceId); }
    InGameSurvivorsViewItem* Find(const std::string& key) const;
    static void SubscribeName(InGameSurvivorsViewItem* item, CharacterBehaviour* character);

    std::map<std::string, Platform::Core::Ref<InGameSurvivorsViewItem>> itemMap;
    std::vector<std::string> otherSurvivorIds;
};

}  // namespace Orvik::Battle
