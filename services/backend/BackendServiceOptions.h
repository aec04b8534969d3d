#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/backend/MatchmakingLimits.h"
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
    // Connections served at once; more are closed as soon as they are accepted.
    std::size_t maxConnections = 1024;
    // Bytes of request bodies all connections may hold together while they arrive; a request
    // that would pass it answers 503 (ServiceBusy).
    std::size_t bodyBudget = 64 * 1024 * 1024;
    // Threads that read, parse and answer requests; reads run on them side by side, writes one at
    // a time.
    unsigned ioThreads = 4;
    // A request not done this long after it arrived is rolled back and answers RequestTimedOut;
    // shorter than the SDK's 30 s time-out, so a call the client gave up on never commits later.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(10);
    // Called in each request's transaction after its operation ran, just before the commit, with
    // the operation's name; tests hold a request there. Empty: nothing.
    std::function<void(const std::string& operation)> beforeCommit;
    // The service's clock; empty: the system clock. Tests step it to expire tokens.
    std::function<std::chrono::system_clock::time_point()> clock;
    // Verifies Apple, Google and Facebook tokens before a login or link with them; empty: those
    // logins and links are refused (SignInUnavailable).
    std::shared_ptr<Identity::IIdentityVerifier> identityVerifier;
    // Told, once the change is stored, of each player a request took out of a group (removed by an
    // administrator, left, or the group deleted); the services point it at the pub/sub service,
    // whose team hub follows the groups. Empty: nobody is told.
    std::function<void(const std::string& groupId, const std::string& playerId)> groupMemberRemoved;
    // Keeps the players' push device tokens and sends to them; empty: registrations are refused
    // (PushNotificationsUnavailable).
    std::shared_ptr<Push::IPushRegistry> pushRegistry;
    // The device store's Ed25519 public key (PEM), which signs every Google Play purchase record;
    // empty: no receipt validates (InvalidReceipt).
    std::string storePublicKey;
    // The application the store's receipts must name.
    std::string storePackageName = "com.orvik.client";
    MatchmakingLimits matchmaking;
};

}  // namespace Orvik::Services::Backend
