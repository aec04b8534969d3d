#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"

namespace Orvik::Icon {
class RewardIcon;
}  // namespace Orvik::Icon
namespace Orvik::UI {
class ICatalogItemModelFactory;
class IStoreCatalogReader;
}  // namespace Orvik::UI

namespace Orvik {

// One battle pass reward with its marks. The names of two marks run against their meaning:
// `achieved` is the received mark (SetReceived), `receive` the receivable one (SetAchieved).
class BattlePassRewardListItemIcon : public Platform::Core::Behaviour {
public:
    // Authored; the marks, the lock and the button may be absent.
    Platform::Core::Ref<Platform::Core::GameObject> lockIcon;
    Platform::Core::Ref<Platform::Core::GameObject> achieved;
    Platform::Core::Ref<Platform::Core::GameObject> receive;
    Platform::Core::Ref<Platform::UI::Button> button;
    Platform::Core::Ref<Icon::RewardIcon> rewardIcon;

    BattlePassRewardListItemIcon() = default;
    BattlePassRewardListItemIcon(const BattlePassRewardListItemIcon& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Never publishes without a button.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClick() const;
    Platform::Async::Task<> SetCatalogItemId(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                             std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, std::string rewardId);
    void SetAmount(std::int32_t amount);
    void SetLocked(bool value);
    void SetReceived(bool value);
    void SetAchieved(bool value);

    bool IsPremium() const { return isPremium_; }
    void SetIsPremium(bool value) { isPremium_ = value; }
    bool Locked() const { return locked_; }

private:
    bool isPremium_ = false;
    bool locked_ = false;
};

}  // namespace Orvik
