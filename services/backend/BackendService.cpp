#include "services/backend/BackendService.h"

#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "services/backend/AccountOperations.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendOperation.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/DataOperations.h"
#include "services/backend/FunctionOperations.h"
#include "services/backend/GroupOperations.h"
#include "services/backend/HeartbeatFunction.h"
#include "services/backend/RealtimeOperations.h"
#include "services/backend/IsoTime.h"
#include "services/backend/PlayerOperations.h"
#include "services/backend/PushOperations.h"
#include "services/backend/SeedLoader.h"
#include "services/backend/SignInOperations.h"
#include "services/backend/ServerApi.h"
#include "services/backend/SqliteTransaction.h"
#include "services/http/HttpServer.h"
#include "services/http/JsonBody.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;
using Http::HttpRequest;
using Http::HttpResponse;

constexpr std::string_view kPathPrefix = "/api/";
constexpr const char* kSessionTicketHeader = "X-SessionTicket";
constexpr const char* kEntityTokenHeader = "X-EntityToken";
// Deeper bodies are refused at parse time: nothing the protocol carries nests this far, and
// recursive walks over such values (dumping an argument) would exhaust the stack.
constexpr int kMaxNesting = 64;

std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

HttpResponse Answer(int status, const json& body) {
    HttpResponse response;
    response.status = status;
    response.body = Dump(body);
    return response;
}

HttpResponse ErrorAnswer(BackendErrorCode code, const std::string& message, const BackendError::Details& details = {}) {
    json detailJson = json::object();
    for (const auto& [key, texts] : details) detailJson[key] = texts;
    int status = BackendErrorHttpStatus(code);
    return Answer(status, {{"Error",
                            {{"HttpStatus", status},
                             {"Code", static_cast<int>(code)},
                             {"Name", BackendErrorCodeName(code)},
                             {"Message", message},
                             {"Details", detailJson}}}});
}

HttpResponse ErrorAnswer(const BackendError& error) { return ErrorAnswer(error.Code(), error.what(), error.ErrorDetails()); }

void RunAfterCommit(ServerApi& server) {
    for (auto& work : server.TakeAfterCommit()) {
        try {
            work();
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogError(std::string("[BackendService] after-commit work failed: ") + e.what());
        }
    }
}

}  // namespace

struct BackendService::Impl {
    BackendServiceOptions options;
    std::mutex mutex;  // one request or server job at a time: the connection is not thread-safe
    std::unique_ptr<BackendStorage> storage;
    CloudFunctionRegistry functions;
    BackendOperationTable operations;
    std::unique_ptr<Http::HttpServer> http;

    std::int64_t Now() const {
        return IsoTime::ToMillis(options.clock ? options.clock() : std::chrono::system_clock::now());
    }

    HttpResponse Handle(const HttpRequest& request);
    HttpResponse Run(const std::string& name, const BackendOperation& operation, const HttpRequest& request,
                     const json& body);
};

HttpResponse BackendService::Impl::Handle(const HttpRequest& request) {
    // The HTTP server refuses these before they get here; an in-process caller meets the same limit.
    if (request.body.size() > options.bodyLimit) return ErrorAnswer(BackendErrorCode::RequestTooLarge, "Payload Too Large");
    auto path = request.Path();
    if (path.substr(0, kPathPrefix.size()) != kPathPrefix) {
        return ErrorAnswer(BackendErrorCode::UnknownOperation, "Unknown operation");
    }
    std::string name(path.substr(kPathPrefix.size()));
    auto it = operations.find(name);
    if (it == operations.end()) return ErrorAnswer(BackendErrorCode::UnknownOperation, "Unknown operation", {{"Operation", {name}}});
    if (request.method != "POST") return ErrorAnswer(BackendErrorCode::MethodNotAllowed, "Operations take POST");

    json body;
    if (auto problem = Http::JsonBody::Parse(request.body, kMaxNesting, body); problem != Http::JsonBody::Problem::None) {
        return ErrorAnswer(BackendErrorCode::InvalidRequest, Http::JsonBody::Describe(problem));
    }
    return Run(name, it->second, request, body);
}

