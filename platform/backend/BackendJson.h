#pragma once
// Reading the service's answers into the SDK's records; for the SDK's own sources, which include
// nlohmann/json.hpp before this.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "platform/backend/AccountModels.h"
#include "platform/backend/BackendResult.h"
#include "platform/backend/CatalogModels.h"
#include "platform/backend/CloudScriptModels.h"
#include "platform/backend/DataModels.h"
#include "platform/backend/LoginModels.h"

namespace Platform::Backend {

// "2026-01-01T00:00:00.000Z" (the fraction optional); nullopt for any other form.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

// Each throws (a nlohmann or standard exception) when the record lacks a member or has a wrong form.
void from_json(const nlohmann::json& j, LoginResult& value);
void from_json(const nlohmann::json& j, GetAccountInfoResult& value);
void from_json(const nlohmann::json& j, GetPlayerProfileResult& value);
void from_json(const nlohmann::json& j, GetTitleDataResult& value);
void from_json(const nlohmann::json& j, GetUserDataResult& value);
void from_json(const nlohmann::json& j, GetPlayerStatisticsResult& value);
void from_json(const nlohmann::json& j, GetCatalogItemsResult& value);
void from_json(const nlohmann::json& j, GetStoreItemsResult& value);
void from_json(const nlohmann::json& j, GetUserInventoryResult& value);
void from_json(const nlohmann::json& j, ExecuteFunctionResult& value);
void from_json(const nlohmann::json& j, ExecuteCloudScriptResult& value);
void from_json(const nlohmann::json& j, EmptyResponse& value);

}  // namespace Platform::Backend
