#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/models/AchievementRewardModel.h"
#include "src/ui/CharacterIcon.h"
#include "src/ui/CharacterSkinIcon.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/GeneralIcon.h"
#include "src/ui/ItemIcon.h"
#include "src/ui/ProfileIcon.h"
#include "src/ui/ProfileTitleIcon.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik {
class CatalogItemModel;
}

namespace Orvik::Icon {

// Any catalog item as an icon: one child icon of each kind, exactly one shown for the item, and
// an amount badge for amounts above one. The kind is decided from the model in a fixed order, a
// custom icon path first whatever the item's class.
class RewardIcon : public Platform::Core::Behaviour {
public:
    // Authored: each child icon on its own object.
    Platform::Core::Ref<CharacterIcon> characterIcon;
    Platform::Core::Ref<CurrencyIcon> currencyIcon;
    Platform::Core::Ref<GeneralIcon> generalIcon;
    Platform::Core::Ref<ItemIcon> itemIcon;
    Platform::Core::Ref<ProfileIcon> profileIcon;
    Platform::Core::Ref<CharacterSkinIcon> characterSkinIcon;
    Platform::Core::Ref<UI::ProfileTitleIcon> titleIcon;
    Platform::Core::Ref<Platform::Core::GameObject> defaultIcon;
    Platform::Core::Ref<Platform::Core::GameObject> amountRoot;
    Platform::Core::Ref<Platform::UI::Text> amountText;

    RewardIcon();
    RewardIcon(const RewardIcon& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Waits until the component has been created (ends as cancelled when it is destroyed first).
    Platform::Async::Task<> SetCatalogItemModel(std::shared_ptr<const CatalogItemModel> model);
    // The item of that id in the catalog "0.0.1"; an id it lacks fails and switches nothing.
    Platform::Async::Task<> SetCatalogItemId(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                             std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, std::string rewardId);
    Platform::Async::Task<> SetAchievementRewardModel(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                                      std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                                      AchievementRewardModel reward);

    Platform::Async::Task<> SetGeneral(std::string modelIconPath);
    Platform::Async::Task<> SetCharacter(std::string characterId);
    Platform::Async::Task<> SetItem(std::string itemId);
    Platform::Async::Task<> SetCurrency(std::string type, std::int32_t amount);
    // The icon inside the default frame.
    Platform::Async::Task<> SetProfileIcon(std::string id);
    // The frame alone.
    Platform::Async::Task<> SetProfileFrame(std::string id);
    Platform::Async::Task<> SetCharacterSkin(std::string skinId);
    Platform::Async::Task<> SetTitleIcon(std::string id);

    // The badge shows above 1; the text is written in every case.
    void SetAmount(std::int32_t amount);
    // Shows the child on `target`'s object alone and hides the badge and the placeholder.
    void SwitchIcon(const Platform::Core::Component* target);
    // The placeholder alone.
    void Clear();

    static constexpr const char* CatalogVersion = "0.0.1";

protected:
    void Awake() override;

private:
    static void SetActive(const Platform::Core::Ref<Platform::Core::GameObject>& go, bool active);
    template <class T>
    T& Child(const Platform::Core::Ref<T>& child) const;

    Platform::Async::TaskCompletionSource<> created;
};

}  // namespace Orvik::Icon
