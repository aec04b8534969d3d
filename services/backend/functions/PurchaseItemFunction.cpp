#include "services/backend/functions/PurchaseItemFunction.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/ItemGranter.h"
#include "services/backend/functions/PlayerState.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedSource.h"
#include "src/data/Json.h"
#include "src/data/StoreItemCustomData.h"
#include "src/data/StoreItemStockStatus.h"

namespace Orvik::Services::Backend::Functions {

using nlohmann::json;

CloudFunctionAnswer PurchaseItemFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    const auto version = args.Text("CatalogVersion");
    const auto storeId = args.Text("StoreId");
    const auto itemId = args.Text("ItemId");
    const auto price = args.Int("Price");
    const auto code = args.Text("VirtualCurrency", 8);
    if (price < 0) throw FunctionRefusal("INVALID_PRICE");

    auto store = session.Server().GetStore(storeId);
    if (!store || store->catalogVersion != version) throw FunctionRefusal("STORE_NOT_FOUND");
    const auto body = json::parse(store->body, nullptr, false);
    const json* item = nullptr;
    if (body.is_object() && body.contains("Store") && body["Store"].is_array())
        for (const auto& entry : body["Store"])
            if (entry.is_object() && entry.value("ItemId", "") == itemId) item = &entry;
    if (!item) throw FunctionRefusal("ITEM_NOT_FOUND");
    const auto prices = item->value("VirtualCurrencyPrices", json::object());
    if (!prices.is_object() || !prices.contains(code) || !prices[code].is_number_integer())
        throw BackendError(BackendErrorCode::InvalidVirtualCurrency, "Invalid virtual currency", {{"VirtualCurrency", {code}}});
    if (prices[code].get<std::int64_t>() != price) throw FunctionRefusal("PRICE_MISMATCH");

    std::optional<SharedModels::StoreItemCustomData> custom;
    // Custom data is JSON text, or the object itself as the seed writes it.
    if (item->contains("CustomData")) {
        const auto& data = (*item)["CustomData"];
        if (data.is_string()) custom = Json::Parse<SharedModels::StoreItemCustomData>(data.get<std::string>());
        if (data.is_object()) custom = Json::Parse<SharedModels::StoreItemCustomData>(data.dump());
    }
    const auto now = session.Now();
    if (custom && custom->Schedule) {
        const auto& schedule = *custom->Schedule;
        const bool started = schedule.StartAt == DateTimeMin || schedule.StartAt <= now;
        const bool ended = schedule.EndAt != DateTimeMin && schedule.EndAt <= now;
        if (!started || ended) throw FunctionRefusal("OUT_OF_SCHEDULE");
    }

    auto& player = session.Caller();
    std::vector<SharedModels::StoreItemStockStatus> stocks;
    const bool stocked = custom && custom->StockPerUser;
    if (stocked) {
        const auto& text = player.Text(StockStatusKey);
        if (text != "{}") stocks = Json::Parse<std::vector<SharedModels::StoreItemStockStatus>>(text);
        for (const auto& stock : stocks)
            if (stock.StoreStockId == custom->StockPerUser->Id && stock.PurchaseCount >= custom->StockPerUser->Count)
                throw FunctionRefusal("OUT_OF_STOCK");
    }
    const auto balances = session.Balances(session.CallerId());
    const auto balance = balances.find(code);
    if (balance == balances.end() || balance->second < price) throw FunctionRefusal("INSUFFICIENT_FUNDS");

    if (price > 0) session.SubtractVirtualCurrency(session.CallerId(), code, price);
    if (stocked) {
        bool counted = false;
        for (auto& stock : stocks)
            if (stock.StoreStockId == custom->StockPerUser->Id) {
                stock.Increment();
                counted = true;
            }
        if (!counted) stocks.push_back({custom->StockPerUser->Id, 1});
        player.Write(StockStatusKey, stocks);
    }
    auto granted = ItemGranter(session).Grant(session.CallerId(), {itemId}, SharedModels::GrantedSource::PurchaseItem,
                                              {{"StoreId", storeId}, {"ItemId", itemId}});
    SharedModels::ConsumedHistory consumed;
    consumed.Consumed.VirtualCurrencies[code] = price;
    consumed.ConsumedSource = std::string(SharedModels::ConsumedSource::PurchaseItem);
    consumed.AdditionalInfo = {{"StoreId", storeId}, {"ItemId", itemId}};
    consumed.DateTime = now;
    player.AddConsumedHistory(consumed);
    return CloudFunctionAnswer::Ok(Json::Dump(granted));
}

}  // namespace Orvik::Services::Backend::Functions
