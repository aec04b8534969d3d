#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/backend/AccountModels.h"
#include "platform/backend/FriendModels.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/matchmaking/BattleMatchMakingTeamInvitationView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"
#include "src/ui/PaginationView.h"

namespace Orvik::MasterData {
class ProfileTitleMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

// The team invitation dialog: the player's confirmed friends outside the team, ten to a page; an
// invitation goes through the team controller once the player may invite (leads the team, or has
// none yet) and the team has room, and the list is read again after it and after each change of
// the team's members.
class BattleMatchMakingTeamInvitationPresenter : public Platform::Core::Behaviour,
                                                 public UI::IPresenter,
                                                 public UI::IBack,
                                                 public Platform::DI::IInjectable {
public:
    static constexpr int PageSize = 10;
    static constexpr const char* FriendTag = "_friend";
    static constexpr const char* ErrorTitle = "エラー";
    static constexpr const char* NotLeaderMessage = "あなたはリーダーではありません";
    static constexpr const char* TeamFullMessage = "チーム人数が上限に達しています";

    using FriendList = std::vector<Platform::Backend::FriendInfo>;
    using Profile = std::shared_ptr<const Platform::Backend::PlayerProfileModel>;
    using PublicProfile = std::shared_ptr<const SharedModels::PlayerPublicProfile>;
    using ProfileTitle = std::shared_ptr<const MasterData::ProfileTitleMasterData>;

    // The team as the controller holds it at the moment of asking.
    struct TeamState {
        bool joined = false;
        bool isLeader = false;
        bool full = false;
        std::vector<std::string> invitingPlayers;  // pending invitations of the current team
        std::vector<std::string> members;
    };

    // What the dialog reaches outside itself.
    struct Dependencies {
        std::function<Platform::Async::Task<std::shared_ptr<const FriendList>>()> readFriends;
        // The default name (message) stands in for none.
        std::function<Platform::Async::Task<Profile>(std::string playerId)> readProfile;
        std::function<Platform::Async::Task<PublicProfile>(std::string playerId)> readPublicProfile;
        std::function<Platform::Async::Task<ProfileTitle>(std::string titleId)> readProfileTitle;
        std::function<TeamState()> teamState;
        // Creates a team led by the player first when it has none.
        std::function<Platform::Async::Task<>(std::string playerId)> invite;
        Platform::Reactive::Observable<Platform::Reactive::Unit> onMemberChanged;
        std::function<void(std::string title, std::string message)> notifyError;
        // Another player's profile screen, not yet shown; and how a screen is stacked.
        std::function<Platform::Async::Task<UI::UIRoot*>(std::string playerId)> createOtherPlayerProfile;
        std::function<void(UI::UIRoot*)> doModal;
        std::string loadingText;
    };

    // Authored.
    Platform::Core::Ref<BattleMatchMakingTeamInvitationView> view;
    Platform::Core::Ref<UI::PaginationView> paginationView;

    BattleMatchMakingTeamInvitationPresenter() = default;
    BattleMatchMakingTeamInvitationPresenter(const BattleMatchMakingTeamInvitationPresenter& other)
        : Behaviour(other), view(other.view), paginationView(other.paginationView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(Dependencies dependencies);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    Platform::Async::Task<> HideAndDestroy();

    Platform::Async::Task<> LoadFriendList();
    Platform::Async::Task<> SwitchPage(int index);
    Platform::Async::Task<> Invite(std::string playerId);
    Platform::Async::Task<> OpenProfile(std::string playerId);

    const std::vector<std::string>& InvitingPlayers() const { return invitingPlayers_; }
    const FriendList& InvitableFriends() const { return invitableFriends_; }

protected:
    void Start() override;

private:
    Platform::Async::Task<> StartInternal();

    Dependencies deps_;
    Platform::Async::TaskCompletionSource<> onInjected_;
    std::vector<std::string> invitingPlayers_;
    FriendList invitableFriends_;
    // Bumped by each page load: an older load still running stops adding rows.
    int pageLoad_ = 0;
};

}  // namespace Orvik
