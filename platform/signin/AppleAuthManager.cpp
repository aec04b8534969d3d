/*
 * Carries Sign in with Apple logins as JSON payloads through a queue. LoginWithAppleId takes the
 * next script, files the callbacks under a request number and starts NativeLogin, which builds a
 * payload and delivers it to the queue. Update drains that queue, lets the deserializer turn each
 * payload into a credential or an error, and runs the matching callback, so no callback runs
 * unless Update is called. The support flag, client id and scripts are shared by all managers;
 * requests and answers belong to one.
 */
#include "platform/signin/AppleAuthManager.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/signin/IdentityProviderClient.h"

namespace Platform::SignIn {
namespace {

using nlohmann::json;
using Platform::Async::Task;
using Script = AppleScriptedLogin;

constexpr const char* kErrorDomain = "com.apple.AuthenticationServices.AuthorizationError";

struct Shared {
    bool supported = true;
    std::string clientId = "orvik-local-apple";
    std::deque<Script> scripts;
};

Shared& Apple() {
    static Shared shared;
    return shared;
}

std::string ErrorPayload(AuthorizationErrorCode code, const std::string& description) {
    return json{{"Success", false},
                {"Error", {{"Code", static_cast<int>(code)}, {"Domain", kErrorDomain}, {"LocalizedDescription", description}}}}
        .dump();
}

// Email and FullName are added only when their option is set, and AuthorizedScopes lists exactly
// those that were added. State is echoed from the arguments so the caller can match it.
std::string CredentialPayload(const IdentityProviderAnswer& answer, const AppleAuthLoginArgs& args) {
    json credential = {{"Type", "AppleId"}, {"User", answer.subject}, {"IdentityToken", answer.token},
                       {"AuthorizationCode", ""}, {"State", args.State}, {"AuthorizedScopes", json::array()}};
    if (HasOption(args.Options, LoginOptions::IncludeEmail)) {
        credential["Email"] = answer.email;
        credential["AuthorizedScopes"].push_back("email");
    }
    if (HasOption(args.Options, LoginOptions::IncludeFullName)) {
        // Splits at the first space: "One Two Three" gives "One" and "Two Three". Without a space
        // the whole name becomes the given name and the family name is empty.
        auto space = answer.displayName.find(' ');
        credential["FullName"] = {{"GivenName", answer.displayName.substr(0, space)},
                                  {"FamilyName", space == std::string::npos ? "" : answer.displayName.substr(space + 1)}};
        credential["AuthorizedScopes"].push_back("fullName");
    }
    return json{{"Success", true}, {"Credential", credential}}.dump();
}

}  // namespace

struct AppleAuthManager::Impl {
    struct Request {
        SuccessCallback onSuccess;
        ErrorCallback onError;
        // Answers Update has yet to read for this request; the entry is erased when the count
        // reaches zero.
        int undelivered = 0;
    };
    std::shared_ptr<IPayloadDeserializer> deserializer;
    std::map<int, Request> requests;
    std::deque<std::pair<int, std::string>> answers;  // what the native layer sent, not read yet
    int nextRequest = 1;

