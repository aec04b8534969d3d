#include "services/identity/IdentityProvider.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "services/http/HttpServer.h"
#include "services/http/JsonBody.h"
#include "services/identity/IdentityTokenSigner.h"

namespace Orvik::Services::Identity {
namespace {

using nlohmann::json;
using Http::HttpRequest;
using Http::HttpResponse;

constexpr std::string_view kSignInPath = "/api/SignIn";
constexpr std::size_t kMaxSubjectLength = 128;
constexpr std::size_t kMaxClientIdLength = 256;
constexpr std::size_t kMaxIdentitiesFileBytes = 1024 * 1024;
constexpr int kMaxBodyDepth = 8;

// What a token of each platform is for; a token is accepted only for its own use.
std::string_view UseOf(SignInPlatform platform) {
    switch (platform) {
        case SignInPlatform::Apple: return "apple_identity_token";
        case SignInPlatform::Google: return "google_auth_code";
        case SignInPlatform::Facebook: return "facebook_access_token";
    }
    return "";
}

HttpResponse Refuse(int status, std::string_view name, std::string_view message) {
    HttpResponse response;
    response.status = status;
    response.body = json{{"Error", {{"HttpStatus", status}, {"Name", name}, {"Message", message}}}}.dump();
    return response;
}

// A text member of at most `maxLength` characters; absent or null reads as empty.
std::optional<std::string> TextMember(const json& body, const char* name, std::size_t maxLength) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return std::string();
    if (!it->is_string() || it->get_ref<const std::string&>().size() > maxLength) return std::nullopt;
    return it->get<std::string>();
}

std::int64_t ToMillis(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

IdentityVerification Refused(IdentityRefusal refusal, std::string message) {
    IdentityVerification verification;
    verification.refusal = refusal;
    verification.message = std::move(message);
    return verification;
}

}  // namespace

struct IdentityProvider::Impl {
    IdentityProviderOptions options;
    IdentityTokenSigner signer;
    std::mutex mutex;
    // One-time codes already exchanged, until they would have expired anyway (seconds).
    std::map<std::string, std::int64_t> redeemedCodes;
    std::unique_ptr<Http::HttpServer> http;

    std::int64_t NowMillis() const {
        return ToMillis(options.clock ? options.clock() : std::chrono::system_clock::now());
    }

    std::chrono::milliseconds LifetimeOf(SignInPlatform platform) const {
        switch (platform) {
            case SignInPlatform::Apple: return options.identityTokenLifetime;
            case SignInPlatform::Google: return options.authCodeLifetime;
            case SignInPlatform::Facebook: return options.accessTokenLifetime;
        }
        return options.identityTokenLifetime;
    }

    const TestIdentity* Find(SignInPlatform platform, const std::string& subject) const {
        auto it = options.identities.find(platform);
        if (it == options.identities.end() || it->second.empty()) return nullptr;
        if (subject.empty()) return &it->second.front();
        auto found = std::find_if(it->second.begin(), it->second.end(),
                                  [&](const TestIdentity& identity) { return identity.subject == subject; });
        return found == it->second.end() ? nullptr : &*found;
    }

