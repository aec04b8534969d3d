/*
 * Keeps sessions in the network's registration map, one entry per session name. Register hands out
 * a host key, and Refresh, Unregister and Verify act for a caller only when its key equals the
 * stored one. Register, Resolve and Verify wait a frame and then have the network check the
 * username and token; Refresh and Unregister work without that wait. A refusal is an ordinary
 * answer with a message, not an exception.
 */
#include "platform/realtime/InProcessSessionDirectory.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/realtime/InProcessNetwork.h"

namespace Platform::Realtime {

Platform::Async::Task<SessionRegistration> InProcessSessionDirectory::Register(std::string sessionName,
                                                                               std::string address,
                                                                               AuthenticationValues authentication) {
    // The coroutine holds its own reference to the network, so nothing of this object is touched
    // after the wait.
    auto network = network_;
    co_await Platform::Async::NextFrame();
    SessionRegistration answer;
    auto userId = network->CheckToken(authentication.Parameter("username"), authentication.Parameter("token"),
                                      sessionName);
    if (!userId) {
        answer.failure = ShutdownReason::AuthenticationFailed;
        answer.message = "the custom authentication was not accepted";
        co_return answer;
    }
    // There is no suspension between the look at the map and the insertion below, so of two calls
    // that wait with the same name, the later to resume finds it taken.
    auto& registrations = network->Registrations();
    if (registrations.count(sessionName)) {
        answer.failure = ShutdownReason::SessionNameTaken;
        answer.message = "a session of that name is registered";
        co_return answer;
    }
    auto key = network->NewHostKey();
    registrations[sessionName] = InProcessNetwork::Registration{address, *userId, key};
    answer.ok = true;
    answer.hostKey = key;
    answer.userId = *userId;
    co_return answer;
}

Platform::Async::Task<bool> InProcessSessionDirectory::Refresh(std::string sessionName, std::string hostKey) {
    auto& registrations = network_->Registrations();
    auto it = registrations.find(sessionName);
    co_return it != registrations.end() && it->second.hostKey == hostKey;
}

Platform::Async::Task<> InProcessSessionDirectory::Unregister(std::string sessionName, std::string hostKey) {
    auto& registrations = network_->Registrations();
    auto it = registrations.find(sessionName);
    // The key guards a name that was used again: a late call with host-key-1 leaves alone the
    // entry that now holds host-key-2.
    if (it != registrations.end() && it->second.hostKey == hostKey) registrations.erase(it);
    co_return;
}

Platform::Async::Task<SessionLookup> InProcessSessionDirectory::Resolve(std::string sessionName,
                                                                        AuthenticationValues authentication) {
    auto network = network_;
    co_await Platform::Async::NextFrame();
    SessionLookup lookup;
    // Checked before the lookup, so a refused caller does not learn whether the session exists.
    if (!network->CheckToken(authentication.Parameter("username"), authentication.Parameter("token"), sessionName)) {
        lookup.refused = true;
        lookup.message = "the custom authentication was not accepted";
        co_return lookup;
    }
    auto& registrations = network->Registrations();
    auto it = registrations.find(sessionName);
    // An entry without an address counts as no session, as a client would have nothing to connect
    // to.
    if (it == registrations.end() || it->second.address.empty()) {
        lookup.message = "no such session";
        co_return lookup;
    }
    lookup.found = true;
    lookup.address = it->second.address;
    co_return lookup;
}

Platform::Async::Task<ClientVerification> InProcessSessionDirectory::Verify(std::string sessionName,
                                                                            std::string hostKey,
                                                                            AuthenticationValues authentication) {
    auto network = network_;
    co_await Platform::Async::NextFrame();
    ClientVerification answer;
    auto& registrations = network->Registrations();
    auto it = registrations.find(sessionName);
    // The host proves itself first; without the session's key a caller learns nothing about the
    // client's authentication.
    if (it == registrations.end() || it->second.hostKey != hostKey) {
        answer.message = "the caller does not host that session";
        co_return answer;
    }
    auto userId = network->CheckToken(authentication.Parameter("username"), authentication.Parameter("token"),
                                      sessionName);
    if (!userId) {
        answer.message = "the custom authentication was not accepted";
        co_return answer;
    }
    answer.ok = true;
    answer.userId = *userId;
    co_return answer;
}

}  // namespace Platform::Realtime
