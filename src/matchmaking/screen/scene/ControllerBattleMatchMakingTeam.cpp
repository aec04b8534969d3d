/*
 * Adapts the application-wide team controller to the interface the matchmaking screen works with.
 * Team calls are passed to the controller, with a missing team or a member without a player id
 * turned into an empty or shorter result. Matchmaker jobs go out through Wrap as JobOfController
 * objects, which hold a reference to the job instead of owning it and look it up again on each
 * call. The class keeps no copy of team state, so each answer reflects the controller at the
 * moment of the call.
 */
#include "src/matchmaking/screen/scene/ControllerBattleMatchMakingTeam.h"

#include <stdexcept>

#include "src/matchmaking/BattleTeam.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/matchmaking/job/MatchMakerJob.h"
#include "src/remoteapi/EntityWithLineageExtension.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Reactive::Observable;

namespace {

// A member whose lineage names no player cannot be acted on; it is left out.
std::optional<std::string> BackendIdOf(const Platform::Backend::EntityWithLineage& entity) {
    // Only out_of_range is taken to mean a missing player id; other exceptions pass on to the
    // caller.
    try {
        return RemoteAPI::EntityWithLineageExtension::BackendId(entity);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// The job's streams outlive nothing: they are read through a reference that goes with the job.
class JobOfController final : public IBattleMatchMakingJob {
public:
    explicit JobOfController(MatchMaking::MatchMakerJob* job) : job_(job) {}

    // The job is looked up when the stream is requested. Once the job is gone the caller gets a
    // stream that neither emits nor completes, so code that waits for a match needs another way to
    // stop waiting.
    Observable<MatchedEvent> OnMatched() const override {
        if (auto* j = job_.get()) return j->OnMatched();
        return Observable<MatchedEvent>::Never();
    }
    Observable<SessionPtr> OnJoinedRoom() const override {
        if (auto* j = job_.get()) return j->OnJoinedRoom();
        return Observable<SessionPtr>::Never();
    }
    Observable<Unit> OnCanceled() const override {
        if (auto* j = job_.get()) return j->OnCanceled();
        return Observable<Unit>::Never();
    }
    Observable<Unit> OnNetworkAborted() const override {
        if (auto* j = job_.get()) return j->OnNetworkAborted();
        return Observable<Unit>::Never();
    }
    void NotifyJoinedRoom() override {
        if (auto* j = job_.get()) j->NotifyJoinedRoom();
    }
    // With the job gone there is nothing left to cancel, so the caller can await the result
    // without checking first.
    Task<> Cancel() override {
        if (auto* j = job_.get()) return j->Cancel();
        return Platform::Async::CompletedTask();
    }

private:
    Platform::Core::Ref<MatchMaking::MatchMakerJob> job_;
};

}  // namespace

// Null stays null, so callers can test the pointer for "no job". Each call makes a new wrapper:
// two results for the same job are different pointers and must not be compared to tell jobs apart.
IBattleMatchMakingTeam::JobPtr ControllerBattleMatchMakingTeam::Wrap(MatchMaking::MatchMakerJob* job) {
    if (!job) return nullptr;
    return std::make_shared<JobOfController>(job);
}

bool ControllerBattleMatchMakingTeam::AnyTeamJoined() const { return controller_->AnyTeamJoined(); }
bool ControllerBattleMatchMakingTeam::HasCurrentTeam() const { return controller_->CurrentTeam() != nullptr; }
bool ControllerBattleMatchMakingTeam::IsLeader() const {
    auto team = controller_->CurrentTeam();
    return team && team->MyRole().IsLeader();
}

// The result can be shorter than the team: with four members of whom one has no player id in its
// lineage, three entries come back, in team order. No team gives an empty list.
std::vector<IBattleMatchMakingTeam::Member> ControllerBattleMatchMakingTeam::Members() const {
    std::vector<Member> members;
    auto team = controller_->CurrentTeam();
    if (!team) return members;
    for (const auto& member : team->Members()) {
        auto id = BackendIdOf(member.Entity);
        if (id) members.push_back({member.Entity.Key, *id});
    }
    return members;
}

// Empty in three cases: no current team, a team without a leader, or a leader whose lineage names
// no player.
std::optional<std::string> ControllerBattleMatchMakingTeam::LeaderBackendId() const {
    auto team = controller_->CurrentTeam();
    if (!team) return std::nullopt;
    auto leader = team->Leader();
    if (!leader) return std::nullopt;
    return BackendIdOf(*leader);
}

Task<bool> ControllerBattleMatchMakingTeam::CheckAllMembersAlive() { return controller_->CheckAllMembersAlive(); }

Task<IBattleMatchMakingTeam::JobPtr> ControllerBattleMatchMakingTeam::StartMatchMaking(QueuePtr queue, bool isKiller,
                                                                                     SharedModels::PlayerRank rank,
                                                                                     CharacterWithSkin characterWithSkin,
                                                                                     std::string stageId,
                                                                                     std::int32_t stageVariation) {
    // The local copy lives in the coroutine's frame and keeps the controller alive across the
    // await. Nothing after this line touches the adapter itself, since Wrap is static, so the
    // screen may drop it meanwhile.
    auto controller = controller_;
    auto start = controller->StartMatchMaking(std::move(queue), isKiller, rank, std::move(characterWithSkin), std::move(stageId),
                                              stageVariation);
    // The raw pointer is wrapped with no suspension in between, and a null job reaches the caller
    // as a null JobPtr.
    auto* job = co_await start;
    co_return Wrap(job);
}

Task<IBattleMatchMakingTeam::JobPtr> ControllerBattleMatchMakingTeam::JoinMatchMakingTicket(CharacterWithSkin characterWithSkin,
                                                                                          QueuePtr queue, std::string ticketId,
                                                                                          SharedModels::PlayerRank rank) {
    auto controller = controller_;
    auto join = controller->JoinMatchMakingTicket(std::move(characterWithSkin), std::move(queue), std::move(ticketId), rank);
    auto* job = co_await join;
    co_return Wrap(job);
}

Task<> ControllerBattleMatchMakingTeam::CancelMatchMaking() { return controller_->CancelMatchMaking(); }
Task<> ControllerBattleMatchMakingTeam::LeaveTeam() { return controller_->LeaveTeam(); }
Task<> ControllerBattleMatchMakingTeam::Kick(EntityKey member) { return controller_->Kick(std::move(member)); }
Task<> ControllerBattleMatchMakingTeam::TransferLeader(EntityKey from, EntityKey to) {
    return controller_->TransferLeader(std::move(from), std::move(to));
}
void ControllerBattleMatchMakingTeam::SetMatchMakingReady(bool ready) { controller_->SetMatchMakingReady(ready); }
void ControllerBattleMatchMakingTeam::SetMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg) {
    controller_->SetMatchMakingSceneArg(std::move(arg));
}
IBattleMatchMakingTeam::JobPtr ControllerBattleMatchMakingTeam::CurrentJob() const { return Wrap(controller_->CurrentMatchMakerJob()); }
Observable<bool> ControllerBattleMatchMakingTeam::OnTeamJoined() const { return controller_->OnTeamJoined(); }
Observable<Platform::Reactive::Unit> ControllerBattleMatchMakingTeam::OnMemberChanged() const { return controller_->OnMemberChanged(); }
Observable<TeamMessageStartMatchMaking> ControllerBattleMatchMakingTeam::OnStartMatchMakingRequested() const {
    return controller_->OnStartMatchMakingRequested();
}
Observable<bool> ControllerBattleMatchMakingTeam::OnReadyToStartMatchMaking() const { return controller_->OnReadyToStartMatchMaking(); }

}  // namespace Orvik
