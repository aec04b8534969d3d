#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Orvik::Services::Backend {

class BackendStorage;
class CloudFunctionRegistry;
class ServerApi;
struct BackendServiceOptions;

// What one operation of the wire protocol gets while it runs inside its request's transaction.
struct OperationContext {
    const nlohmann::json& body;
    const std::string& playerId;  // the authenticated player; empty for logins
    ServerApi& server;
    BackendStorage& storage;
    const BackendServiceOptions& options;
    const CloudFunctionRegistry& functions;
    std::int64_t now;
};

enum class OperationAuth { None, SessionTicket, EntityToken };

struct BackendOperation {
    OperationAuth auth = OperationAuth::SessionTicket;
    // Answers the "Data" of a successful answer; throws BackendError to refuse.
    std::function<nlohmann::json(OperationContext&)> run;
};

using BackendOperationTable = std::map<std::string, BackendOperation>;

}  // namespace Orvik::Services::Backend
