#include "src/matchmaking/BattleTeamSessionController.h"


namespace Orvik::MatchMaking {

using Platform::Async::Task;

const std::vector<std::string>& BattleTeamSessionController::SceneNames() {
    static const std::vector<std::string> names{"InGameNetwork", "BattleTutorial", "BattleMatchMakingRoom"};
    return names;
}

BattleTeamSessionController::BattleTeamSessionController() = default;
BattleTeamSessionController::~BattleTeamSessionController() = default;

void BattleTeamSessionController::Inject(Dependencies dependencies) { deps_ = std::move(dependencies); }
bool BattleTeamSessionController::IsLeader() const { return false; }
std::shared_ptr<BattleTeam> BattleTeamSessionController::CurrentTeam() const { return nullptr; }
bool BattleTeamSessionController::AnyTeamJoined() const { return false; }
std::vector<BattleTeamSessionController::Invitation> BattleTeamSessionController::IncomingInvitations() const { return {}; }
std::shared_ptr<const BattleMatchMakingUIArg> BattleTeamSessionController::CurrentMatchMakingSceneArg() const { return nullptr; }
bool BattleTeamSessionController::FullFilled() const { return false; }
Task<> BattleTeamSessionController::Notify(NotificationPtr) { co_return; }
Task<> BattleTeamSessionController::InitializeSession(SessionPtr) { co_return; }
Task<> BattleTeamSessionController::LeaveTeam() { co_return; }
Task<> BattleTeamSessionController::AcceptInvitation(Invitation) { co_return; }
Task<> BattleTeamSessionController::AcceptInvitation(IncomingTeamInvitationNotification*, NotificationPtr) { co_return; }
Task<> BattleTeamSessionController::DeclineInvitation(Invitation) { co_return; }
Task<> BattleTeamSessionController::DeclineInvitation(IncomingTeamInvitationNotification*, NotificationPtr) { co_return; }
Task<> BattleTeamSessionController::RefreshMembers() { co_return; }
Task<> BattleTeamSessionController::Invite(std::string) { co_return; }
Task<> BattleTeamSessionController::Kick(EntityKey) { co_return; }
Task<> BattleTeamSessionController::TransferLeader(EntityKey, EntityKey) { co_return; }
Task<MatchMakerJob*> BattleTeamSessionController::StartMatchMaking(std::shared_ptr<const MatchMakingQueue>, bool,
                                                                                       SharedModels::PlayerRank, CharacterWithSkin,
                                                                                       std::string, std::int32_t) {
    co_return nullptr;
}
Task<MatchMakerJob*> BattleTeamSessionController::JoinMatchMakingTicket(CharacterWithSkin,
                                                                                            std::shared_ptr<const MatchMakingQueue>,
                                                                                            std::string, SharedModels::PlayerRank) {
    co_return nullptr;
}
Task<> BattleTeamSessionController::CancelMatchMaking() { co_return; }
Task<bool> BattleTeamSessionController::CheckAllMembersAlive() { co_return true; }
void BattleTeamSessionController::SetMatchMakingReady(bool) {}
void BattleTeamSessionController::SetMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg>) {}
Task<std::optional<SharedModels::PlayerRank>> BattleTeamSessionController::GetTeamRank(std::shared_ptr<const MatchMakingQueue>) {
    co_return std::nullopt;
}
Task<> BattleTeamSessionController::GotoMatchMaking(std::string) { co_return; }
MatchMakerJob* BattleTeamSessionController::CurrentMatchMakerJob() const { return nullptr; }
std::vector<SharedModels::ChatMessagePlayerComment> BattleTeamSessionController::CommentLog() const {
    return {commentLog_.begin(), commentLog_.end()};
}
Platform::Reactive::Observable<bool> BattleTeamSessionController::OnConnectStateChanged() const {
    return onConnectStateChanged_.StartWith(false);
}
Task<> BattleTeamSessionController::Send(std::string) { co_return; }
bool BattleTeamSessionController::Connected() const { return false; }
void BattleTeamSessionController::ReceiveChatMessage(const ChatMessagePtr&) {}
void BattleTeamSessionController::ClearChatLogs() { commentLog_.clear(); }
void BattleTeamSessionController::Start() {}
void BattleTeamSessionController::Update() {}
void BattleTeamSessionController::OnDestroy() { UniqueBehaviour::OnDestroy(); }

}  // namespace Orvik::MatchMaking