    HttpResponse SignIn(const json& body);
};

HttpResponse IdentityProvider::Impl::SignIn(const json& body) {
    auto platformName = TextMember(body, "Platform", 16);
    auto platform = platformName ? SignInPlatformFromName(*platformName) : std::nullopt;
    if (!platform) return Refuse(400, "UnknownPlatform", "Platform must be Apple, Google or Facebook");
    auto subject = TextMember(body, "Identity", kMaxSubjectLength);
    auto clientId = TextMember(body, "ClientId", kMaxClientIdLength);
    if (!subject || !clientId) return Refuse(400, "InvalidRequest", "Identity and ClientId must be short texts");
    const TestIdentity* identity = Find(*platform, *subject);
    if (!identity) return Refuse(404, "UnknownIdentity", "No such test identity on this platform");

    std::int64_t now = NowMillis();
    IdentityClaims claims;
    claims.use = UseOf(*platform);
    claims.subject = identity->subject;
    claims.audience = *clientId;
    claims.email = identity->email;
    claims.issuedAt = now / 1000;
    claims.expiresAt = (now + LifetimeOf(*platform).count()) / 1000;
    claims.tokenId = IdentityTokenSigner::NewTokenId();
    json data = {{"Platform", SignInPlatformName(*platform)},
                 {"Subject", identity->subject},
                 {"DisplayName", identity->displayName},
                 {"Email", identity->email},
                 {"Token", signer.Sign(claims)},
                 {"ExpiresAt", claims.expiresAt}};
    HttpResponse response;
    response.body = json{{"Data", data}}.dump();
    return response;
}

IdentityProvider::IdentityProvider(IdentityProviderOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

IdentityProvider::~IdentityProvider() { Stop(); }

void IdentityProvider::Start() {
    Http::HttpServerOptions http;
    http.address = impl_->options.address;
    http.port = impl_->options.port;
    http.bodyLimit = impl_->options.bodyLimit;
    http.name = "IdentityProvider";
    http.errorResponder = [](int status, std::string_view reason) { return Refuse(status, "InvalidRequest", reason); };
    impl_->http = std::make_unique<Http::HttpServer>(std::move(http), [this](const HttpRequest& request) {
        return Handle(request);
    });
    impl_->http->Start();
    Platform::Core::Debug::Log("[IdentityProvider] listening on " + BaseUrl());
}

void IdentityProvider::Stop() {
    if (impl_->http) impl_->http->Stop();
}

std::uint16_t IdentityProvider::Port() const { return impl_->http ? impl_->http->Port() : 0; }

std::string IdentityProvider::BaseUrl() const {
    return "http://" + impl_->options.address + ":" + std::to_string(Port());
}

HttpResponse IdentityProvider::Handle(const HttpRequest& request) {
    if (request.body.size() > impl_->options.bodyLimit) return Refuse(413, "RequestTooLarge", "Payload Too Large");
    if (request.Path() != kSignInPath) return Refuse(404, "UnknownOperation", "Unknown operation");
    if (request.method != "POST") return Refuse(405, "MethodNotAllowed", "Operations take POST");
    json body;
    if (auto problem = Http::JsonBody::Parse(request.body, kMaxBodyDepth, body); problem != Http::JsonBody::Problem::None) {
        return Refuse(400, "InvalidRequest", problem == Http::JsonBody::Problem::TooDeep
                                                 ? Http::JsonBody::Describe(problem)
                                                 : Http::JsonBody::Describe(Http::JsonBody::Problem::NotObject));
    }
    return impl_->SignIn(body);
}

IdentityVerification IdentityProvider::Verify(SignInPlatform platform, std::string_view token) {
    IdentityRefusal refusal = IdentityRefusal::None;
    auto claims = impl_->signer.Read(token, refusal);
    if (!claims) {
        return Refused(refusal, refusal == IdentityRefusal::Forged ? "The token's signature does not match"
                                                                   : "The token is not one of this provider");
    }
    if (claims->use != UseOf(platform)) {
        return Refused(IdentityRefusal::WrongKind, "The token is not a " + std::string(UseOf(platform)));
    }
    std::int64_t now = impl_->NowMillis();
    if (now >= claims->expiresAt * 1000) return Refused(IdentityRefusal::Expired, "The token has expired");
    if (!impl_->Find(platform, claims->subject) || claims->subject.empty()) {
        return Refused(IdentityRefusal::UnknownIdentity, "The identity is not known here");
    }
    if (platform == SignInPlatform::Google) {
        std::lock_guard lock(impl_->mutex);
        auto& redeemed = impl_->redeemedCodes;
        for (auto it = redeemed.begin(); it != redeemed.end();) {
            it = it->second * 1000 <= now ? redeemed.erase(it) : std::next(it);
        }
        if (!redeemed.emplace(claims->tokenId, claims->expiresAt).second) {
            return Refused(IdentityRefusal::AlreadyRedeemed, "The code has already been used");
        }
    }
    IdentityVerification verification;
    verification.identity = VerifiedIdentity{platform, claims->subject, claims->audience, claims->expiresAt * 1000};
    return verification;
}

std::map<SignInPlatform, std::vector<TestIdentity>> IdentityProvider::LoadIdentities(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the identities file " + path);
    std::string text(kMaxIdentitiesFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxIdentitiesFileBytes) throw std::runtime_error("the identities file " + path + " is too large");
    json document = json::parse(text, nullptr, false);
    if (!document.is_object()) throw std::runtime_error("the identities file " + path + " is not a JSON object");
    std::map<SignInPlatform, std::vector<TestIdentity>> identities;
    for (const auto& [name, list] : document.items()) {
        auto platform = SignInPlatformFromName(name);
        if (!platform || !list.is_array()) throw std::runtime_error("the identities file names an unknown platform " + name);
        for (const auto& entry : list) {
            TestIdentity identity;
            try {
                identity = {entry.at("Subject").get<std::string>(), entry.value("DisplayName", ""), entry.value("Email", "")};
            } catch (const json::exception&) {
                throw std::runtime_error("an identity of " + name + " in " + path + " is not Subject, DisplayName and Email texts");
            }
            if (identity.subject.empty() || identity.subject.size() > kMaxSubjectLength) {
                throw std::runtime_error("an identity of " + name + " in " + path + " has an empty or long Subject");
            }
            identities[*platform].push_back(std::move(identity));
        }
    }
    return identities;
}

}  // namespace Orvik::Services::Identity
