#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/BattlePass.h"
#include "src/data/BattlePassExpTable.h"
#include "src/data/BattlePassRewardTable.h"
#include "src/data/EventSchedule.h"

namespace Orvik::Services::Backend::Functions {

class FunctionSession;

// One player's standing in the battle passes: the title's passes, their schedules and tables, and
// the stored "BattlePassStatus" list, which Store writes back whole.
class BattlePassProgress {
public:
    static constexpr const char* kStatusKey = "BattlePassStatus";
    // A stored list longer than this is not ours; refuse rather than walk it.
    static constexpr std::size_t kMaxPasses = 256;

    // The rows of one level still to receive: normal rows unless that track is received, premium
    // rows only with the premium pass held and that track not received.
    struct Unreceived {
        bool normal = false;
        bool premium = false;
        std::vector<std::string> rewardIds;
    };

    explicit BattlePassProgress(FunctionSession& session);

    // Nothing for a pass the title does not list.
    std::optional<SharedModels::BattlePass> Pass(const std::string& battlePassId);
    std::optional<SharedModels::EventSchedule> Schedule(const std::string& battlePassId);
    const std::vector<SharedModels::BattlePass>& Passes() { return passes_; }
    bool Premium(const SharedModels::BattlePass& pass);
    // The top level the player can reach now: the exp table's with premium, the normal one without.
    std::int32_t MaxLevel(const SharedModels::BattlePass& pass);
    const SharedModels::BattlePassExpTable& ExpTable() const { return expTable_; }

    // The stored status, or a new one at level 1.
    SharedModels::BattlePassStatus& Status(const std::string& battlePassId);
    // The levels the reward table lists for the pass, in table order.
    std::vector<std::int32_t> RewardLevels(const std::string& battlePassId) const;
    Unreceived UnreceivedAt(const SharedModels::BattlePass& pass, std::int32_t level);
    void Store();

private:
    FunctionSession& session_;
    std::vector<SharedModels::BattlePass> passes_;
    std::vector<SharedModels::EventSchedule> schedules_;
    SharedModels::BattlePassExpTable expTable_;
    SharedModels::BattlePassRewardTable rewardTable_;
    std::vector<SharedModels::BattlePassStatus> statuses_;
    std::optional<std::vector<std::string>> held_;
};

}  // namespace Orvik::Services::Backend::Functions
