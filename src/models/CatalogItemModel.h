#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/CatalogModels.h"
#include "src/models/CatalogItemCustomData.h"
#include "src/models/DropTableModel.h"
#include "src/models/ItemClass.h"
#include "src/models/VirtualCurrencyType.h"

namespace Orvik::MasterData {
class AbstractPortableItemMasterData;
class CharacterMasterData;
class CharacterSkinMasterData;
class IdentifiedMasterData;
class ProfileFrameMasterData;
class ProfileIconMasterData;
class ProfileTitleMasterData;
}  // namespace Orvik::MasterData

namespace Orvik {

// One backend catalog item as the shop, gacha, present box, reward and profile screens show it:
// its class, master record, texts in the selected locale, real-money price, the currencies it holds
// and its child items and drop tables. Texts are resolved once, at creation.
class CatalogItemModel {
public:
    using Items = std::vector<std::shared_ptr<const CatalogItemModel>>;
    using Currency = std::pair<VirtualCurrencyType, std::uint32_t>;

    // Custom data text that is not JSON throws Json::ReadError.
    CatalogItemModel(const Platform::Backend::CatalogItem& catalogItem,
                     std::shared_ptr<const MasterData::IdentifiedMasterData> masterData,
                     std::optional<Items> contents = std::nullopt,
                     std::optional<std::vector<DropTableModel>> dropTables = std::nullopt);
    virtual ~CatalogItemModel() = default;

    // Stands in for an absent price map.
    static const Platform::Backend::CurrencyAmounts& EmptyPrices();

    const std::string& ItemId() const { return itemId_; }
    const std::string& CatalogVersion() const { return catalogVersion_; }
    const ::Orvik::ItemClass& ItemClass() const { return itemClass_; }
    // The backend catalog's own name of the item.
    const std::string& InternalName() const { return internalName_; }
    const std::string& DisplayName() const { return displayName_; }
    const std::string& Description() const { return description_; }
    // A record of any kind, or null.
    const std::shared_ptr<const MasterData::IdentifiedMasterData>& MasterData() const { return masterData_; }
    bool IsContainer() const { return container_.has_value(); }
    bool IsBundle() const { return bundle_.has_value(); }
    const std::optional<CatalogItemCustomData>& CustomData() const { return customData_; }
    const std::optional<Platform::Backend::CatalogItemBundleInfo>& Bundle() const { return bundle_; }
    const std::optional<Platform::Backend::CatalogItemContainerInfo>& Container() const { return container_; }
    // Entries may be null: children that could not be built.
    const std::optional<Items>& Contents() const { return contents_; }
    const std::vector<DropTableModel>& DropTables() const { return dropTables_; }
    // Without the composite "TS"; a container's replace a bundle's.
    const std::optional<std::vector<Currency>>& Currencies() const { return currencies_; }
    std::uint32_t RealMoneyPrice() const { return realMoneyPrice_; }

    bool IsPortableItem() const { return itemClass_.IsPortableItem(); }
    bool IsCharacterItem() const { return itemClass_.IsCharacterItem(); }
    bool IsSkinItem() const { return itemClass_.IsSkinItem(); }
    bool IsProfileIconItem() const { return itemClass_.IsProfileIconItem(); }
    bool IsProfileFrameItem() const { return itemClass_.IsProfileFrameItem(); }
    bool IsProfileTitleItem() const { return itemClass_.IsProfileTitleItem(); }

    // The master record as that kind; null when it is of another.
    std::shared_ptr<const MasterData::AbstractPortableItemMasterData> PortableItemMasterData() const;
    std::shared_ptr<const MasterData::CharacterMasterData> CharacterMasterData() const;
    std::shared_ptr<const MasterData::CharacterSkinMasterData> CharacterSkinMasterData() const;
    std::shared_ptr<const MasterData::ProfileFrameMasterData> ProfileFrameMasterData() const;
    std::shared_ptr<const MasterData::ProfileIconMasterData> ProfileIconMasterData() const;
    std::shared_ptr<const MasterData::ProfileTitleMasterData> ProfileTitleMasterData() const;

    bool IsBundleOrContainer() const { return IsBundle() || IsContainer(); }
    bool AnyBundleItemExists() const;
    bool AnyCurrency() const { return currencies_ && !currencies_->empty(); }
    // Item lists that are absent count as empty.
    bool IsOneCurrencyBundle() const;
    bool IsOneCurrencyContainer() const;
    bool HasOneCurrency() const { return IsOneCurrencyBundle() || IsOneCurrencyContainer(); }
    bool HasDropTable() const { return IsBundle() && !dropTables_.empty(); }
    // Through bundles of bundles, to any depth.
    bool HasDropTableInChildren() const;
    bool HasCustomIcon() const { return customData_ && !customData_->IconPath.empty(); }
    // Absent without custom data.
    std::optional<std::string> IconPath() const;

private:
    std::string ResolveDisplayName(const std::string& locale) const;
    std::string ResolveDescription(const std::string& locale) const;

    std::string itemId_;
    std::string catalogVersion_;
    ::Orvik::ItemClass itemClass_;
    std::string internalName_;
    std::string displayName_;
    std::string description_;
    std::shared_ptr<const MasterData::IdentifiedMasterData> masterData_;
    std::optional<CatalogItemCustomData> customData_;
    std::optional<Platform::Backend::CatalogItemBundleInfo> bundle_;
    std::optional<Platform::Backend::CatalogItemContainerInfo> container_;
    std::optional<Items> contents_;
    std::vector<DropTableModel> dropTables_;
    std::optional<std::vector<Currency>> currencies_;
    std::uint32_t realMoneyPrice_ = 0;
};

}  // namespace Orvik
