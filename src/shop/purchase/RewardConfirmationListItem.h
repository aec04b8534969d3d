#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvik::Icon {
class RewardIcon;
}  // namespace Orvik::Icon
namespace Orvik::UI {
class ICatalogItemModelFactory;
class IStoreCatalogReader;
}  // namespace Orvik::UI

namespace Orvik {

// One row of the reward confirmation dialog: a received item or currency, or an item that was
// turned into redeem crystals.
class RewardConfirmationListItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> itemName;
    Platform::Core::Ref<Icon::RewardIcon> rewardIcon;
    Platform::Core::Ref<Platform::Tween::TweenAnimation> rewardIconAnimation;
    Platform::Core::Ref<Platform::UI::Image> redeemCrystalImage;
    Platform::Core::Ref<Platform::Tween::TweenAnimation> redeemCrystalAnimation;
    Platform::Core::Ref<Platform::UI::Text> redeemCrystalAmountText;

    RewardConfirmationListItem() = default;
    RewardConfirmationListItem(const RewardConfirmationListItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Amounts above 1 only are written.
    Platform::Async::Task<> SetCatalogItem(std::shared_ptr<UI::IStoreCatalogReader> repository,
                                           std::shared_ptr<UI::ICatalogItemModelFactory> factory, std::string itemId, std::int32_t amount,
                                           bool isRedeem);
    // Named "{0} × {1}" with the currency's display name and the amount.
    Platform::Async::Task<> SetCurrency(std::string currencyType, std::int32_t amount);
};

}  // namespace Orvik
