#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/LoginBonus.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Icon {
class RewardIcon;
}  // namespace Orvik::Icon
namespace Orvik::Repository {
class IStoreRepository;
class StoreModelFactory;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class FadeBehaviour;
}  // namespace Orvik::UI

namespace Orvik::Shop {

// Announces today's login bonus reward over its screen: the name, the icon, and a new-item mark for
// a character, skin, icon or frame the player did not hold before the grant.
class LoginBonusRewardReceivedDialog : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Text> itemNameText;
    Platform::Core::Ref<Icon::RewardIcon> rewardIcon;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::Core::GameObject> newIconRoot;

    LoginBonusRewardReceivedDialog() = default;
    LoginBonusRewardReceivedDialog(const LoginBonusRewardReceivedDialog& other)
        : Behaviour(other),
          fader(other.fader),
          itemNameText(other.itemNameText),
          rewardIcon(other.rewardIcon),
          closeButton(other.closeButton),
          newIconRoot(other.newIconRoot) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // `inventory` as it was before the reward was granted.
    Platform::Async::Task<> SetReward(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                                      std::shared_ptr<Repository::StoreModelFactory> storeModelFactory,
                                      std::vector<Platform::Backend::ItemInstance> inventory, SharedModels::LoginBonusReward reward);
    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> HideAndDestroy();
    // Clicks the close button, as a tap would.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;

private:
    bool closing = false;
};

}  // namespace Orvik::Shop
