/*
 * Carries one operation to the service and back. Send has BuildRequest turn the body, credentials
 * and extra headers into a wire request, hands that to the current transport and passes the answer
 * to Interpret, which takes "Data" from a 200 and has ReadError read "Error" from other statuses.
 * Failures leave by two ways: what goes wrong while preparing the request is thrown from the task,
 * while a lost connection, a refusal or an unreadable answer comes back as a failed BackendResult.
 */
#include <nlohmann/json.hpp>

#include "platform/backend/BackendCall.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>
#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/backend/BackendJson.h"
#include "platform/backend/BackendSettings.h"

namespace Platform::Backend {
namespace {

using nlohmann::json;
using Platform::Async::Task;

constexpr const char* kSessionTicketHeader = "X-SessionTicket";
constexpr const char* kEntityTokenHeader = "X-EntityToken";

// Compares without regard to case. The four-iterator form of equal also makes names of different
// length unequal, and the casts keep tolower from getting a negative char, which would be
// undefined.
bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A name or value that could break the request apart on the wire is refused.
void CheckHeader(const std::string& name, const std::string& value) {
    // The empty check is needed because all_of is true for an empty range.
    bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
    bool valueOk = std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    if (!nameOk || !valueOk) throw std::invalid_argument("a request header cannot be sent: " + name);
}

BackendWireRequest BuildRequest(const std::string& operation, const json& body, CallAuth auth,
                                const AuthenticationContext& context, const BackendCall::Headers& extraHeaders) {
    BackendWireRequest request;
    request.operation = operation;
    // Writing is recursive: a value the service would refuse anyway is never written.
    if (!JsonDepthWithin(body, kMaxJsonDepth)) {
        throw std::invalid_argument("the request nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    // Compact text. The strict handler throws on invalid UTF-8 instead of replacing it, and Send
    // turns that into a faulted task.
    request.body = body.dump(-1, ' ', false, json::error_handler_t::strict);
    // A context without the wanted secret adds no header; the request still goes out and the
    // service decides.
    if (auth == CallAuth::SessionTicket && !context.SessionTicket.empty()) {
        request.headers.emplace_back(kSessionTicketHeader, context.SessionTicket);
    } else if (auth == CallAuth::EntityToken && !context.EntityToken.empty()) {
        request.headers.emplace_back(kEntityTokenHeader, context.EntityToken);
    }
    for (const auto& [name, value] : extraHeaders) {
        CheckHeader(name, value);
        auto same = [&name](const auto& header) { return SameName(header.first, name); };
        // An extra header replaces one of the same name in any case, even a credential:
        // "x-sessionticket" removes the X-SessionTicket added above. Without the erase both would
        // be sent.
        request.headers.erase(std::remove_if(request.headers.begin(), request.headers.end(), same), request.headers.end());
        request.headers.emplace_back(name, value);
    }
    return request;
}

// Checks the type of each member before reading it, so a record with missing or odd members still
// gives a usable error.
BackendError ReadError(const std::string& operation, int status, const json& record) {
    BackendError error;
    error.Operation = operation;
    error.HttpStatus = status;
    auto code = record.find("Code");
    if (code != record.end() && code->is_number_integer()) {
        auto number = code->get<std::int64_t>();
        // The range is checked before the cast: 3000000000 does not fit an int, so the error keeps
        // its initial code.
        if (number >= 0 && number <= std::numeric_limits<int>::max()) error.Error = static_cast<BackendErrorCode>(number);
    }
    error.ErrorName = BackendErrorCodeName(error.Error);
    auto name = record.find("Name");
    if (error.ErrorName.empty() && name != record.end() && name->is_string()) error.ErrorName = name->get<std::string>();
    // Last resort after the name known for the code and the one the service sent: code 1234 with
    // neither becomes "Code1234".
    if (error.ErrorName.empty()) error.ErrorName = "Code" + std::to_string(static_cast<int>(error.Error));
    auto message = record.find("Message");
    if (message != record.end() && message->is_string()) error.ErrorMessage = message->get<std::string>();
    auto details = record.find("Details");
    if (details != record.end() && details->is_object()) {
        for (const auto& [key, texts] : details->items()) {
            // The key is entered before its value is looked at, so a detail that is neither string
            // nor array stays as a key with an empty list.
            auto& list = error.ErrorDetails[key];
            if (texts.is_string()) list.push_back(texts.get<std::string>());
            if (!texts.is_array()) continue;
            for (const auto& text : texts) {
                if (text.is_string()) list.push_back(text.get<std::string>());
            }
        }
    }
    return error;
}

}  // namespace

BackendResult<json> BackendCall::Interpret(const std::string& operation, int status, const std::string& body) {
    json envelope;
    if (ParseJsonText(body, envelope) == JsonTextProblem::TooDeep) {
        return BackendResult<json>::Failure(BackendError::Unreadable(
            operation, status, "it nests deeper than " + std::to_string(kMaxJsonDepth) + " levels"));
    }
    if (envelope.is_object()) {
        // Success is exactly 200 with an object under "Data". Another status, 201 included, is
        // read as an error even if it carries data.
        if (status == 200) {
            auto data = envelope.find("Data");
            if (data != envelope.end() && data->is_object()) return BackendResult<json>::Success(std::move(*data));
        } else {
            auto error = envelope.find("Error");
            if (error != envelope.end() && error->is_object()) {
                return BackendResult<json>::Failure(ReadError(operation, status, *error));
            }
        }
    }
    return BackendResult<json>::Failure(
        BackendError::Unreadable(operation, status, status == 200 ? "it holds no Data record" : "it holds no Error record"));
}

// The parameters are taken by value because the coroutine still needs them after the caller's own
// arguments may be gone; operation is used once the answer is in.
Task<BackendResult<json>> BackendCall::Send(std::string operation, std::function<json()> body, CallAuth auth,
                                            AuthenticationContext context, Headers extraHeaders) {
    std::shared_ptr<IBackendTransport> transport;  // kept until the answer, whatever the settings do meanwhile
    Task<BackendWireAnswer> exchange;
    std::exception_ptr failure;
    try {
        transport = BackendSettings::Transport();
        if (!transport) throw std::logic_error("no backend transport is set");
        // The body function runs inside this try, so what it throws is handled like a missing
        // transport.
        exchange = transport->Send(BuildRequest(operation, body(), auth, context, extraHeaders));
    } catch (...) {
        // A catch block may not contain co_await, so the exception is kept here and rethrown after
        // the wait below.
        failure = std::current_exception();
    }
    if (failure) {
        co_await Platform::Async::NextFrame(Platform::Core::PlayerLoopTiming::EarlyUpdate);
        std::rethrow_exception(failure);
    }
    BackendWireAnswer answer = co_await exchange;
    if (!answer.Answered()) co_return BackendResult<json>::Failure(BackendError::Connection(operation, answer.transportError));
    co_return Interpret(operation, answer.status, answer.body);
}

}  // namespace Platform::Backend
