/*
 * Does the bookkeeping around paid purchases: it adds an item's price to the player's monthly sum,
 * reports a stocked item to the backend and gathers the login packs the player holds. The three
 * operations do not depend on each other. Counting a price needs an existing age record, which
 * InAppPurchasePresenter stores before it lets a first purchase through. Missing catalog, price,
 * age or reset time data is thrown as an exception, before anything is written.
 */
#include "src/shop/inapppurchase/InAppPurchaseService.h"

#include <limits>
#include <stdexcept>

#include "platform/core/TimeZone.h"
#include "src/data/AgeLimitationModel.h"
#include "src/data/ResetTime.h"
#include "src/login/Authentication.h"
#include "src/models/StoreItemModel.h"
#include "src/remoteapi/BackendStoreAPI.h"
#include "src/repositories/AgeLimitationRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/TitleDataRepository.h"

namespace Orvik::InAppPurchase {

using Platform::Async::Task;

namespace {

RemoteAPI::APIContext NewContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

DateTimeOffset LocalNow() {
    const auto now = UtcNow();
    // The offset is looked up for this very instant, as a zone's offset can change over the year.
    return {now, Platform::Core::TimeZone::LocalOffset(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now))};
}

}  // namespace

InAppPurchaseService::InAppPurchaseService(std::shared_ptr<Repository::InventoryRepository> inventoryRepository,
                                           std::shared_ptr<Repository::IStoreRepository> storeRepository,
                                           std::shared_ptr<Repository::TitleDataRepository> titleDataRepository,
                                           std::shared_ptr<Repository::AgeLimitationRepository> ageLimitationRepository,
                                           std::shared_ptr<RemoteAPI::BackendStoreAPI> storeAPI)
    : inventoryRepository_(std::move(inventoryRepository)),
      storeRepository_(std::move(storeRepository)),
      titleDataRepository_(std::move(titleDataRepository)),
      ageLimitationRepository_(std::move(ageLimitationRepository)),
      storeAPI_(std::move(storeAPI)) {}

Task<> InAppPurchaseService::IncrementPurchaseAmount(std::string itemId) {
    auto ages = ageLimitationRepository_;
    auto catalog = co_await storeRepository_->GetCatalog("0.0.1");
    auto item = catalog ? catalog->find(itemId) : decltype(catalog->end()){};
    // The null test comes first, so the placeholder iterator chosen for a missing catalog is not
    // compared.
    if (!catalog || item == catalog->end()) throw std::out_of_range("The catalog has no item " + itemId);
    const auto& prices = item->second.VirtualCurrencyPrices.empty() ? emptyPrices_ : item->second.VirtualCurrencyPrices;
    const auto price = prices.find("RM");
    if (price == prices.end()) throw std::out_of_range("The item " + itemId + " has no real-money price");
    auto record = co_await ages->Get(NewContext());
    if (!record) throw std::logic_error("No age record to count the purchase of " + itemId + " in");
    const auto now = LocalNow();
    // The month's sum is read before the record's date and sum are overwritten. Adding in 64 bits
    // and capping afterwards avoids overflow: 2147483000 plus 1000 gives 2147484000, which is
    // stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(record->GetCurrencySumInMonth(now)) + price->second;
    record->LastPurchasedAt = now.UtcDateTime;
    record->CurrencySum = static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    co_await ages->Set(NewContext(), *record);
}

Task<> InAppPurchaseService::RecordPurchaseOfStockedItem(std::string stockId) {
    co_await storeAPI_->RecordPurchaseOfStockedItem(NewContext(), std::move(stockId));
}

Task<std::vector<SharedModels::LoginPack>> InAppPurchaseService::GetLoginPacks(std::shared_ptr<const StoreItemModel> product) {
    auto inventory = inventoryRepository_;
    std::string deedId;
    // The first deed among the contents identifies the pack and later ones are ignored. A product
    // with no contents or no deed leaves deedId empty and is refused below.
    if (const auto& contents = product->Contents()) {
        for (const auto& content : *contents) {
            if (content && content->ItemClass().IsLoginPackDeed()) {
                deedId = content->ItemId();
                break;
            }
        }
    }
    if (deedId.empty()) throw std::invalid_argument("The login pack " + product->ItemId() + " holds no deed");
    auto resetTime = co_await titleDataRepository_->GetResetTime();
    if (!resetTime) throw std::runtime_error("Title data ResetTime is missing");
    auto items = co_await inventory->GetAll(NewContext());
    std::vector<SharedModels::LoginPackDeed> deeds;
    for (const auto& item : items) {
        // The inventory covers everything the player owns, so both the class and the id must match
        // for an item to count as a deed of this pack.
        if (item.ItemClass != "LoginPack" || item.ItemId != deedId) continue;
        // An item without a purchase date counts as bought at the earliest DateTime, so it still
        // yields a deed.
        const auto bought = item.PurchaseDate ? DateTime(std::chrono::time_point_cast<Ticks>(*item.PurchaseDate)) : DateTimeMin;
        deeds.emplace_back(item.ItemInstanceId, bought, resetTime->UtcHour(), 0);
    }
    std::vector<SharedModels::LoginPack> packs;
    // All matching deeds go into one pack: two owned copies give one pack with two deeds, and no
    // copy gives an empty list.
    if (!deeds.empty()) packs.emplace_back(deedId, std::move(deeds));
    co_return packs;
}

}  // namespace Orvik::InAppPurchase