HttpResponse BackendService::Impl::Run(const std::string& name, const BackendOperation& operation,
                                       const HttpRequest& request, const json& body) {
    std::lock_guard lock(mutex);
    std::int64_t now = Now();
    try {
        SqliteTransaction transaction(storage->Database());
        std::string playerId;
        if (operation.auth == OperationAuth::SessionTicket) {
            playerId = storage->Tokens().Verify(AuthTokenKind::SessionTicket, request.Header(kSessionTicketHeader), now);
        } else if (operation.auth == OperationAuth::EntityToken) {
            playerId = storage->Tokens().Verify(AuthTokenKind::EntityToken, request.Header(kEntityTokenHeader), now);
        }
        ServerApi server(*storage, now);
        OperationContext context{body, playerId, server, *storage, options, functions, now};
        json data = operation.run(context);
        transaction.Commit();
        RunAfterCommit(server);
        return Answer(200, {{"Data", data}});
    } catch (const BackendError& e) {
        return ErrorAnswer(e);
    } catch (const json::exception& e) {
        return ErrorAnswer(BackendErrorCode::InvalidParams, "Invalid input parameters", {{"Body", {e.what()}}});
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError("[BackendService] " + name + " failed: " + e.what());
        return ErrorAnswer(BackendErrorCode::UnknownError, "Internal error");
    }
}

BackendService::BackendService(BackendServiceOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.dataDir.empty()) throw std::invalid_argument("BackendService needs a data folder");
    std::filesystem::create_directories(impl_->options.dataDir);
    auto path = (std::filesystem::path(impl_->options.dataDir) / "backend.sqlite3").string();
    impl_->storage = std::make_unique<BackendStorage>(path);
    if (!impl_->options.seedDir.empty()) {
        auto seed = SeedLoader::Load(impl_->options.seedDir);
        SqliteTransaction transaction(impl_->storage->Database());
        impl_->storage->Title().Replace(seed);
        transaction.Commit();
    } else if (!impl_->storage->Title().Seeded()) {
        throw std::runtime_error("the data folder holds no title configuration; give the seed folder");
    }
    AccountOperations::Register(impl_->operations);
    SignInOperations::Register(impl_->operations);
    DataOperations::Register(impl_->operations);
    FunctionOperations::Register(impl_->operations);
    GroupOperations::Register(impl_->operations);
    PlayerOperations::Register(impl_->operations);
    RealtimeOperations::Register(impl_->operations);
    PushOperations::Register(impl_->operations);
    HeartbeatFunction::Register(impl_->functions);
}

BackendService::~BackendService() { Stop(); }

void BackendService::Start() {
    Http::HttpServerOptions http;
    http.address = impl_->options.address;
    http.port = impl_->options.port;
    http.bodyLimit = impl_->options.bodyLimit;
    http.name = "BackendService";
    http.errorResponder = [](int status, std::string_view reason) {
        auto code = status == 413 ? BackendErrorCode::RequestTooLarge
                    : status >= 500 ? BackendErrorCode::UnknownError
                                    : BackendErrorCode::InvalidRequest;
        auto answer = ErrorAnswer(code, std::string(reason));
        answer.status = status;
        return answer;
    };
    impl_->http = std::make_unique<Http::HttpServer>(std::move(http), [impl = impl_.get()](const HttpRequest& request) {
        return impl->Handle(request);
    });
    impl_->http->Start();
    Platform::Core::Debug::Log("[BackendService] listening on " + impl_->options.address + ":" +
                               std::to_string(impl_->http->Port()));
}

void BackendService::Stop() {
    if (impl_->http) impl_->http->Stop();
}

std::uint16_t BackendService::Port() const { return impl_->http ? impl_->http->Port() : 0; }

HttpResponse BackendService::Handle(const HttpRequest& request) { return impl_->Handle(request); }

CloudFunctionRegistry& BackendService::Functions() { return impl_->functions; }

void BackendService::RunServer(const std::function<void(ServerApi&)>& work) {
    std::lock_guard lock(impl_->mutex);
    SqliteTransaction transaction(impl_->storage->Database());
    ServerApi server(*impl_->storage, impl_->Now());
    work(server);
    transaction.Commit();
    RunAfterCommit(server);
}

}  // namespace Orvik::Services::Backend
