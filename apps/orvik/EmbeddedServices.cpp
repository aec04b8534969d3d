/*
 * Runs the backend and the services around it inside the client's own process. Start builds them
 * in the order in which they need each other, passing along the verifier, the push registry, the
 * shared secret and the URLs; Stop takes them down and also cleans up after a failed Start. A
 * backend database that SQLite reports as damaged is put aside and opened afresh once. The URL
 * methods answer empty text while their service does not exist.
 */
#include "apps/orvik/EmbeddedServices.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "services/backend/SqliteError.h"
#include "platform/core/Debug.h"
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

// Only keeps the options; nothing runs until Start.
EmbeddedServices::EmbeddedServices(EmbeddedServicesOptions options) : options_(std::move(options)) {}

// Harmless after an earlier Stop, which leaves the pointers null.
EmbeddedServices::~EmbeddedServices() { Stop(); }

namespace {

// SQLite keeps the primary code in the low byte of an extended one: 267 & 0xff is 11,
// SQLITE_CORRUPT. Other errors, such as a locked file or a full disk, do not count as damage.
bool IsDamaged(const Services::Backend::SqliteError& e) {
    int primary = e.Code() & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Moves the database and its journal files to one new name; answers the database's new path.
std::string KeepAside(const fs::path& database) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    fs::path aside;
    // The first round adds no number; if that name is taken, the next ones end in -1, -2 and so
    // on, so a copy kept within the same second is not replaced.
    for (int n = 0; aside.empty() || fs::exists(aside); ++n)
        aside = database.string() + ".corrupt-" + std::string(stamp) + (n ? "-" + std::to_string(n) : std::string());
    // Throws when it fails, which also keeps OpenBackend from going on to its second attempt.
    fs::rename(database, aside);
    // SQLite finds these files by the database's name, so they go along under the new one. Either
    // may be absent.
    for (const char* journal : {"-wal", "-shm"}) {
        fs::path from = database.string() + journal;
        std::error_code ignored;
        if (fs::exists(from, ignored)) fs::rename(from, aside.string() + journal, ignored);
    }
    return aside.string();
}

}  // namespace

std::unique_ptr<Services::Backend::BackendService> EmbeddedServices::OpenBackend(
    const Services::Backend::BackendServiceOptions& options) {
    try {
        return std::make_unique<Services::Backend::BackendService>(options);
    } catch (const Services::Backend::SqliteError& e) {
        fs::path database = fs::path(options.dataDir) / "backend.sqlite3";
        // Rethrows the original error unless the file is both damaged and there, so a passing
        // trouble does not cost the player the stored data.
        if (!IsDamaged(e) || !fs::exists(database)) throw;
        std::string aside = KeepAside(database);
        Platform::Core::Debug::LogWarning("[EmbeddedServices] The backend database " + database.string() +
                                          " cannot be read (" + e.what() + "); kept as " + aside +
                                          ", starting a fresh one");
    }
    // Reached only after the damaged file was moved; an error now goes to the caller.
    return std::make_unique<Services::Backend::BackendService>(options);
}

// Each title id has its own folder, so titles do not share a database: /u and T1 give
// /u/embedded/T1.
std::string EmbeddedServices::DataDirFor(const std::string& userDataDir, const std::string& titleId) {
    return (fs::path(userDataDir) / "embedded" / titleId).string();
}

void EmbeddedServices::Start() {
    try {
        // With a content URL in the options no content service is made, and content_ stays null;
        // ContentUrl then answers the given one.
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
        backend.storePublicKey = options_.storePublicKey;
        // Made before the key and the database are put into it. An existing folder is no error;
        // one that cannot be made throws and ends the start.
        fs::create_directories(backend.dataDir);
        // Its key is left in the data folder, so that `orvik-services send-push` can reach it too.
        Services::Push::PushServiceOptions push;
        push.serverKey = Services::Identity::TokenEncoding::Base64Url(Services::Identity::TokenEncoding::RandomBytes(32));
        Services::Push::PushSender::WriteServerKey(backend.dataDir, push.serverKey);
        push_ = std::make_shared<Services::Push::PushService>(push);
        backend.pushRegistry = push_;
        // The backend signs the pub/sub clients' tokens with a secret that lives as long as this run.
        Services::PubSub::PubSubServiceOptions pubsub;
        pubsub.tokenSecret = Services::PubSub::PubSubAccessToken::NewSecret();
        pubsub_ = std::make_shared<Services::PubSub::PubSubService>(pubsub);
        pubsub_->Start();
        // The team hub follows the backend's groups: a player taken out of one leaves its group there.
        backend.groupMemberRemoved = [weak = std::weak_ptr(pubsub_)](const std::string& group, const std::string& player) {
            // The callback holds pub/sub weakly, so it does not keep the service alive after Stop
            // has let it go.
            if (auto service = weak.lock()) service->RemoveGroupMember("Team", group, player);
        };
        // Comes after the verifier, the registry and the callback are set, since the backend is
        // built from these options.
        backend_ = OpenBackend(backend);
        // Device tokens only for players of this backend; the push service stops before it goes.
        auto* players = backend_.get();
        // The plain pointer holds because Stop stops push_ before it resets backend_.
        push_->SetPlayerAuthenticator([players](std::string_view ticket) { return players->SessionTicketPlayer(ticket); });
        push_->Start();
        Services::Backend::Functions::GameFunctionsOptions functions;
        functions.pubSub.baseUrl = pubsub_->BaseUrl();
        // The same secret pubsub_ was built with, so that the tokens signed here match there.
        functions.pubSub.tokenSecret = pubsub.tokenSecret;
        functions.pubSub.publisher = pubsub_;
        Services::Backend::Functions::GameFunctions::Register(backend_->Functions(), std::move(functions));
        // The seed names the fixed content port of orvik-services; point it at this content.
        std::string contentUrl = ContentUrl();
        // Done before the backend starts, so it does not start with the seed's URL.
        backend_->RunServer([&](Services::Backend::ServerApi& api) { api.SetTitleData("CDNBaseURL", contentUrl); });
        backend_->Start();
        // Comes last, as it works on the backend, which must exist and outlive it.
        directory_ = std::make_unique<Services::Realtime::SessionDirectory>(Services::Realtime::SessionDirectoryOptions{},
                                                                            *backend_);
        directory_->Start();
    } catch (...) {
        // Takes down whatever was already made, then passes the original error on, so the caller
        // is not left with half of the services running.
        Stop();
        throw;
    }
}

// Works in two passes: the services are stopped first and destroyed after, so one that is still
// stopping can reach the others. The null tests let it run after a partial Start, or twice.
void EmbeddedServices::Stop() {
    // The directory keeps its registrations in the backend's storage, so it stops first.
    if (directory_) directory_->Stop();
    directory_.reset();
    if (backend_) backend_->Stop();
    if (content_) content_->Stop();
    if (push_) push_->Stop();
    if (identity_) identity_->Stop();
    if (pubsub_) pubsub_->Stop();
    // push_, identity_ and pubsub_ are shared, so their resets only give up this object's hold.
    backend_.reset();
    content_.reset();
    push_.reset();
    identity_.reset();
    pubsub_.reset();
}

std::string EmbeddedServices::BackendUrl() const {
    // The port is asked of the running backend, as Start sets none.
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
        // Adds the closing slash where it is missing, so that a path can be appended. back() needs
        // text that is not empty, which the test above ensures.
        if (url.back() != '/') url += '/';
        return url;
    }
    return content_ ? content_->BaseUrl() : std::string();
}

}  // namespace Orvik::Client
