#include "src/remoteapi/BackendCatalogAPI.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/backend/BackendClientAPI.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {
namespace {

using Platform::Backend::ResultTableNode;
using Platform::Backend::ResultTableNodeType;

constexpr std::size_t kMaxNodes = 10'000;

// The function's Result: a JSON array of {"ResultItemType", "ResultItem", "Weight"}. A missing
// Result is an empty line-up.
BackendCatalogAPI::DropTable ReadLineup(const std::string& text) {
    BackendCatalogAPI::DropTable nodes;
    if (text.empty()) return nodes;
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array()) throw std::runtime_error("GetDropTableLineup answered no array of drop-table nodes");
    if (parsed.size() > kMaxNodes) throw std::runtime_error("GetDropTableLineup answered too many nodes");
    for (const auto& entry : parsed) {
        if (!entry.is_object()) throw std::runtime_error("GetDropTableLineup answered a drop-table node that is no object");
        const auto& type = entry.value("ResultItemType", nlohmann::json());
        const auto& item = entry.value("ResultItem", nlohmann::json());
        const auto& weight = entry.value("Weight", nlohmann::json());
        bool typeOk = type == "ItemId" || type == "TableId";
        bool weightOk = weight.is_number_integer() && weight.get<std::int64_t>() >= 0 &&
                        weight.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!typeOk || !item.is_string() || !weightOk) {
            throw std::runtime_error("GetDropTableLineup answered a malformed drop-table node");
        }
        nodes.push_back({type == "ItemId" ? ResultTableNodeType::ItemId : ResultTableNodeType::TableId,
                         item.get<std::string>(), static_cast<std::int32_t>(weight.get<std::int64_t>())});
    }
    return nodes;
}

}  // namespace

Platform::Async::Task<std::shared_ptr<const BackendCatalogAPI::Catalog>> BackendCatalogAPI::GetCatalog(
    std::string catalogVersion) {
    if (!cachedCatalogs_.count(catalogVersion)) {
        auto fetching = FetchCatalog(catalogVersion);
        co_await fetching;
    }
    co_return cachedCatalogs_.at(catalogVersion);
}

Platform::Async::Task<std::shared_ptr<const BackendCatalogAPI::Catalog>> BackendCatalogAPI::GetDefaultCatalog() {
    return GetCatalog({});
}

Platform::Async::Task<> BackendCatalogAPI::FetchCatalog(std::string catalogVersion) {
    Platform::Backend::GetCatalogItemsRequest request;
    request.CatalogVersion = catalogVersion;
    auto pending = Platform::Backend::BackendClientAPI::GetCatalogItems(std::move(request));
    auto result = co_await pending;
    if (result.Error) throw std::runtime_error(result.Error->GenerateErrorReport());
    auto catalog = std::make_shared<Catalog>();
    for (auto& item : result.Result.Catalog) {
        auto id = item.ItemId;
        if (!catalog->emplace(id, std::move(item)).second) {
            throw std::runtime_error("the catalog holds the item id " + id + " twice");
        }
    }
    cachedCatalogs_[catalogVersion] = std::move(catalog);
}

Platform::Async::Task<std::shared_ptr<const BackendCatalogAPI::DropTable>> BackendCatalogAPI::GetDropTableLineup(
    APIContext context, std::string dropTableId) {
    if (auto it = cachedDropTables_.find(dropTableId); it != cachedDropTables_.end()) co_return it->second;
    CloudFunctionArguments args;
    args.Text("RandomBoxId", dropTableId);
    auto pending = BackendAPI::ExecuteAzureCloudScript(std::move(context), "GetDropTableLineup", args.Dump());
    auto result = co_await pending;
    auto lineup = std::make_shared<const DropTable>(ReadLineup(result.Result));
    cachedDropTables_[dropTableId] = lineup;
    co_return lineup;
}

}  // namespace Orvik::RemoteAPI
