/*
 * Checks MatchmakingMatcher::Plan against a table of queues written as short strings. Candidates
 * turns each string into ticket records, and the single parameterized test compares the candidate
 * indexes that Plan returns with the expected groups. The groups compare as nested vectors, so
 * both the order of the matches and the order inside each match count. The current time is an
 * argument, so no case waits on a clock.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "services/backend/MatchmakingMatcher.h"

namespace Orvik::Services::Backend {
namespace {

using Groups = std::vector<std::vector<std::size_t>>;

// After the name come the fewest users, the most users and the size of the survivors' team; a
// Debug1VS2Match therefore needs exactly 3 users, 2 of them survivors.
const MatchmakingQueueRecord kNormal{"NormalMatch", 5, 5, 4};
const MatchmakingQueueRecord kDebug{"DebugMatch", 2, 5, 4};
const MatchmakingQueueRecord kOneVsTwo{"Debug1VS2Match", 3, 3, 2};

struct PlanCase {
    const char* name;
    MatchmakingQueueRecord queue;
    // Oldest first, each "K" (a killer's ticket) or "S", its players, "@" the second it was made.
    const char* tickets;
    int nowSeconds;
    Groups expected;  // candidate indexes, the killer's ticket first
};

std::ostream& operator<<(std::ostream& out, const PlanCase& c) { return out << c.name; }

std::vector<MatchmakingCandidate> Candidates(const std::string& text) {
    std::vector<MatchmakingCandidate> candidates;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        auto at = token.find('@');
        MatchmakingCandidate c;
        c.ticketId = std::to_string(candidates.size());
        c.killer = token[0] == 'K';
        // For "K2@5" the '@' is at 2, so one character from position 1 gives 2 players and the
        // rest gives 5 s, stored as 5000 ms.
        c.players = std::stoi(token.substr(1, at - 1));
        c.createdAt = std::stoll(token.substr(at + 1)) * 1000;
        candidates.push_back(c);
    }
    return candidates;
}

class MatchmakingPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(MatchmakingPlanTest, FormsTheExpectedMatches) {
    const auto& c = GetParam();
    EXPECT_EQ(MatchmakingMatcher::Plan(Candidates(c.tickets), c.queue, c.nowSeconds * 1000LL), c.expected);
}

// In SeveralMatchesInOnePass the first killer takes two single survivors, the second takes the
// pair at index 4, and the killer at index 5 stays waiting.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchmakingPlanTest,
    ::testing::Values(
        PlanCase{"FullAtMostUsers", kNormal, "S1@0 S1@0 K1@0 S1@0 S1@0", 0, {{2, 0, 1, 3, 4}}},
        PlanCase{"ShortOfMostWaitsTenSeconds", kDebug, "S1@0 K1@5", 9, {}},
        PlanCase{"ShortFormsOnceTheOldestWaitedTenSeconds", kDebug, "S1@0 K1@5", 10, {{1, 0}}},
        PlanCase{"NeverBelowTheFewest", kNormal, "K1@0 S1@0 S1@0", 100, {}},
        PlanCase{"NoKillerNoMatch", kDebug, "S1@0 S2@0 S1@0", 100, {}},
        PlanCase{"TwoKillersNeverShareOne", kNormal, "K1@0 K1@0 S1@0 S1@0 S1@0 S1@0", 100, {{0, 2, 3, 4, 5}}},
        // The first killer cannot fill up with the team of 3; the second, a team of 2, can.
        PlanCase{"ATeamGoesWholeToAKillerItFits", kNormal, "S3@0 S3@0 K1@0 K2@0", 0, {{3, 0}}},
        PlanCase{"OldestSurvivorsFirst", kOneVsTwo, "S1@0 S1@1 S1@2 K1@3", 3, {{3, 0, 1}}},
        PlanCase{"ATicketLargerThanAMatchIsLeft", kOneVsTwo, "K1@0 S4@0 S2@0", 0, {{0, 2}}},
        PlanCase{"SeveralMatchesInOnePass", kOneVsTwo, "K1@0 S1@0 S1@0 K1@0 S2@0 K1@0", 0, {{0, 1, 2}, {3, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Services::Backend
