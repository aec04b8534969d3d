#include "apps/orvik/EmbeddedServices.h"

#include <filesystem>

#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "services/backend/functions/GameFunctions.h"
#include "services/content/ContentService.h"
#include "services/identity/TokenEncoding.h"
#include "services/push/PushSender.h"
#include "services/push/PushService.h"
#include "services/identity/IdentityProvider.h"
#include "services/pubsub/PubSubService.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "services/realtime/SessionDirectory.h"

namespace Orvik::Client {

namespace fs = std::filesystem;

EmbeddedServices::EmbeddedServices(EmbeddedServicesOptions options) : options_(std::move(options)) {}

EmbeddedServices::~EmbeddedServices() { Stop(); }

std::string EmbeddedServices::DataDirFor(const std::string& userDataDir, const std::string& titleId) {
    return (fs::path(userDataDir) / "embedded" / titleId).string();
}

void EmbeddedServices::Start() {
    try {
        if (options_.contentUrl.empty()) {
            Services::Content::ContentServiceOptions content;
            content.root = (fs::path(options_.assetsRoot) / "remote").string();
            content_ = std::make_unique<Services::Content::ContentService>(content);
            content_->Start();
        }
        Services::Identity::IdentityProviderOptions identity;
        identity.identities = Services::Identity::IdentityProvider::LoadIdentities(
            (fs::path(options_.assetsRoot) / "services" / "identities.json").string());
        identity_ = std::make_shared<Services::Identity::IdentityProvider>(identity);
        identity_->Start();
        Services::Backend::BackendServiceOptions backend;
        backend.dataDir = options_.dataDir;
        backend.seedDir = (fs::path(options_.assetsRoot) / "services").string();
        backend.identityVerifier = identity_;
        fs::create_directories(backend.dataDir);
        // Its key is left in the data folder, so that `orvik-services send-push` can reach it too.
        Services::Push::PushServiceOptions push;
        push.serverKey = Services::Identity::TokenEncoding::Base64Url(Services::Identity::TokenEncoding::RandomBytes(32));
        Services::Push::PushSender::WriteServerKey(backend.dataDir, push.serverKey);
        push_ = std::make_shared<Services::Push::PushService>(push);
        push_->Start();
        backend.pushRegistry = push_;
        // The backend signs the pub/sub clients' tokens with a secret that lives as long as this run.
        Services::PubSub::PubSubServiceOptions pubsub;
        pubsub.tokenSecret = Services::PubSub::PubSubAccessToken::NewSecret();
        pubsub_ = std::make_shared<Services::PubSub::PubSubService>(pubsub);
        pubsub_->Start();
        // The team hub follows the backend's groups: a player taken out of one leaves its group there.
        backend.groupMemberRemoved = [weak = std::weak_ptr(pubsub_)](const std::string& group, const std::string& player) {
            if (auto service = weak.lock()) service->RemoveGroupMember("Team", group, player);
        };
        backend_ = std::make_unique<Services::Backend::BackendService>(backend);
        Services::Backend::Functions::GameFunctionsOptions functions;
        functions.pubSub.baseUrl = pubsub_->BaseUrl();
        functions.pubSub.tokenSecret = pubsub.tokenSecret;
        functions.pubSub.publisher = pubsub_;
        Services::Backend::Functions::GameFunctions::Register(backend_->Functions(), std::move(functions));
        // The seed names the fixed content port of orvik-services; point it at this content.
        std::string contentUrl = ContentUrl();
        backend_->RunServer([&](Services::Backend::ServerApi& api) { api.SetTitleData("CDNBaseURL", contentUrl); });
        backend_->Start();
        directory_ = std::make_unique<Services::Realtime::SessionDirectory>(Services::Realtime::SessionDirectoryOptions{},
                                                                            *backend_);
        directory_->Start();
    } catch (...) {
        Stop();
        throw;
    }
}

void EmbeddedServices::Stop() {
    // The directory keeps its registrations in the backend's storage, so it stops first.
    if (directory_) directory_->Stop();
    directory_.reset();
    if (backend_) backend_->Stop();
    if (content_) content_->Stop();
    if (push_) push_->Stop();
    if (identity_) identity_->Stop();
    if (pubsub_) pubsub_->Stop();
    backend_.reset();
    content_.reset();
    push_.reset();
    identity_.reset();
    pubsub_.reset();
}

std::string EmbeddedServices::BackendUrl() const {
    return backend_ ? "http://127.0.0.1:" + std::to_string(backend_->Port()) : std::string();
}

std::string EmbeddedServices::PushUrl() const { return push_ ? push_->BaseUrl() : std::string(); }
std::string EmbeddedServices::RealtimeDirectoryUrl() const {
    return directory_ ? directory_->BaseUrl() : std::string();
}

std::string EmbeddedServices::IdentityUrl() const { return identity_ ? identity_->BaseUrl() : std::string(); }

std::string EmbeddedServices::PubSubUrl() const { return pubsub_ ? pubsub_->BaseUrl() : std::string(); }

std::string EmbeddedServices::ContentUrl() const {
    if (!options_.contentUrl.empty()) {
        std::string url = options_.contentUrl;
        if (url.back() != '/') url += '/';
        return url;
    }
    return content_ ? content_->BaseUrl() : std::string();
}

}  // namespace Orvik::Client
