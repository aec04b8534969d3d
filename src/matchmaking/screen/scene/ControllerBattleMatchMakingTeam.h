/*
 * Declares the adapter that lets the matchmaking screen work with the shared team controller
 * through IBattleMatchMakingTeam. Its one field is a shared pointer to that controller, and the
 * queries, commands and streams are answered from it. The asynchronous calls return tasks, and
 * those that start or join matchmaking yield a JobPtr made by Wrap.
 */
#pragma once
#include <memory>
#include <utility>

#include "src/matchmaking/screen/BattleMatchMakingTeam.h"

namespace Orvik::MatchMaking {
// Forward declarations are enough here because the header only holds or passes pointers to these
// types; the source file includes their full definitions.
class BattleTeamSessionController;
class MatchMakerJob;
}  // namespace Orvik::MatchMaking

namespace Orvik {

// The screen's team as the application-wide team controller keeps it.
class ControllerBattleMatchMakingTeam final : public IBattleMatchMakingTeam {
public:
    // The controller must not be null: the methods use it without a check. Sharing ownership keeps
    // it alive for as long as the adapter exists.
    explicit ControllerBattleMatchMakingTeam(std::shared_ptr<MatchMaking::BattleTeamSessionController> controller)
        : controller_(std::move(controller)) {}

    // The job's streams and controls, null for none.
    static JobPtr Wrap(MatchMaking::MatchMakerJob* job);

    bool AnyTeamJoined() const override;
    bool HasCurrentTeam() const override;
    bool IsLeader() const override;
    std::vector<Member> Members() const override;
    std::optional<std::string> LeaderBackendId() const override;
    Platform::Async::Task<bool> CheckAllMembersAlive() override;
    Platform::Async::Task<JobPtr> StartMatchMaking(QueuePtr queue, bool isKiller, SharedModels::PlayerRank rank,
                                                   CharacterWithSkin characterWithSkin, std::string stageId,
                                                   std::int32_t stageVariation) override;
    Platform::Async::Task<JobPtr> JoinMatchMakingTicket(CharacterWithSkin characterWithSkin, QueuePtr queue, std::string ticketId,
                                                        SharedModels::PlayerRank rank) override;
    Platform::Async::Task<> CancelMatchMaking() override;
    Platform::Async::Task<> LeaveTeam() override;
    Platform::Async::Task<> Kick(EntityKey member) override;
    Platform::Async::Task<> TransferLeader(EntityKey from, EntityKey to) override;
    void SetMatchMakingReady(bool ready) override;
    void SetMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg) override;
    // A fresh wrapper on each call, or null when the controller has no job.
    JobPtr CurrentJob() const override;
    Platform::Reactive::Observable<bool> OnTeamJoined() const override;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnMemberChanged() const override;
    Platform::Reactive::Observable<TeamMessageStartMatchMaking> OnStartMatchMakingRequested() const override;
    Platform::Reactive::Observable<bool> OnReadyToStartMatchMaking() const override;

private:
    std::shared_ptr<MatchMaking::BattleTeamSessionController> controller_;
};

}  // namespace Orvik
