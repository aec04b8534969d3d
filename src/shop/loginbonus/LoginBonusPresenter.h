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
#include "src/data/DateTime.h"
#include "src/data/LoginBonus.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
class AssetLoader;
namespace Repository {
class IStoreRepository;
class StoreModelFactory;
}  // namespace Repository
namespace UI {
class ItemDetailToastAsyncFactory;
}  // namespace UI
}  // namespace Orvik

namespace Orvik::Shop {

class LoginBonusView;

// A login bonus screen: the track of daily rewards with today and the days received marked, then
// today's reward in the received dialog. The lobby sequence instantiates it, hands it its services
// and drives it; a cell's tap opens the reward's detail popup.
class LoginBonusPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<LoginBonusView> loginBonusView;
    // The reward received dialog shown by ShowReward.
    Platform::Assets::AssetReference rewardReceivedDialogTemplateAsset;

    LoginBonusPresenter();
    LoginBonusPresenter(const LoginBonusPresenter& other);
    ~LoginBonusPresenter() override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                std::shared_ptr<Repository::StoreModelFactory> storeModelFactory,
                std::shared_ptr<UI::ItemDetailToastAsyncFactory> itemDetailToastAsyncFactory);
    // The end date, then one cell per reward day in table order, all filled together.
    Platform::Async::Task<> SetLoginBonus(SharedModels::LoginBonus loginBonus, std::int32_t today, std::optional<DateTime> endAt = std::nullopt);
    // The received dialog of the reward of `today`, until the player closes it.
    Platform::Async::Task<> ShowReward(SharedModels::LoginBonus loginBonus, std::vector<Platform::Backend::ItemInstance> inventory,
                                       std::int32_t today);
    Platform::Async::Task<> OpenRewardDetailDialog(SharedModels::LoginBonusReward reward);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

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
