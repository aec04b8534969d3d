/*
 * Declares the cell that LoginBonusView clones once per reward. Its widgets are refs set by the
 * template builder, and the code checks each display ref before use, so a layout may leave one
 * out.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/LoginBonus.h"

namespace Orvik::Icon {
class RewardIcon;
}  // namespace Orvik::Icon
namespace Orvik::Repository {
class IStoreRepository;
class StoreModelFactory;
}  // namespace Orvik::Repository

namespace Orvik::Shop {

// One day's cell of a login bonus track: its day number, the last day's look, today's background,
// the received marks and the reward's icon.
class LoginBonusRewardItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Icon::RewardIcon> rewardIcon;
    // The normal and last day plates exclude each other: SetReward shows one and hides the other,
    // though it writes the day number into both.
    Platform::Core::Ref<Platform::Core::GameObject> normalDayRoot;
    Platform::Core::Ref<Platform::UI::Text> normalDayText;
    Platform::Core::Ref<Platform::Core::GameObject> lastDayRoot;
    Platform::Core::Ref<Platform::UI::Text> lastDayText;
    Platform::Core::Ref<Platform::Core::GameObject> todayBgRoot;
    // Switched together, as one state; an empty list just means no received mark.
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> receivedObjects;
    Platform::Core::Ref<Platform::UI::Button> button;

    LoginBonusRewardItem() = default;
    // Copies the refs as they are, so a clone depends on RemapReferences to reach its own widgets.
    LoginBonusRewardItem(const LoginBonusRewardItem& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Ends once the icon is set, or early if the cell is destroyed while waiting.
    Platform::Async::Task<> SetReward(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                                      std::shared_ptr<Repository::StoreModelFactory> storeModelFactory, std::int32_t today,
                                      std::int32_t lastDay, SharedModels::LoginBonusReward reward);
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClicked() const;
};

}  // namespace Orvik::Shop
