#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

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
    // The peer address of the connection the request came on, as the HTTP server saw it; what an
    // in-process caller put in the request otherwise. Never a header the client sets.
    const std::string& sourceAddress;
};

enum class OperationAuth { None, SessionTicket, EntityToken };

struct BackendOperation {
    using Run = std::function<nlohmann::json(OperationContext&)>;
    using ReadsOnly = std::function<bool(const nlohmann::json& body, const CloudFunctionRegistry& functions)>;

    BackendOperation() = default;
    BackendOperation(OperationAuth auth, Run run, ReadsOnly readsOnly = {})
        : auth(auth), run(std::move(run)), readsOnly(std::move(readsOnly)) {}

    OperationAuth auth = OperationAuth::SessionTicket;
    // Answers the "Data" of a successful answer; throws BackendError to refuse.
    Run run;
    // True when this request only reads: it then runs on a reader connection beside other readers
    // and the writer, in a deferred transaction. Empty: the operation may write.
    ReadsOnly readsOnly;
};

using BackendOperationTable = std::map<std::string, BackendOperation>;

}  // namespace Orvik::Services::Backend