    // Each delivery is queued as its own copy, so a repeated answer reaches the callback as often
    // as it was sent.
    void Queue(int request, std::string payload, int deliveries) {
        for (int i = 0; i < deliveries; ++i) answers.emplace_back(request, payload);
    }
};

namespace {

// The native layer: answers arrive at a later frame and wait in the queue for the next Update.
Task<> NativeLogin(std::function<void(std::string payload, int deliveries)> deliver, AppleAuthLoginArgs args,
                   Script script) {
    std::string payload;
    if (script.action == Script::Action::Fail) {
        co_await Platform::Async::NextFrame();
        payload = ErrorPayload(script.code, "The authorization attempt failed");
    } else if (script.action == Script::Action::UsePassword) {
        co_await Platform::Async::NextFrame();
        payload = json{{"Success", true}, {"Credential", {{"Type", "Password"}, {"User", "keychain-user"}, {"Password", "x"}}}}.dump();
    } else {
        // Unlike the scripted branches, which wait one frame, this one takes as long as the
        // provider needs. A refused sign-in is reported with the code Failed and the provider's
        // own error text.
        auto pending = IdentityProviderClient::SignIn(SignInPlatform::Apple, Apple().clientId);
        auto answer = co_await pending;
        payload = answer.signedIn ? CredentialPayload(answer, args) : ErrorPayload(AuthorizationErrorCode::Failed, answer.error);
    }
    // The same lower bound of one is used for the request's undelivered count, and the two must
    // agree: a larger count there would leave the request in the map for good.
    deliver(std::move(payload), std::max(1, script.deliveries));
}

}  // namespace

bool AppleAuthManager::IsCurrentPlatformSupported() { return Apple().supported; }

void AppleAuthManager::SetPlatformSupported(bool supported) { Apple().supported = supported; }

void AppleAuthManager::SetClientId(std::string clientId) { Apple().clientId = std::move(clientId); }

const std::string& AppleAuthManager::ClientId() { return Apple().clientId; }

AppleAuthManager::AppleAuthManager(std::shared_ptr<IPayloadDeserializer> payloadDeserializer)
    : impl_(std::make_shared<Impl>()) {
    // A null deserializer is replaced by the default one, so Update can use it unchecked.
    impl_->deserializer = payloadDeserializer ? std::move(payloadDeserializer) : std::make_shared<PayloadDeserializer>();
}

AppleAuthManager::~AppleAuthManager() = default;

void AppleAuthManager::LoginWithAppleId(AppleAuthLoginArgs args, SuccessCallback onSuccess, ErrorCallback onError) {
    // With no script queued, the default stands: an ordinary sign-in answered once.
    Script script;
    if (!Apple().scripts.empty()) {
        script = Apple().scripts.front();
        Apple().scripts.pop_front();
    }
    int request = impl_->nextRequest++;
    impl_->requests[request] = {std::move(onSuccess), std::move(onError), std::max(1, script.deliveries)};
    // A weak reference keeps a running login from holding the manager's state alive. If the
    // manager is destroyed first, the answer is dropped and neither callback runs.
    std::weak_ptr<Impl> weak = impl_;
    auto deliver = [weak, request](std::string payload, int deliveries) {
        if (auto impl = weak.lock()) impl->Queue(request, std::move(payload), deliveries);
    };
    NativeLogin(std::move(deliver), std::move(args), script).Forget();
}

void AppleAuthManager::Update() {
    // Answers queued by the callbacks themselves wait for the next tick.
    auto ready = std::move(impl_->answers);
    // Makes the queue empty whatever state the move left it in.
    impl_->answers.clear();
    for (auto& [id, payload] : ready) {
        auto it = impl_->requests.find(id);
        if (it == impl_->requests.end()) continue;
        // Copied because the next line may erase the entry while its callbacks are still needed.
        // With two deliveries, the first answer lowers the count to 1 and the second to 0, which
        // erases it.
        Impl::Request request = it->second;
        if (--it->second.undelivered <= 0) impl_->requests.erase(it);
        auto read = impl_->deserializer->DeserializeLoginWithAppleIdResponse(payload);
        if (read.credential) {
            if (request.onSuccess) request.onSuccess(read.credential);
        } else if (request.onError) {
            request.onError(read.error);
        }
    }
}

// Scripts are used in the order they were added, one for each login, by whichever manager logs in
// next.
void AppleAuthManager::ScriptNextLogin(AppleScriptedLogin script) { Apple().scripts.push_back(script); }

// Restores the support flag and drops unused scripts but carries the client id over. Requests and
// answers already held by a manager are not touched.
void AppleAuthManager::Reset() {
    auto clientId = Apple().clientId;
    Apple() = Shared{};
    Apple().clientId = std::move(clientId);
}

}  // namespace Platform::SignIn
