#pragma once
// Reading the service's answers into the SDK's records; for the SDK's own sources, which include
// nlohmann/json.hpp before this.
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/AccountModels.h"
#include "platform/backend/BackendResult.h"
#include "platform/backend/CatalogModels.h"
#include "platform/backend/CloudScriptModels.h"
#include "platform/backend/DataModels.h"
#include "platform/backend/FriendModels.h"
#include "platform/backend/GroupModels.h"
#include "platform/backend/LoginModels.h"
#include "platform/backend/PurchaseModels.h"

namespace Platform::Backend {

// "2026-01-01T00:00:00.000Z" (the fraction optional), years 1678 to 2261 (what a nanosecond
// time point holds); nullopt for any other form.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

// The deepest nesting the SDK reads or writes: the service's own limit on request bodies.
inline constexpr int kMaxJsonDepth = 64;

enum class JsonTextProblem { None, Malformed, TooDeep };
// Parses `text` into `out`; nesting deeper than kMaxJsonDepth is refused while parsing, so nothing
// later walks or writes a value deep enough to exhaust the stack.
JsonTextProblem ParseJsonText(std::string_view text, nlohmann::json& out);
// Whether `value` nests at most `maxDepth` levels (a scalar is 0, `[]` is 1); walks without recursion.
bool JsonDepthWithin(const nlohmann::json& value, int maxDepth);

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
void from_json(const nlohmann::json& j, GetTimeResult& value);
void from_json(const nlohmann::json& j, GetFriendsListResult& value);
void from_json(const nlohmann::json& j, UpdateUserTitleDisplayNameResult& value);

// The groups service.
void from_json(const nlohmann::json& j, ListMembershipResponse& value);
void from_json(const nlohmann::json& j, GetGroupResponse& value);
void from_json(const nlohmann::json& j, UpdateGroupResponse& value);
void from_json(const nlohmann::json& j, CreateGroupRoleResponse& value);
void from_json(const nlohmann::json& j, ApplyToGroupResponse& value);
void from_json(const nlohmann::json& j, ListGroupApplicationsResponse& value);
void from_json(const nlohmann::json& j, ListMembershipOpportunitiesResponse& value);
void from_json(const nlohmann::json& j, ListGroupInvitationsResponse& value);
void from_json(const nlohmann::json& j, GroupInvitation& value);
void from_json(const nlohmann::json& j, ListGroupMembersResponse& value);

// The JSON of an entity key in a request.
nlohmann::json EntityKeyJson(const EntityKey& key);

// An answer's payload read into its record; a payload of the wrong form fails the request as an
// unreadable answer.
template <class T>
BackendResult<T> DecodeAnswer(const std::string& operation, BackendResult<nlohmann::json> raw) {
    if (raw.Error) return BackendResult<T>::Failure(std::move(*raw.Error));
    try {
        return BackendResult<T>::Success(raw.Result.template get<T>());
    } catch (const std::exception& e) {
        return BackendResult<T>::Failure(BackendError::Unreadable(operation, 200, e.what()));
    }
}

}  // namespace Platform::Backend
