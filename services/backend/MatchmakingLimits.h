#pragma once
#include <chrono>
#include <cstddef>

namespace Orvik::Services::Backend {

// What one source of requests may put into the matchmaking queues. Accounts cost nothing, so the
// address a ticket's request came from is what bounds a flood; a young account is held to a
// tighter rate of its own.
struct MatchmakingLimits {
    // Waiting tickets of one queue; when full, the oldest ticket of the source holding the most
    // gives way to a ticket from a source holding fewer.
    std::size_t waitingTicketsPerQueue = 10'000;
    // Waiting tickets of one queue from one source.
    std::size_t waitingTicketsPerSource = 32;
    // Tickets one source may create within `sourceWindow`, in all queues.
    std::size_t ticketsPerSourceWindow = 60;
    std::chrono::milliseconds sourceWindow = std::chrono::minutes(1);
    // Tickets an account younger than `newAccountAge` may create within `newAccountWindow`. The
    // window is at most the ten minutes finished tickets are kept, which is what it counts.
    std::chrono::milliseconds newAccountAge = std::chrono::hours(24);
    std::size_t ticketsPerNewAccountWindow = 20;
    std::chrono::milliseconds newAccountWindow = std::chrono::minutes(10);
};

}  // namespace Orvik::Services::Backend
