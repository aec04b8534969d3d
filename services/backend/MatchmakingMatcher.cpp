/*
 * Builds matches around killer tickets and writes them through the store. Tick walks the queues
 * and calls Run for each; Run loads the candidates, lets Plan choose groups of indexes, and turns
 * each group into a match of ticket ids. Plan touches no storage and relies on the candidates
 * arriving oldest first. Run also works on its own, for a single queue in which a ticket has just
 * become ready.
 */
#include "services/backend/MatchmakingMatcher.h"

#include <algorithm>
#include <deque>

namespace Orvik::Services::Backend {

std::vector<std::vector<std::size_t>> MatchmakingMatcher::Plan(const std::vector<MatchmakingCandidate>& candidates,
                                                               const MatchmakingQueueRecord& queue, std::int64_t now) {
    std::vector<std::vector<std::size_t>> matches;
    if (queue.maxUsers < 1) return matches;
    auto maxUsers = static_cast<std::size_t>(queue.maxUsers);
    // Survivor tickets by size, each line oldest first: candidates come oldest first, so a lower
    // index is an older ticket.
    std::vector<std::deque<std::size_t>> lines(maxUsers + 1);
    std::vector<std::size_t> killers;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto& c = candidates[i];
        // A ticket larger than a whole match can never fit, and its size would index past the end
        // of the lines.
        if (c.players < 1 || static_cast<std::size_t>(c.players) > maxUsers) continue;
        if (c.killer) {
            killers.push_back(i);
        } else {
            lines[static_cast<std::size_t>(c.players)].push_back(i);
        }
    }
    for (auto killer : killers) {
        std::vector<std::size_t> group{killer};
        auto count = static_cast<std::size_t>(candidates[killer].players);
        std::size_t oldest = killer;
        while (count < maxUsers) {
            std::size_t best = 0;
            for (std::size_t size = 1; size <= maxUsers - count; ++size) {
                if (!lines[size].empty() && (best == 0 || lines[size].front() < lines[best].front())) best = size;
            }
            if (best == 0) break;
            auto picked = lines[best].front();
            lines[best].pop_front();
            group.push_back(picked);
            count += best;
            oldest = std::min(oldest, picked);
        }
        bool full = count == maxUsers;
        // The wait is that of the oldest ticket in the group, so a killer who has just arrived can
        // complete a short match for survivors who have waited 10 seconds.
        bool longWaited = count >= static_cast<std::size_t>(std::max(queue.minUsers, 1)) &&
                          now - candidates[oldest].createdAt >= kShortMatchWaitMillis;
        if (full || longWaited) {
            matches.push_back(std::move(group));
            continue;
        }
        // Not yet: the survivors go back where they were, for a later killer whose ticket size fits better.
        for (auto it = group.rbegin(); it + 1 != group.rend(); ++it) {
            // Walking backwards restores the age order: picks 4 and then 7 from one line go back
            // as 7 first, then 4 in front of it. The killer at the head of the group is skipped,
            // as it came from no line.
            lines[static_cast<std::size_t>(candidates[*it].players)].push_front(*it);
        }
    }
    return matches;
}

std::size_t MatchmakingMatcher::Run(MatchmakingStore& store, const MatchmakingQueueRecord& queue, std::int64_t now) {
    // Plan starts each match from a killer's ticket, so without one there is no need to load the
    // candidates.
    if (!store.KillerWaits(queue.name, now)) return 0;
    auto candidates = store.Candidates(queue.name, now);
    auto plan = Plan(candidates, queue, now);
    for (const auto& group : plan) {
        std::vector<std::string> ticketIds;
        ticketIds.reserve(group.size());
        for (auto index : group) ticketIds.push_back(candidates[index].ticketId);
        store.FormMatch(queue.name, MatchmakingStore::NewGuid(), ticketIds, now);
    }
    return plan.size();
}

void MatchmakingMatcher::Tick(MatchmakingStore& store, std::int64_t now) {
    store.Purge(now);
    for (const auto& queue : store.Queues()) {
        store.TimeOutDue(queue.name, now);
        Run(store, queue, now);
    }
}

}  // namespace Orvik::Services::Backend
