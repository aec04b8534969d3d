#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "src/data/DateTime.h"
#include "src/data/LoginBonus.h"

namespace Orvik {
class AssetLoader;
namespace Repository {
class IStoreRepository;
class StoreModelFactory;
}  // namespace Repository
namespace UI {
class FadeBehaviour;
class ItemDetailToastAsyncFactory;
}  // namespace UI
}  // namespace Orvik

namespace Orvik::Shop {

// The presenter of a login bonus screen. The lobby sequence instantiates the screen's template
// itself and hands over the services. The close button fades the screen out and destroys its root.
class LoginBonusPresenter : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    // The reward received dialog shown by ShowReward.
    Platform::Assets::AssetReference rewardReceivedDialogTemplateAsset;

    LoginBonusPresenter();
    LoginBonusPresenter(const LoginBonusPresenter& other);
    ~LoginBonusPresenter() override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                std::shared_ptr<Repository::StoreModelFactory> storeModelFactory,
                std::shared_ptr<UI::ItemDetailToastAsyncFactory> itemDetailToastAsyncFactory);
    // Lays the track out: days 1 to the bonus's last day, `today` marked, the end date.
    Platform::Async::Task<> SetLoginBonus(SharedModels::LoginBonus loginBonus, std::int32_t today, std::optional<DateTime> endAt = std::nullopt);
    // The reward received dialog of the bonus's reward of `today`, until the player closes it.
    Platform::Async::Task<> ShowReward(SharedModels::LoginBonus loginBonus, std::vector<Platform::Backend::ItemInstance> inventory,
                                       std::int32_t today);

    // What the screen shows.
    std::int32_t Today() const { return today; }
    std::int32_t LastDay() const { return lastDay; }
    const std::optional<DateTime>& EndAt() const { return endAt; }
    // The reward the last ShowReward presented, "" before.
    const std::string& ShownRewardId() const { return shownRewardId; }
    bool Injected() const { return storeRepository != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Repository::IStoreRepository> storeRepository;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
    std::shared_ptr<UI::ItemDetailToastAsyncFactory> itemDetailToastAsyncFactory;
    std::shared_ptr<AssetLoader> assetLoader;
    std::int32_t today = 0;
    std::int32_t lastDay = 0;
    std::optional<DateTime> endAt;
    std::string shownRewardId;
};

}  // namespace Orvik::Shop
