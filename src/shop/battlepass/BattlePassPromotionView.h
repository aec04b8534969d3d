/*
 * Presents one optional reward-table row through two texts, a reward icon and a raw image. Set
 * receives the catalogue reader, the model factory, the booth and the cancellation token with each
 * call, while the two character repositories are state of the view itself. The two static helpers
 * get the booth, the assets and the token as parameters, so they depend on no view instance and
 * cannot touch its texts or icon.
 */
#pragma once
#include <memory>
#include <optional>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "src/characters/photobooth/PhotoBoothPosition.h"
#include "src/data/BattlePassRewardTable.h"

namespace Orvik::Icon {
// Declared only, which spares includers the icon header; code that reaches through the Ref needs
// the full definition.
class RewardIcon;
}  // namespace Orvik::Icon
namespace Orvik::MasterData {
class CharacterMasterDataRepository;
class CharacterSkinMasterDataRepository;
}  // namespace Orvik::MasterData
namespace Orvik::PhotoBooth {
class PhotoBoothPresenter;
}  // namespace Orvik::PhotoBooth
namespace Orvik::UI {
class ICatalogItemModelFactory;
class IStoreCatalogReader;
}  // namespace Orvik::UI

namespace Orvik {

// The pass's promoted reward: its level, its name and its icon, or a character or skin posed in
// the booth. A Set whose token was cancelled meanwhile leaves the view alone and drops late models.
class BattlePassPromotionView : public Platform::Core::Behaviour {
public:
    static constexpr const char* CatalogVersion = "0.0.1";

    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> contentRoot;
    Platform::Core::Ref<Icon::RewardIcon> rewardIcon;
    Platform::Core::Ref<Platform::UI::Text> levelText;
    Platform::Core::Ref<Platform::UI::Text> itemNameText;
    Platform::Core::Ref<Platform::UI::RawImage> characterShot;

    BattlePassPromotionView();
    BattlePassPromotionView(const BattlePassPromotionView& other);
    // Receives the map of a clone operation, through which references taken over by the copy
    // constructor can be pointed at the clone's own objects.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Pointers, row and token come by value, so a body that suspends does not rely on the caller's
    // variables staying alive. promotedReward may be std::nullopt, which lets a caller pass on the
    // lack of a reward without making up a row.
    Platform::Async::Task<> Set(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                std::optional<SharedModels::BattlePassRewardTableRow> promotedReward,
                                Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> characterBooth,
                                Platform::Async::CancellationToken token);

    static Platform::Async::Task<> ShowCharacter(Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> characterBooth,
                                                 Platform::Assets::AssetReference asset, PhotoBooth::PhotoBoothPosition position,
                                                 Platform::Async::CancellationToken token);
    // Takes a pair of asset references where ShowCharacter takes one, and no position, so a caller
    // cannot choose the pose's place here.
    static Platform::Async::Task<> ShowKiller(Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> characterBooth,
                                              Platform::Assets::AssetReference mortalKillerAssetReference,
                                              Platform::Assets::AssetReference immortalKillerAssetReference,
                                              Platform::Async::CancellationToken token, bool isCharacter);

private:
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
};

}  // namespace Orvik
