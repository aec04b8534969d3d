#include "services/backend/functions/RecordPurchaseOfStockedItemFunction.h"

#include <nlohmann/json.hpp>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/PurchaseItemFunction.h"
#include "src/data/Json.h"
#include "src/data/StoreItemStockStatus.h"

namespace Orvik::Services::Backend::Functions {
namespace {

bool StoreNamesStock(FunctionSession& session, const std::string& stockId) {
    auto store = session.Server().GetStore(RecordPurchaseOfStockedItemFunction::StoreId);
    if (!store) return false;
    const auto body = nlohmann::json::parse(store->body);
    if (!body.is_object() || !body.contains("Store") || !body["Store"].is_array()) return false;
    for (const auto& item : body["Store"]) {
        if (!item.is_object()) continue;
        // Custom data is JSON text, or the object itself as the seed writes it.
        auto custom = item.value("CustomData", nlohmann::json::object());
        if (custom.is_string()) custom = nlohmann::json::parse(custom.get<std::string>(), nullptr, false);
        const auto stock = custom.is_object() ? custom.value("StockPerUser", nlohmann::json::object()) : nlohmann::json::object();
        if (stock.is_object() && stock.value("Id", std::string()) == stockId) return true;
    }
    return false;
}

}  // namespace

CloudFunctionAnswer RecordPurchaseOfStockedItemFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    const auto stockId = args.Text("StoreStockId");
    if (!StoreNamesStock(session, stockId)) throw FunctionRefusal("STOCK_NOT_FOUND");
    auto& player = session.Caller();
    std::vector<SharedModels::StoreItemStockStatus> stocks;
    const auto& text = player.Text(PurchaseItemFunction::StockStatusKey);
    if (text != "{}") stocks = Json::Parse<std::vector<SharedModels::StoreItemStockStatus>>(text);
    bool counted = false;
    for (auto& stock : stocks) {
        if (stock.StoreStockId != stockId) continue;
        stock.Increment();
        counted = true;
    }
    if (!counted) stocks.push_back({stockId, 1});
    player.Write(PurchaseItemFunction::StockStatusKey, stocks);
    return CloudFunctionAnswer::Ok("{}");
}

}  // namespace Orvik::Services::Backend::Functions
