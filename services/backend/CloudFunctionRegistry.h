#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvik::Services::Backend {

class ServerApi;

// What a cloud function is given: who calls, with what argument, and the service's own functions
// inside the request's transaction.
struct CloudFunctionContext {
    const std::string& functionName;
    const std::string& playerId;
    const nlohmann::json& argument;  // null when the caller sent no argument
    ServerApi& server;
};

// The answer record of every cloud function: Status "ok" or another word, Result as text.
struct CloudFunctionAnswer {
    std::string status;
    std::string result;
    std::string errorDetail;

    static CloudFunctionAnswer Ok(std::string result = {}) { return {"ok", std::move(result), {}}; }
    static CloudFunctionAnswer Error(std::string errorDetail) { return {"error", {}, std::move(errorDetail)}; }
};

// Thrown by a function that fails: the caller gets an execution error and nothing the function
// wrote is kept.
class CloudFunctionError : public std::runtime_error {
public:
    CloudFunctionError(std::string name, const std::string& message) : std::runtime_error(message), name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// Cloud functions (called with an entity token) and the older cloud scripts (called with a
// session ticket), each by name.
class CloudFunctionRegistry {
public:
    using Function = std::function<CloudFunctionAnswer(CloudFunctionContext&)>;
    // An older script answers any JSON value.
    using Script = std::function<nlohmann::json(CloudFunctionContext&)>;

    enum class Access { Writes, ReadsOnly };

    // A name registered again replaces the earlier function. A function registered as ReadsOnly
    // runs on a read-only connection, without a savepoint; a write there fails the function.
    void RegisterFunction(const std::string& name, Function function, Access access = Access::Writes);
    void RegisterScript(const std::string& name, Script script);

    const Function* FindFunction(const std::string& name) const;
    // False for an unknown name.
    bool FunctionReadsOnly(const std::string& name) const;
    const Script* FindScript(const std::string& name) const;
    std::vector<std::string> FunctionNames() const;

private:
    std::map<std::string, Function> functions_;
    std::map<std::string, Access> access_;
    std::map<std::string, Script> scripts_;
};

}  // namespace Orvik::Services::Backend
