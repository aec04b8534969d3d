#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "services/backend/MatchmakingLimits.h"

namespace Orvik::Services::Backend {

struct Account;
class MatchmakingStore;

// Whether a new ticket may enter a queue, by the address its request came from and the age of its
// creator's account. A full queue makes room at the expense of the source holding the most of it,
// so a flood from many addresses cannot keep a player of another one out.
class MatchmakingAdmission {
public:
    static constexpr const char* kEvictedReason = "Internal";

    // The key a peer address counts under: an IPv4 address as it is, an IPv6 one by its /64
    // network (one subscriber's share); any other text as it is.
    static std::string SourceOf(std::string_view address);

    // Refuses with ServiceBusy past a rate and with MatchmakingQueueFull past a count; may cancel
    // another source's oldest ticket to make room. Run after the creator's own older tickets are
    // replaced, so that a requeue never counts twice.
    static void Admit(MatchmakingStore& store, const MatchmakingLimits& limits, const std::string& queueName,
                      const std::string& source, const Account& creator, std::int64_t now);
};

}  // namespace Orvik::Services::Backend
