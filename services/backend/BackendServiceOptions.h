#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/identity/IIdentityVerifier.h"
#include "services/push/IPushRegistry.h"

namespace Orvik::Services::Backend {

struct BackendServiceOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0: any free port
    // Where the database lives ("backend.sqlite3"); created when missing.
    std::string dataDir;
    // The seed folder (assets/services). When set, the title's configuration is replaced from it at
    // every start; player state is kept. Empty: use what the database holds.
    std::string seedDir;
    std::chrono::milliseconds sessionTicketLifetime = std::chrono::hours(24);
    std::chrono::milliseconds entityTokenLifetime = std::chrono::hours(24);
    // A realtime token lets its player into one session, once, within this.
    std::chrono::milliseconds realtimeTokenLifetime = std::chrono::seconds(60);
    std::size_t bodyLimit = 1024 * 1024;
    // The service's clock; empty: the system clock. Tests step it to expire tokens.
    std::function<std::chrono::system_clock::time_point()> clock;
    // Verifies Apple, Google and Facebook tokens before a login or link with them; empty: those
    // logins and links are refused (SignInUnavailable).
    std::shared_ptr<Identity::IIdentityVerifier> identityVerifier;
    // Keeps the players' push device tokens and sends to them; empty: registrations are refused
    // (PushNotificationsUnavailable).
    std::shared_ptr<Push::IPushRegistry> pushRegistry;
};

}  // namespace Orvik::Services::Backend
