/*
 * Declares the passive side of the premium pass dialog: it displays what it is handed and reports
 * clicks, while loading the reward table and purchasing are left to its user. SetBattlePass can be
 * called repeatedly and replaces the previous list, and SetPrice fills the price independently of
 * it. The authored references may be empty, in which case the part concerned is skipped.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "src/data/BattlePassRewardTable.h"
#include "src/models/BattlePassModel.h"

namespace Orvik::Icon {
class CurrencyIcon;
}  // namespace Orvik::Icon
namespace Orvik::PhotoBooth {
class PhotoBoothPresenter;
}  // namespace Orvik::PhotoBooth
namespace Orvik::Repository {
class StoreModelFactory;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class FadeBehaviour;
class ICatalogItemModelFactory;
class IStoreCatalogReader;
}  // namespace Orvik::UI

namespace Orvik {

class BattlePassPromotionView;
class BattlePassRewardListItemIcon;

// The premium pass of one battle pass: its promoted reward, every premium reward over all levels
// grouped by item with amounts, its price and the purchase button.
class BattlePassPremiumRewardListView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Button> purchaseButton;
    Platform::Core::Ref<BattlePassPromotionView> promotionView;
    // Parent of the cloned reward icons; without it or the template no icons are made.
    Platform::Core::Ref<Platform::Core::Transform> rewardListContentRoot;
    // Cloned once per reward group. Awake deactivates it, so a clone has to be activated before it
    // can be seen.
    Platform::Core::Ref<BattlePassRewardListItemIcon> rewardItemTemplate;
    Platform::Core::Ref<Icon::CurrencyIcon> priceIcon;
    Platform::Core::Ref<Platform::UI::Text> priceText;
    // The image the photo booth renders into. The presenter passes it to the booth before the
    // first fill, so that the promoted character has somewhere to appear.
    Platform::Core::Ref<Platform::UI::RawImage> characterShot;

    BattlePassPremiumRewardListView() = default;
    // Takes over the authored references but not itemMap, so a copy starts with an empty list.
    BattlePassPremiumRewardListView(const BattlePassPremiumRewardListView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The view does not close itself on a click; a subscriber has to do it.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClose() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPurchase() const;
    // May be null when the reference is unset or its object is gone.
    Platform::UI::RawImage* CharacterShot() const { return characterShot.get(); }
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    // `catalogItems` builds the rows' items; the icons read through the two widget readers.
    Platform::Async::Task<> SetBattlePass(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                          std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                          std::shared_ptr<Repository::StoreModelFactory> catalogItems, BattlePassModel battlePassModel,
                                          SharedModels::BattlePassRewardTable rewardTable,
                                          Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> characterBooth,
                                          Platform::Async::CancellationToken token);
    // The amount is shown as it is passed, and currencyType selects the icon. The task ends when
    // the icon has been set, or at once if there is no icon.
    Platform::Async::Task<> SetPrice(std::string currencyType, std::uint32_t price);

    // Keyed by catalog item id. During a fill the map grows icon by icon, so it can be incomplete,
    // and an entry may be present before its icon has finished loading.
    const std::map<std::string, Platform::Core::Ref<BattlePassRewardListItemIcon>>& ItemMap() const { return itemMap; }

protected:
    void Awake() override;

private:
    // Holds the icons of the latest fill so that the next one can destroy them. The Refs may
    // outlive their icons and must be tested before use.
    std::map<std::string, Platform::Core::Ref<BattlePassRewardListItemIcon>> itemMap;
};

}  // namespace Orvik
