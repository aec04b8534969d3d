#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "src/models/BattlePassModel.h"
#include "src/models/CatalogItemModel.h"

namespace Orvik::Icon {
class CurrencyIcon;
}  // namespace Orvik::Icon
namespace Orvik::UI {
class FadeBehaviour;
class ICatalogItemModelFactory;
class IStoreCatalogReader;
}  // namespace Orvik::UI

namespace Orvik {

class BattlePassRewardListItemIcon;

// The level purchase dialog's widgets: the level slider from the current level to the top one with
// its +1, −1 and maximum buttons, the balance before and after, and the chosen levels' rewards.
class BattlePassPurchaseLevelView : public Platform::Core::Behaviour {
public:
    using Reward = std::pair<std::shared_ptr<const CatalogItemModel>, std::int32_t>;

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Slider> levelSlider;
    Platform::Core::Ref<Platform::UI::Text> fromLevelText;
    Platform::Core::Ref<Platform::UI::Text> toLevelText;
    Platform::Core::Ref<Icon::CurrencyIcon> priceCurrencyIcon;
    Platform::Core::Ref<Platform::UI::Text> fromCurrencyText;
    Platform::Core::Ref<Platform::UI::Text> toCurrencyText;
    Platform::Core::Ref<Platform::UI::Button> incrementLevelButton;
    Platform::Core::Ref<Platform::UI::Button> decrementLevelButton;
    Platform::Core::Ref<Platform::UI::Button> maxLevelButton;
    Platform::Core::Ref<Platform::UI::Button> purchaseButton;
    Platform::Core::Ref<Platform::Core::Transform> rewardContentRoot;
    Platform::Core::Ref<BattlePassRewardListItemIcon> rewardItemTemplate;

    BattlePassPurchaseLevelView() = default;
    BattlePassPurchaseLevelView(const BattlePassPurchaseLevelView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<std::int32_t> OnLevelChange() const { return onLevelChange; }
    // The slider's value at each click, rounded half to even.
    Platform::Reactive::Observable<std::int32_t> OnPurchase() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClose() const;
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    float MaxLevel() const { return maxLevel; }
    void SetBattlePassModel(const BattlePassModel& model);
    void SetTargetLevel(std::int32_t level);
    // A price whose token is cancelled while its icon loads writes nothing.
    Platform::Async::Task<> SetPrice(std::string currencyType, std::int32_t fromCurrency, std::int32_t toCurrency,
                                     Platform::Async::CancellationToken token = {});
    // A list whose token is cancelled before it is complete takes its icons away again, so only
    // the latest list stays.
    Platform::Async::Task<> SetRewards(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                       std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, std::vector<Reward> allRewards,
                                       Platform::Async::CancellationToken token = {});

    std::vector<BattlePassRewardListItemIcon*> Items() const;

protected:
    void Awake() override;

private:
    Platform::Reactive::Subject<std::int32_t> onLevelChange;
    std::vector<Platform::Core::Ref<BattlePassRewardListItemIcon>> items;
    float maxLevel = 0.0f;
};

}  // namespace Orvik
