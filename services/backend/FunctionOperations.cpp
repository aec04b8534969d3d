/*
 * Runs a named cloud function or script for the calling player and packs the outcome into a JSON
 * answer. Both handlers read the call, look up the body in the registry and pass it to one guard,
 * which turns most exceptions into an Error field of an otherwise normal answer. An unknown name
 * or a malformed request throws before the guard and fails the whole request.
 */
#include "services/backend/FunctionOperations.h"

#include <chrono>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/RequestFields.h"
#include "services/backend/ServerApi.h"
#include "services/backend/SqliteTransaction.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

json ExecutionError(const std::string& name, const std::string& message) {
    return {{"Error", name}, {"Message", message}, {"StackTrace", ""}};
}

json AnswerJson(const CloudFunctionAnswer& answer) {
    return {{"Status", answer.status}, {"Result", answer.result}, {"ErrorDetail", answer.errorDetail}};
}

// Runs one function body; a failure undoes what it wrote and becomes the execution error.
// A function that only reads has nothing to undo and runs without a savepoint.
template <class Body>
json RunGuarded(OperationContext& ctx, const std::string& name, json& data, bool readsOnly, Body body) {
    std::optional<SqliteSavepoint> savepoint;
    if (!readsOnly) savepoint.emplace(ctx.storage.Database(), "cloud_function");
    // Taken before the body runs, so that a failure drops the after-commit work this body queued
    // and keeps what was queued earlier in the request.
    auto afterCommit = ctx.server.AfterCommitCount();
    try {
        json result = body();
        if (savepoint) savepoint->Release();
        return result;
    } catch (const CloudFunctionError& e) {
        data["Error"] = ExecutionError(e.Name(), e.what());
    } catch (const BackendError& e) {
        // A currency the call names but the item is not priced in fails the call itself, as the
        // backend's own purchase does; other backend errors inside a function are its execution error.
        if (e.Code() == BackendErrorCode::InvalidVirtualCurrency) {
            if (savepoint) savepoint->RollBack();
            ctx.server.DropAfterCommit(afterCommit);
            throw;
        }
        data["Error"] = ExecutionError(std::string(BackendErrorCodeName(e.Code())), e.what());
    } catch (const json::exception& e) {
        // This must stand before the std::exception handler, its base class, or a badly shaped
        // argument would be reported as a general failure.
        data["Error"] = ExecutionError("ArgumentError", e.what());
    } catch (const std::exception& e) {
        // The details go to the log only; the caller gets a fixed text.
        Platform::Core::Debug::LogError("[BackendService] cloud function " + name + " failed: " + e.what());
        data["Error"] = ExecutionError("FunctionException", "The function failed");
    }
    // Only the handled failures get here, since success has already returned. The null becomes the
    // FunctionResult that stands beside Error.
    if (savepoint) savepoint->RollBack();
    ctx.server.DropAfterCommit(afterCommit);
    return nullptr;
}

struct Call {
    std::string name;
    json argument;
};

Call ReadCall(OperationContext& ctx) {
    // The argument starts as null, so a body called without FunctionParameter sees null.
    Call call{RequestFields::Text(ctx.body, "FunctionName", 128), nullptr};
    if (auto it = ctx.body.find("FunctionParameter"); it != ctx.body.end()) call.argument = *it;
    RequestFields::Bool(ctx.body, "GeneratePlayStreamEvent", false);  // accepted; the service keeps no event stream
    return call;
}

json ExecuteFunction(OperationContext& ctx) {
    auto started = std::chrono::steady_clock::now();
    auto call = ReadCall(ctx);
    const auto* function = ctx.functions.FindFunction(call.name);
    if (!function) {
        throw BackendError(BackendErrorCode::CloudFunctionNotFound, "No such cloud function", {{"FunctionName", {call.name}}});
    }
    json data = {{"FunctionName", call.name}};
    // The lookup comes first, so an unknown name is an error even during maintenance; a known one
    // is answered with a status and its body does not run.
    if (ctx.server.UnderMaintenance()) {
        data["FunctionResult"] = AnswerJson({"maintenance", "", ""});
    } else {
        // The guard may add Error to data while it runs. The right side is evaluated before the
        // left, so FunctionResult is inserted only afterwards.
        data["FunctionResult"] = RunGuarded(ctx, call.name, data, ctx.functions.FunctionReadsOnly(call.name), [&] {
            CloudFunctionContext fc{call.name, ctx.playerId, call.argument, ctx.server};
            return AnswerJson((*function)(fc));
        });
    }
    data["ExecutionTimeMilliseconds"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    return data;
}

json ExecuteCloudScript(OperationContext& ctx) {
    auto call = ReadCall(ctx);
    const auto* script = ctx.functions.FindScript(call.name);
    if (!script) {
        throw BackendError(BackendErrorCode::CloudFunctionNotFound, "No such cloud script", {{"FunctionName", {call.name}}});
    }
    json data = {{"FunctionName", call.name}};
    // Unlike a function, a script runs under a savepoint in each case, and its JSON is returned as
    // it is, without the Status, Result and ErrorDetail wrapper.
    data["FunctionResult"] = RunGuarded(ctx, call.name, data, false, [&] {
        CloudFunctionContext fc{call.name, ctx.playerId, call.argument, ctx.server};
        return (*script)(fc);
    });
    return data;
}

}  // namespace

void FunctionOperations::Register(BackendOperationTable& table) {
    // This looks at the raw body, so it has to cope with a missing name or one that is not text;
    // both count as not read-only.
    table["ExecuteFunction"] = {OperationAuth::EntityToken, ExecuteFunction, [](const json& body, const CloudFunctionRegistry& functions) {
        auto name = body.find("FunctionName");
        return name != body.end() && name->is_string() && functions.FunctionReadsOnly(name->get<std::string>());
    }};
    table["ExecuteCloudScript"] = {OperationAuth::SessionTicket, ExecuteCloudScript};
}

}  // namespace Orvik::Services::Backend
