/*
 * Builds and takes down the world a login test runs in: an identity provider and a backend service
 * inside the test process, joined to the platform code through static settings. SetUp makes both
 * services before the transports that are built on them, then creates the login component.
 * FreshDevice changes the data folder, the held credentials and the component but keeps both
 * services, so accounts made on one device can be reached from the next. The session list and its
 * subscription follow the component created last.
 */
#include "tests/login/LoginFixture.h"

#include <cstdlib>

#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/signin/SignInSettings.h"
#include "platform/signin/inprocess/IdentityProviderTransport.h"

namespace Orvik::Authentication::Testing {
namespace {

namespace Service = Orvik::Services::Backend;
namespace Identity = Orvik::Services::Identity;

std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    // An unset variable and an empty one both fall back to the source tree; ORVIK_ASSETS=/data
    // gives /data/services.
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

std::chrono::system_clock::time_point FixedNow() {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(1767225600000));  // 2026-01-01
}

}  // namespace

void LoginFixture::SetUp() {
    EngineFixture::SetUp();
    Platform::Core::Debug::SetConsoleEnabled(false);
    Identity::IdentityProviderOptions identities;
    for (auto platform : {Identity::SignInPlatform::Apple, Identity::SignInPlatform::Google, Identity::SignInPlatform::Facebook}) {
        std::string name(Identity::SignInPlatformName(platform));
        identities.identities[platform] = {{name + "-1", "Aoi Tester", "aoi@orvik.example"}, {name + "-2", "Ren", ""}};
    }
    identities.clock = FixedNow;
    provider = std::make_shared<Identity::IdentityProvider>(identities);

    Service::BackendServiceOptions options;
    options.dataDir = serviceDir_.path();
    options.seedDir = SeedFolder();
    options.clock = FixedNow;
    options.identityVerifier = provider;
    service = std::make_unique<Service::BackendService>(options);

    Platform::Backend::BackendSettings::SetTitleId(kTitleId);
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport = std::make_shared<RecordingTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*service));
    Platform::Backend::BackendSettings::SetTransport(transport);
    ResetSignIn();
    log = std::make_unique<Platform::Core::LogCapture>();
    auth = NewAuthentication();
}

void LoginFixture::TearDown() {
    // The subscription's callback captures this fixture and writes to published_, so it is cut
    // before anything else goes.
    if (subscription_) subscription_->Dispose();
    engine.reset();  // frees flows still waiting, before their transports go
    Platform::SignIn::SignInSettings::Reset();
    Platform::Backend::BackendSettings::SetTransport(nullptr);
    Platform::Backend::BackendSettings::SetTitleId({});
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport.reset();
    service.reset();
    provider.reset();
    log.reset();
    Platform::Core::Debug::SetConsoleEnabled(true);
    EngineFixture::TearDown();
    // The persistent data path may still point into the last of these folders, so they go after
    // the engine fixture is down.
    devices_.clear();
}

void LoginFixture::ResetSignIn() {
    Platform::SignIn::SignInSettings::Reset();
    Platform::SignIn::SignInSettings::SetTransport(std::make_shared<Platform::SignIn::IdentityProviderTransport>(*provider));
}

Authentication* LoginFixture::NewAuthentication() {
    auto* created = Platform::Core::GameObject::Create("Authentication")->AddComponent<Authentication>();
    // Clearing the list and dropping the old subscription first keeps sessions of an earlier
    // service out of Published().
    published_.clear();
    if (subscription_) subscription_->Dispose();
    subscription_ = created->OnLoggedIn().Subscribe([this](const std::shared_ptr<BackendSession>& session) {
        published_.push_back(session);
    });
    return created;
}

std::vector<std::shared_ptr<BackendSession>>& LoginFixture::Published() { return published_; }

void LoginFixture::FreshDevice() {
    if (subscription_) subscription_->Dispose();
    Platform::Core::Object::Destroy(auth->gameObject());
    // The engine gets a frame to process the destruction before the folder and credentials change
    // under the old service.
    RunFrames(1);
    // Earlier folders stay in the list until TearDown; the new path must be set before
    // NewAuthentication() runs.
    devices_.push_back(std::make_unique<Orvik::Testing::TempDir>());
    Platform::Core::Application::SetPersistentDataPath(devices_.back()->path());
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    ResetSignIn();
    auth = NewAuthentication();
}

}  // namespace Orvik::Authentication::Testing
