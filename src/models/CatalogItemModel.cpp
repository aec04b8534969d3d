/*
 * Builds the screens' view of one catalog item out of the backend record and its master record.
 * The constructor parses the custom data first, then takes the real-money price and the
 * currencies, and resolves the two texts last, since they read the custom data, item class, id and
 * master record stored before. A text comes from the custom data's entry for the selected locale
 * if there is one, else from the master record of the kind that the item class calls for. The
 * bundle, container and drop-table queries work from what the constructor stored.
 */
#include "src/models/CatalogItemModel.h"

#include <nlohmann/json.hpp>

#include "platform/localization/LocalizationSettings.h"
#include "src/data/Json.h"
#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/ProfileFrameMasterData.h"
#include "src/masterdata/ProfileIconMasterData.h"
#include "src/masterdata/ProfileTitleMasterData.h"
#include "src/models/CurrencyType.h"

namespace Orvik {

namespace {

// An absent result here later makes IconPath() absent and HasCustomIcon() false, and sends both
// texts to the master record. Text of blanks alone is not empty and does reach the parser.
std::optional<CatalogItemCustomData> ParseCustomData(const std::optional<std::string>& text) {
    // The backend's reader makes nothing of an empty text or a JSON null.
    if (!text || text->empty()) return std::nullopt;
    const auto document = Json::Document::Parse(*text);
    if (document.Root().is_null()) return std::nullopt;
    return Json::Read<CatalogItemCustomData>(document.Root());
}

// Leaves out the total so that the list's size is the number of real currencies: a map with the
// total and one other code gives one entry, which is what lets IsOneCurrencyBundle() hold. The
// result is set even when nothing remains in the list.
std::optional<std::vector<CatalogItemModel::Currency>> CurrenciesOf(const Platform::Backend::CurrencyAmounts& amounts) {
    std::vector<CatalogItemModel::Currency> currencies;
    for (const auto& [code, amount] : amounts) {
        if (code != CurrencyType::Total) currencies.emplace_back(VirtualCurrencyType(code), amount);
    }
    return currencies;
}

// The member pointer chooses the map, so names and descriptions share one lookup. The locale must
// match a key exactly; there is no fallback from a regional code to its language. The pointer
// leads into customData and lasts only as long as that does, so callers copy the text at once. An
// entry with empty text still counts as found and hides the master record's text.
const std::string* LocalizedEntry(const std::optional<CatalogItemCustomData>& customData,
                                  std::map<std::string, std::string> CatalogItemCustomData::*texts,
                                  const std::string& locale) {
    if (!customData) return nullptr;
    const auto& map = (*customData).*texts;
    const auto found = map.find(locale);
    return found == map.end() ? nullptr : &found->second;
}

// The cast shares ownership with the original pointer and gives null both for a null record and
// for one of another kind, so callers cannot tell the two apart.
template <class T>
std::shared_ptr<const T> As(const std::shared_ptr<const MasterData::IdentifiedMasterData>& masterData) {
    return std::dynamic_pointer_cast<const T>(masterData);
}

// The message takes the place of the text instead of an exception, so one absent record does not
// stop the item from being built: kind "ProfileIconMasterData" and id "x1" give "ERROR: No
// ProfileIconMasterData found for x1".
std::string Missing(std::string_view kind, const std::string& itemId) {
    return "ERROR: No " + std::string(kind) + " found for " + itemId;
}

}  // namespace

// An absent drop-table list is stored as an empty one, while absent contents stay distinct from
// empty contents.
CatalogItemModel::CatalogItemModel(const Platform::Backend::CatalogItem& catalogItem,
                                   std::shared_ptr<const MasterData::IdentifiedMasterData> masterData,
                                   std::optional<Items> contents, std::optional<std::vector<DropTableModel>> dropTables)
    : itemId_(catalogItem.ItemId),
      catalogVersion_(catalogItem.CatalogVersion),
      itemClass_(catalogItem.ItemClass),
      internalName_(catalogItem.DisplayName),
      masterData_(std::move(masterData)),
      bundle_(catalogItem.Bundle),
      container_(catalogItem.Container),
      contents_(std::move(contents)),
      dropTables_(dropTables ? std::move(*dropTables) : std::vector<DropTableModel>()) {
    customData_ = ParseCustomData(catalogItem.CustomData);

    // Without an entry the price keeps its initial 0, so an item priced at 0 and one with no
    // real-money price look the same to RealMoneyPrice().
    if (const auto price = catalogItem.VirtualCurrencyPrices.find(std::string(CurrencyType::RealMoney));
        price != catalogItem.VirtualCurrencyPrices.end()) {
        realMoneyPrice_ = price->second;
    }

    // The order matters: the container's list overwrites the bundle's as a whole, and nothing is
    // merged. With neither map present currencies_ stays absent; a map holding just the total
    // leaves it set but empty. AnyCurrency() is false in both cases.
    if (bundle_ && bundle_->BundledVirtualCurrencies) currencies_ = CurrenciesOf(*bundle_->BundledVirtualCurrencies);
    if (container_ && container_->VirtualCurrencyContents) currencies_ = CurrenciesOf(*container_->VirtualCurrencyContents);

    const auto& locale = Platform::Localization::LocalizationSettings::SelectedLocale().Identifier;
    displayName_ = ResolveDisplayName(locale);
    description_ = ResolveDescription(locale);
}

// The static is built on the first call and lives until the program ends, so the returned
// reference can be kept.
const Platform::Backend::CurrencyAmounts& CatalogItemModel::EmptyPrices() {
    static const Platform::Backend::CurrencyAmounts empty;
    return empty;
}

// The first class that matches decides, and the record must then be of that kind: a skin item with
// a profile icon's record gets the error text, just as it would with no record. An item of none of
// these classes gets an empty name.
std::string CatalogItemModel::ResolveDisplayName(const std::string& locale) const {
    if (const auto* custom = LocalizedEntry(customData_, &CatalogItemCustomData::DisplayName, locale)) return *custom;
    if (itemClass_.IsCharacterItem()) {
        const auto master = CharacterMasterData();
        return master ? master->DisplayName() : Missing("CharacterMasterData", itemId_);
    }
    if (itemClass_.IsPortableItem()) {
        const auto master = PortableItemMasterData();
        return master ? master->DisplayName() : Missing("PortableItemMasterData", itemId_);
    }
    if (itemClass_.IsSkinItem()) {
        const auto master = CharacterSkinMasterData();
        return master ? master->DisplayName() : Missing("CharacterSkinMasterData", itemId_);
    }
    if (itemClass_.IsProfileFrameItem()) {
        const auto master = ProfileFrameMasterData();
        return master ? master->DisplayName() : Missing("ProfileFrameMasterData", itemId_);
    }
    if (itemClass_.IsProfileIconItem()) {
        const auto master = ProfileIconMasterData();
        return master ? master->DisplayName() : Missing("ProfileIconMasterData", itemId_);
    }
    if (itemClass_.IsProfileTitleItem()) {
        const auto master = ProfileTitleMasterData();
        return master ? master->Title() : Missing("ProfileTitleMasterData", itemId_);
    }
    return {};
}

// Character and title items have no branch here, so without a custom text their description is
// empty rather than an error text.
std::string CatalogItemModel::ResolveDescription(const std::string& locale) const {
    if (const auto* custom = LocalizedEntry(customData_, &CatalogItemCustomData::Description, locale)) return *custom;
    if (itemClass_.IsPortableItem()) {
        const auto master = PortableItemMasterData();
        return master ? master->Description() : Missing("PortableItemMasterData", itemId_);
    }
    if (itemClass_.IsSkinItem()) {
        const auto master = CharacterSkinMasterData();
        return master ? master->Description() : Missing("CharacterSkinMasterData", itemId_);
    }
    if (itemClass_.IsProfileFrameItem()) {
        const auto master = ProfileFrameMasterData();
        return master ? master->Description() : Missing("ProfileFrameMasterData", itemId_);
    }
    if (itemClass_.IsProfileIconItem()) {
        const auto master = ProfileIconMasterData();
        return master ? master->Description() : Missing("ProfileIconMasterData", itemId_);
    }
    return {};
}

// This and the five accessors below go by the record's own type and do not look at the item class,
// which is why the resolvers test both.
std::shared_ptr<const MasterData::AbstractPortableItemMasterData> CatalogItemModel::PortableItemMasterData() const {
    return As<MasterData::AbstractPortableItemMasterData>(masterData_);
}
std::shared_ptr<const MasterData::CharacterMasterData> CatalogItemModel::CharacterMasterData() const {
    return As<MasterData::CharacterMasterData>(masterData_);
}
std::shared_ptr<const MasterData::CharacterSkinMasterData> CatalogItemModel::CharacterSkinMasterData() const {
    return As<MasterData::CharacterSkinMasterData>(masterData_);
}
std::shared_ptr<const MasterData::ProfileFrameMasterData> CatalogItemModel::ProfileFrameMasterData() const {
    return As<MasterData::ProfileFrameMasterData>(masterData_);
}
std::shared_ptr<const MasterData::ProfileIconMasterData> CatalogItemModel::ProfileIconMasterData() const {
    return As<MasterData::ProfileIconMasterData>(masterData_);
}
std::shared_ptr<const MasterData::ProfileTitleMasterData> CatalogItemModel::ProfileTitleMasterData() const {
    return As<MasterData::ProfileTitleMasterData>(masterData_);
}

bool CatalogItemModel::AnyBundleItemExists() const {
    return bundle_ && bundle_->BundledItems && !bundle_->BundledItems->empty();
}

// Counts kinds of currency, not amounts: a bundle of 500 of a single currency and no items passes,
// one with two currencies does not. The total was already left out when the list was made.
bool CatalogItemModel::IsOneCurrencyBundle() const {
    const bool noItems = bundle_ && (!bundle_->BundledItems || bundle_->BundledItems->empty());
    return noItems && currencies_ && currencies_->size() == 1;
}

bool CatalogItemModel::IsOneCurrencyContainer() const {
    const bool noItems = container_ && (!container_->ItemContents || container_->ItemContents->empty());
    return noItems && currencies_ && currencies_->size() == 1;
}

// Searches depth first and stops at the first hit. Drop tables on an item that is not a bundle do
// not count, and its children are not searched. Contents are fixed at construction, so a child
// exists before its parent and the recursion cannot run in a circle.
bool CatalogItemModel::HasDropTableInChildren() const {
    if (HasDropTable()) return true;
    if (!IsBundle() || !contents_) return false;
    for (const auto& child : *contents_) {
        if (child && child->HasDropTableInChildren()) return true;
    }
    return false;
}

// With custom data that names no icon this is a set but empty string; HasCustomIcon() tells that
// case from a real path.
std::optional<std::string> CatalogItemModel::IconPath() const {
    if (!customData_) return std::nullopt;
    return customData_->IconPath;
}

}  // namespace Orvik
