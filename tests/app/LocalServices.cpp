/*
 * Runs the push service and the backend inside the test process and points the client's static
 * settings at them. The constructor starts push, and StartBackend adds the backend, ties the two
 * together and puts a recording transport in front. The destructor undoes this in an order that
 * keeps each part alive while another may still call it.
 */
#include "tests/app/LocalServices.h"

#include <cstdlib>
#include <string>

#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/push/PushMessaging.h"
#include "services/backend/functions/GameFunctions.h"

namespace Orvik::Testing {
namespace {

std::string SeedFolder() {
    // An empty variable is treated like a missing one and falls back to the assets of the source
    // tree.
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

}  // namespace

LocalServices::LocalServices(std::function<std::chrono::system_clock::time_point()> pushClock) {
    Services::Push::PushServiceOptions options;
    options.tokenIdleLifetime = std::chrono::minutes(10);
    options.clock = std::move(pushClock);
    push = std::make_shared<Services::Push::PushService>(options);
    // The service starts before the client is configured, because the configuration takes its
    // address.
    push->Start();
    Platform::Push::PushMessaging::Configure({push->BaseUrl(), 0.5, [] {
                                                  // The ticket is looked up on each call, so a login
                                                  // made after this point is picked up; before one,
                                                  // the ticket is empty.
                                                  auto login = Platform::Backend::BackendClientAPI::ProcessLogin();
                                                  return login ? login->SessionTicket : std::string();
                                              }});
}

LocalServices::~LocalServices() {
    Platform::Push::PushMessaging::Stop();
    // The transport was built on a reference to the backend, so the settings and this object let
    // go of it before the backend is destroyed.
    Platform::Backend::BackendSettings::SetTransport(nullptr);
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport.reset();
    push->Stop();  // it asks the backend who a ticket belongs to
    backend.reset();
    push.reset();
    Platform::Push::PushMessaging::Configure({});
}

void LocalServices::StartBackend(bool withPushRegistry) {
    Services::Backend::BackendServiceOptions options;
    options.dataDir = dir_.path();
    options.seedDir = SeedFolder();
    if (withPushRegistry) options.pushRegistry = push;
    backend = std::make_unique<Services::Backend::BackendService>(options);
    // The authenticator keeps a plain pointer and does not own the backend, which is why push has
    // to stop before the backend goes.
    auto* players = backend.get();
    push->SetPlayerAuthenticator([players](std::string_view ticket) { return players->SessionTicketPlayer(ticket); });
    Services::Backend::Functions::GameFunctions::Register(backend->Functions());
    Platform::Backend::BackendSettings::SetTitleId("ORVIK");
    // A login kept from an earlier backend would mean nothing to this one, so the client starts
    // without any.
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport = std::make_shared<RecordingTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*backend));
    Platform::Backend::BackendSettings::SetTransport(transport);
}

}  // namespace Orvik::Testing
