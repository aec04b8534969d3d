/*
 * Bounds what one source address or young account can queue, using counts that MatchmakingStore
 * takes of its ticket rows. Admit runs before the new ticket is inserted: first come the two
 * rates, then the source's share of the queue, and last the size of the queue itself. It returns
 * to let the ticket in and throws to refuse it.
 */
#include "services/backend/MatchmakingAdmission.h"

#include <arpa/inet.h>

#include <array>
#include <cstdio>

#include "services/backend/AccountStore.h"
#include "services/backend/BackendError.h"
#include "services/backend/MatchmakingStore.h"

namespace Orvik::Services::Backend {

std::string MatchmakingAdmission::SourceOf(std::string_view address) {
    std::string text(address);
    std::array<unsigned char, 16> bytes{};
    if (text.find(':') == std::string::npos || inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return text;
    char network[40];
    // Only the first eight bytes are written, at fixed width, so hosts that differ in the last
    // eight share one key. The text takes 24 characters.
    std::snprintf(network, sizeof network, "%02x%02x:%02x%02x:%02x%02x:%02x%02x::/64", bytes[0], bytes[1], bytes[2],
                  bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
    return network;
}

void MatchmakingAdmission::Admit(MatchmakingStore& store, const MatchmakingLimits& limits, const std::string& queueName,
                                 const std::string& source, const Account& creator, std::int64_t now) {
    // The new ticket is not counted yet, hence >=: with a limit of 60, the 61st within the window
    // is refused.
    if (store.CreatedSinceFrom(source, now - limits.sourceWindow.count()) >= limits.ticketsPerSourceWindow) {
        throw BackendError(BackendErrorCode::ServiceBusy, "Too many new tickets from this address; try again later");
    }
    if (now - creator.createdAt < limits.newAccountAge.count() &&
        store.CreatedSinceBy(creator.playerId, now - limits.newAccountWindow.count()) >= limits.ticketsPerNewAccountWindow) {
        throw BackendError(BackendErrorCode::ServiceBusy, "Too many new tickets from this account; try again later");
    }
    auto mine = store.WaitingCountFrom(queueName, source);
    if (mine >= limits.waitingTicketsPerSource) {
        throw BackendError(BackendErrorCode::MatchmakingQueueFull, "This address holds too many waiting tickets in the queue");
    }
    if (store.WaitingCount(queueName) < limits.waitingTicketsPerQueue) return;
    // Full: the source holding the most gives way, unless the caller's holds as many.
    auto most = store.MostWaitingSource(queueName);
    // If the caller's source has 3 waiting, a source with 4 loses its oldest ticket; if the
    // largest also has 3, nobody loses one and the caller is refused.
    auto oldest = most && most->second > mine ? store.OldestWaitingFrom(queueName, most->first) : std::nullopt;
    if (!oldest) throw BackendError(BackendErrorCode::MatchmakingQueueFull, "The queue holds too many waiting tickets");
    store.Cancel(*oldest, kEvictedReason, now);
}

}  // namespace Orvik::Services::Backend
