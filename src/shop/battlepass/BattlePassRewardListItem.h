/*
 * Declares the row that shows one level's rewards. A row is cloned from a template, given its
 * level and filled through asynchronous add calls; after that UpdateState refreshes its marks
 * without rebuilding the icons.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Text.h"

namespace Orvik::UI {
class ICatalogItemModelFactory;
class IStoreCatalogReader;
}  // namespace Orvik::UI

namespace Orvik {

class BattlePassRewardListItemIcon;

// One level of the reward list: its normal and its premium column of icons. A tap on any icon
// publishes (pass id, reward id, the row's level).
class BattlePassRewardListItem : public Platform::Core::Behaviour {
public:
    using Click = std::tuple<std::string, std::string, std::int32_t>;

    // Authored.
    Platform::Core::Ref<BattlePassRewardListItemIcon> rewardIconTemplate;
    Platform::Core::Ref<Platform::UI::Text> levelText;
    // Parents of the cloned icons; AddReward picks one by isPremium.
    Platform::Core::Ref<Platform::Core::Transform> normalRewardContentRoot;
    Platform::Core::Ref<Platform::Core::Transform> premiumRewardsContentRoot;

    BattlePassRewardListItem() = default;
    // Used for cloning and followed by RemapReferences, which moves the copied references to the
    // clone's own nodes.
    BattlePassRewardListItem(const BattlePassRewardListItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Click> OnClickItem() const { return onClickItem; }
    void SetLevel(std::int32_t value);
    std::int32_t Level() const { return level_; }
    // Holds icons whose loading has finished. An entry may refer to an icon destroyed since, so
    // check it before use.
    const std::vector<Platform::Core::Ref<BattlePassRewardListItemIcon>>& Icons() const { return icons_; }

    // The task ends once the icon has loaded and its taps are connected.
    Platform::Async::Task<> AddNormalReward(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                            std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, std::string battlePassId,
                                            std::string rewardId, bool locked, bool achieved, bool received);
    Platform::Async::Task<> AddPremiumReward(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                             std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, std::string battlePassId,
                                             std::string rewardId, bool locked, bool achieved, bool received);
    // Shared by the two methods above; locked, achieved and received set only the starting marks.
    Platform::Async::Task<> AddReward(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                      std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, bool isPremium,
                                      std::string battlePassId, std::string rewardId, bool locked, bool achieved, bool received);
    // Does not change the lock; a premium icon keeps the one it was given when added.
    void UpdateState(bool received, bool premiumReceived, bool achieved);

protected:
    void Awake() override;

private:
    // One subject for all icons of the row, so a subscriber need not follow icons added later.
    Platform::Reactive::Subject<Click> onClickItem;
    // Stays 0 until SetLevel is called.
    std::int32_t level_ = 0;
    std::vector<Platform::Core::Ref<BattlePassRewardListItemIcon>> icons_;
};

}  // namespace Orvik
