#pragma once
#include <memory>
#include <string>

namespace Orvik::Services::Backend {
class BackendService;
struct BackendServiceOptions;
}
namespace Orvik::Services::Content {
class ContentService;
}
namespace Orvik::Services::Push {
class PushService;
}
namespace Orvik::Services::Identity {
class IdentityProvider;
}
namespace Orvik::Services::PubSub {
class PubSubService;
}
namespace Orvik::Services::Realtime {
class SessionDirectory;
}

namespace Orvik::Client {

struct EmbeddedServicesOptions {
    std::string assetsRoot;  // its services/ holds the backend seed, remote/ the remote content
    std::string dataDir;     // the backend's database folder
    // Remote content from elsewhere: no content service is started, the backend names this address.
    std::string contentUrl;
    // The device store's public key (PEM), with which the backend checks purchase receipts.
    std::string storePublicKey;
};

// The outside services run inside the client's process on loopback ports the system chooses, for a
// start with nothing else running. Each service the project has is started here, in one place.
class EmbeddedServices {
public:
    explicit EmbeddedServices(EmbeddedServicesOptions options);
    ~EmbeddedServices();  // stops
    EmbeddedServices(const EmbeddedServices&) = delete;
    EmbeddedServices& operator=(const EmbeddedServices&) = delete;

    // Starts every service; throws when one cannot start (those started are stopped again).
    void Start();
    void Stop();

    std::string BackendUrl() const;  // "http://127.0.0.1:<port>"
    std::string ContentUrl() const;  // ends with a slash, as the title data's "CDNBaseURL"
    std::string PushUrl() const;     // "http://127.0.0.1:<port>"
    std::string IdentityUrl() const;  // the sign-in identity provider the backend verifies with
    std::string PubSubUrl() const;    // "ws://127.0.0.1:<port>", which the backend names in client addresses
    std::string RealtimeDirectoryUrl() const;  // where realtime hosts register and clients find them

    // The data folder of one title: <user data folder>/embedded/<title id>.
    static std::string DataDirFor(const std::string& userDataDir, const std::string& titleId);
    // The backend on its data folder. A database SQLite finds damaged is this stand-in's alone
    // (nothing else reads it): it is kept aside as "backend.sqlite3.corrupt-<UTC time>", named in
    // a warning, and a fresh one is started.
    static std::unique_ptr<Services::Backend::BackendService> OpenBackend(const Services::Backend::BackendServiceOptions& options);

private:
    EmbeddedServicesOptions options_;
    std::unique_ptr<Services::Backend::BackendService> backend_;
    std::unique_ptr<Services::Content::ContentService> content_;
    std::shared_ptr<Services::Push::PushService> push_;
    std::shared_ptr<Services::Identity::IdentityProvider> identity_;
    std::shared_ptr<Services::PubSub::PubSubService> pubsub_;
    std::unique_ptr<Services::Realtime::SessionDirectory> directory_;
};

}  // namespace Orvik::Client
