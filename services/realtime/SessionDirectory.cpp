#include "services/realtime/SessionDirectory.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendService.h"
#include "services/backend/RequestFields.h"
#include "services/backend/ServerApi.h"
#include "services/http/HttpServer.h"
#include "services/http/JsonBody.h"

namespace Orvik::Services::Realtime {
namespace {

using nlohmann::json;
using Backend::BackendError;
using Backend::BackendErrorCode;
using Backend::RequestFields;

constexpr std::string_view kPathPrefix = "/directory/";
constexpr std::size_t kMaxSessionNameBytes = 256;
constexpr std::size_t kMaxAddressBytes = 256;
constexpr std::size_t kMaxSecretBytes = 256;
constexpr int kMaxNesting = 8;

Http::HttpResponse Answer(int status, const json& body) {
    Http::HttpResponse response;
    response.status = status;
    response.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return response;
}

Http::HttpResponse ErrorAnswer(BackendErrorCode code, const std::string& message) {
    int status = Backend::BackendErrorHttpStatus(code);
    return Answer(status, {{"Error",
                            {{"HttpStatus", status},
                             {"Code", static_cast<int>(code)},
                             {"Name", Backend::BackendErrorCodeName(code)},
                             {"Message", message}}}});
}

}  // namespace

SessionDirectory::SessionDirectory(SessionDirectoryOptions options, Backend::BackendService& backend)
    : options_(std::move(options)), backend_(backend) {}

SessionDirectory::~SessionDirectory() { Stop(); }

void SessionDirectory::Start() {
    Http::HttpServerOptions http;
    http.address = options_.address;
    http.port = options_.port;
    http.bodyLimit = options_.bodyLimit;
    http.name = "SessionDirectory";
    server_ = std::make_unique<Http::HttpServer>(http, [this](const Http::HttpRequest& request) { return Handle(request); });
    server_->Start();
    Platform::Core::Debug::Log("[SessionDirectory] listening on " + BaseUrl());
}

void SessionDirectory::Stop() {
    if (server_) server_->Stop();
}

std::uint16_t SessionDirectory::Port() const { return server_ ? server_->Port() : 0; }

std::string SessionDirectory::BaseUrl() const { return "http://" + options_.address + ":" + std::to_string(Port()); }

Http::HttpResponse SessionDirectory::Handle(const Http::HttpRequest& request) {
    if (request.body.size() > options_.bodyLimit) return ErrorAnswer(BackendErrorCode::RequestTooLarge, "Payload Too Large");
    auto path = request.Path();
    if (path.substr(0, kPathPrefix.size()) != kPathPrefix) {
        return ErrorAnswer(BackendErrorCode::UnknownOperation, "Unknown operation");
    }
    std::string operation(path.substr(kPathPrefix.size()));
    if (request.method != "POST") return ErrorAnswer(BackendErrorCode::MethodNotAllowed, "Operations take POST");
    json body;
    if (auto problem = Http::JsonBody::Parse(request.body, kMaxNesting, body); problem != Http::JsonBody::Problem::None) {
        return ErrorAnswer(BackendErrorCode::InvalidRequest, Http::JsonBody::Describe(problem));
    }

    auto lease = options_.lease.count();
    json data;
    try {
        auto session = RequestFields::ByteText(body, "SessionName", kMaxSessionNameBytes);
        if (operation == "Register") {
            auto address = RequestFields::OptionalByteText(body, "Address", kMaxAddressBytes).value_or("");
            auto userId = RequestFields::Text(body, "UserId", 100);
            auto token = RequestFields::Text(body, "AuthenticationToken", kMaxSecretBytes);
            backend_.RunServer([&](Backend::ServerApi& server) {
                auto& sessions = server.RealtimeSessions();
                auto now = server.NowMillis();
                if (!sessions.ConsumeToken(token, userId, session, now)) {
                    throw BackendError(BackendErrorCode::RealtimeTokenInvalid,
                                       "The realtime token is not valid for that session");
                }
                auto key = sessions.Register(session, userId, address, now, lease);
                if (!key) throw BackendError(BackendErrorCode::RealtimeSessionNameTaken, "A session of that name is registered");
                data = {{"HostKey", *key}, {"UserId", userId}, {"LeaseSeconds", lease / 1000.0}};
            });
        } else if (operation == "Refresh" || operation == "Unregister") {
            auto key = RequestFields::Text(body, "HostKey", kMaxSecretBytes);
            backend_.RunServer([&](Backend::ServerApi& server) {
                auto& sessions = server.RealtimeSessions();
                bool done = operation == "Refresh" ? sessions.Refresh(session, key, server.NowMillis(), lease)
                                                   : sessions.Unregister(session, key);
                if (!done) throw BackendError(BackendErrorCode::RealtimeSessionNotHosted, "The caller does not host that session");
            });
            data = operation == "Refresh" ? json{{"LeaseSeconds", lease / 1000.0}} : json::object();
        } else if (operation == "Resolve") {
            backend_.RunServer([&](Backend::ServerApi& server) {
                auto found = server.RealtimeSessions().Find(session, server.NowMillis());
                if (!found || found->address.empty()) {
                    throw BackendError(BackendErrorCode::RealtimeSessionNotFound, "No session of that name");
                }
                data = {{"Address", found->address}};
            });
        } else {
            return ErrorAnswer(BackendErrorCode::UnknownOperation, "Unknown operation");
        }
    } catch (const BackendError& e) {
        return ErrorAnswer(e.Code(), e.what());
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError("[SessionDirectory] " + operation + " failed: " + e.what());
        return ErrorAnswer(BackendErrorCode::UnknownError, "Internal error");
    }
    return Answer(200, {{"Data", data}});
}

}  // namespace Orvik::Services::Realtime
