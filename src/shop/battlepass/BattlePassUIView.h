/*
 * Declares the battle pass view: public widget references filled in by the layout, streams for
 * what the player does, and methods that lay out a pass. A caller adds the tabs, subscribes to the
 * streams and calls SetBattlePass for the pass to show; UpdateItems is enough when only the state
 * of the rows changed. The purchase and premium list streams carry the id of the pass shown at the
 * time of the click. Rows and the current id are private and can be read through accessors.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "src/data/BattlePassExpTable.h"
#include "src/data/BattlePassRewardTable.h"
#include "src/models/BattlePassModel.h"

namespace Orvik::MasterData {
// Forward declarations suffice here, as these types are used only through Ref and shared_ptr; the
// source file includes those it calls into.
class SeasonMasterData;
}  // namespace Orvik::MasterData
namespace Orvik::PhotoBooth {
class PhotoBoothPresenter;
}  // namespace Orvik::PhotoBooth
namespace Orvik::UI {
class DateTimeText;
class FadeBehaviour;
class ICatalogItemModelFactory;
class IStoreCatalogReader;
class Tab;
}  // namespace Orvik::UI

namespace Orvik {

class BattlePassPromotionView;
class BattlePassRewardListItem;

// The battle pass screen's widgets: one tab per pass, the shown pass's level, experience, premium
// state and remaining time, its promoted reward and its reward list by level.
class BattlePassUIView : public Platform::Core::Behaviour {
public:
    using Click = std::tuple<std::string, std::string, std::int32_t>;
    // Shown in nextExpText when no higher threshold lies ahead.
    static constexpr const char* MaxText = "MAX";

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    // Parent of the cloned rows; without it or the template no row is built.
    Platform::Core::Ref<Platform::Core::Transform> rewardListContentRoot;
    // Kept inactive and cloned once per level group.
    Platform::Core::Ref<BattlePassRewardListItem> rewardListItemTemplate;
    Platform::Core::Ref<Platform::UI::Text> levelText;
    Platform::Core::Ref<Platform::UI::Text> expText;
    Platform::Core::Ref<Platform::UI::Text> nextExpText;
    // Fill is the experience held divided by the next threshold.
    Platform::Core::Ref<Platform::UI::Image> expGauge;
    Platform::Core::Ref<Platform::Core::GameObject> premiumPassLockIcon;
    // Last level of the normal track, taken from the model, whereas the premium maximum comes from
    // the experience table.
    Platform::Core::Ref<Platform::UI::Text> normalMaxLevelText;
    Platform::Core::Ref<Platform::UI::Text> premiumMaxLevelText;
    // If empty, OnTabSelected never emits, and SetTabs and SelectTab do nothing.
    Platform::Core::Ref<UI::Tab> tab;
    Platform::Core::Ref<Platform::UI::Button> buyPremiumPassButton;
    // Shown while the pass is not premium; purchasedText takes its place afterwards.
    Platform::Core::Ref<Platform::Core::GameObject> purchaseText;
    Platform::Core::Ref<Platform::Core::GameObject> purchasedText;
    // Optional; when present, its loading is awaited before the reward rows are rebuilt.
    Platform::Core::Ref<BattlePassPromotionView> promotionView;
    Platform::Core::Ref<UI::DateTimeText> remainedTime;
    Platform::Core::Ref<Platform::UI::Image> logoImage;
    Platform::Core::Ref<Platform::UI::Button> premiumRewardListButton;
    Platform::Core::Ref<Platform::UI::Button> purchaseLevelButton;
    Platform::Core::Ref<Platform::UI::Button> informationButton;
    // Not drawn to by this class, only handed out through CharacterShot.
    Platform::Core::Ref<Platform::UI::RawImage> characterShot;

    BattlePassUIView() = default;
    BattlePassUIView(const BattlePassUIView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Null when the layout has no such image.
    Platform::UI::RawImage* CharacterShot() const { return characterShot.get(); }
    Platform::Reactive::Observable<std::string> OnTabSelected() const;
    Platform::Reactive::Observable<std::string> OnPurchase() const;
    Platform::Reactive::Observable<std::string> OnPremiumRewardList() const;
    Platform::Reactive::Observable<std::string> OnPurchaseLevel() const;
    // Clicks from all rows arrive here, so a subscription survives a rebuild of the list.
    Platform::Reactive::Observable<Click> OnClickItem() const { return onClickItem; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnInformation() const;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    void SetTabs(const std::vector<BattlePassModel>& battlePassModels);
    void SelectTab(const std::string& id);
    // Throws the cancellation once the token is cancelled, after the promoted reward and after each
    // icon; a pass the reward table lacks fails after the upper part is laid out.
    Platform::Async::Task<> SetBattlePass(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                          std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                          std::shared_ptr<const MasterData::SeasonMasterData> season, BattlePassModel battlePassModel,
                                          SharedModels::BattlePassExpTable expTable, SharedModels::BattlePassRewardTable rewardTable,
                                          Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> characterBooth,
                                          Platform::Async::CancellationToken token);
    void UpdateItems(const BattlePassModel& battlePassModel);

    // Empty until SetBattlePass is first called.
    const std::string& CurrentBattlePassId() const { return currentBattlePassId; }
    // The pointers are not owning and should not be kept across a SetBattlePass call, which
    // destroys the rows.
    std::vector<BattlePassRewardListItem*> Items() const;

protected:
    void Awake() override;

private:
    Platform::Reactive::Observable<std::string> CurrentIdOn(const Platform::Core::Ref<Platform::UI::Button>& button) const;

    // Not copied to a clone, which starts without subscribers.
    Platform::Reactive::Subject<Click> onClickItem;
    // In ascending level order; an entry may refer to a row that is already destroyed, so test it
    // before use.
    std::vector<Platform::Core::Ref<BattlePassRewardListItem>> items;
    std::string currentBattlePassId;
};

}  // namespace Orvik
