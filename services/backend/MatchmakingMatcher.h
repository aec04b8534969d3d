#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "services/backend/MatchmakingStore.h"

namespace Orvik::Services::Backend {

// Puts waiting tickets of a queue together into matches: whole tickets, oldest first, one killer's
// ticket with survivor tickets up to the queue's most users; a match short of that forms once it
// holds the fewest users and its oldest ticket has waited kShortMatchWaitMillis.
class MatchmakingMatcher {
public:
    static constexpr std::int64_t kShortMatchWaitMillis = 10'000;

    // The matches the candidates (oldest first) allow now, each as candidate indexes with the
    // killer's ticket first. Linear in the candidates: survivors are picked from one age-ordered
    // line per ticket size.
    static std::vector<std::vector<std::size_t>> Plan(const std::vector<MatchmakingCandidate>& candidates,
                                                      const MatchmakingQueueRecord& queue, std::int64_t now);
    // Plans and forms the queue's matches; answers how many it formed.
    static std::size_t Run(MatchmakingStore& store, const MatchmakingQueueRecord& queue, std::int64_t now);
    // The once-a-second pass: times out, purges, then matches every queue.
    static void Tick(MatchmakingStore& store, std::int64_t now);
};

}  // namespace Orvik::Services::Backend
