#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterStatus.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/data/PlayerRole.h"
#include "src/matchmaking/BattleMatchMakingCharacterParam.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/matchmaking/screen/BattleMatchMakingTeam.h"
#include "src/matchmaking/screen/BattleMatchMakingView.h"
#include "src/models/CharacterModel.h"
#include "src/models/CharacterSetting.h"
#include "src/models/InventoryModel.h"
#include "src/models/PortableItemSelectionContext.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Authentication {
class BackendSession;
}  // namespace Orvik::Authentication

namespace Orvik::MasterData {
class CharacterMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class BattleMatchMakingResultUIArg;
class IApp;
class RoomPlayer;

namespace MatchMaking {
class MatchMakingPlayer;
}  // namespace MatchMaking

// The matchmaking screen's flow: it loads the player's entry and choices, keeps the team panel,
// starts a search alone or as the team's leader, joins the leader's ticket as a member, follows the
// search to the line-up, and leaves by the cancel button or the back key.
class BattleMatchMakingPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack,
                                   public Platform::DI::IInjectable {
public:
    using Player = std::shared_ptr<RoomPlayer>;
    using MasterPtr = std::shared_ptr<const MasterData::CharacterMasterData>;
    using SessionPtr = std::shared_ptr<const Authentication::BackendSession>;
    using JobPtr = IBattleMatchMakingTeam::JobPtr;
    using StatusMap = BattleMatchMakingCharacterSelectionPanel::CharacterStatusMap;

    static constexpr const char* LoadingText = "キャラクター情報をロードしています";
    static constexpr const char* StartingText = "マッチングを開始しています";
    static constexpr const char* CancellingText = "マッチングをキャンセルしています";
    static constexpr const char* MatchingControl = "Matching";
    static constexpr double MoodRampSeconds = 2.0;

    // Another player's name and public choices, as the backend gives them.
    struct OtherPlayer {
        std::string PlayerId;
        std::string DisplayName;
        SharedModels::PlayerPublicProfile PublicProfile;
        std::vector<CharacterSetting> CharacterSettings;
    };

    // What the screen reaches outside itself; Inject(container) fills it from the scene.
    struct Dependencies {
        std::shared_ptr<const BattleMatchMakingUIArg> uiArg;
        std::shared_ptr<IBattleMatchMakingTeam> team;
        std::shared_ptr<Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam>> onCharacterSelect;
        std::function<SessionPtr()> currentSession;
        std::shared_ptr<IApp> app;

        // Data. The battle character for a role is the stored one while available, else the role's default.
        std::function<Platform::Async::Task<std::string>(SharedModels::PlayerRole)> getBattleCharacter;
        std::function<void(SharedModels::PlayerRole, std::string)> setBattleCharacter;
        // Null when the player has no setting of it.
        std::function<Platform::Async::Task<std::optional<CharacterWithSkin>>(CharacterId)> getCharacterSetting;
        std::function<Platform::Async::Task<std::vector<CharacterModel>>()> getCharacters;
        std::function<Platform::Async::Task<std::optional<CharacterModel>>(std::string)> getCharacter;
        std::function<Platform::Async::Task<SharedModels::PlayerPublicProfile>()> getOwnPublicProfile;
        std::function<Platform::Async::Task<std::string>(std::string titleId)> getTitleText;
        std::function<Platform::Async::Task<StatusMap>()> getCharacterStatuses;
        std::function<Platform::Async::Task<MasterPtr>(std::string characterId)> getCharacterMaster;
        std::function<Platform::Async::Task<MasterPtr>(SharedModels::PlayerRole)> getDefaultCharacterMaster;
        std::function<Platform::Async::Task<InventoryModel>()> getInventory;
        // The player's public profile and character settings; with `withName` also its display name.
        std::function<Platform::Async::Task<OtherPlayer>(std::string playerId, bool withName)> getOtherPlayer;
        std::function<std::string()> defaultPlayerName;

        // Screens and dialogs.
        std::function<Platform::Async::Task<bool>(std::string title, std::string message)> confirm;
        std::function<Platform::Reactive::DisposablePtr(std::string text)> openBarrier;
        std::function<void()> loadPrevScene;
        std::function<void()> loadHomeScene;
        std::function<void(UI::UIRoot*)> doModal;
        std::function<Platform::Async::Task<UI::UIRoot*>(BattleMatchMakingResultUIArg)> createResult;
        std::function<Platform::Async::Task<UI::UIRoot*>()> createInvitationDialog;
        std::function<Platform::Async::Task<UI::UIRoot*>(std::string playerId)> createOtherPlayerProfile;
        std::function<std::shared_ptr<const MatchMakingQueue>(std::string name)> queueFromName;
        std::function<void(std::string control, float value)> setBgmFloat;
        // Seconds of engine time.
        std::function<double()> now;
    };

    // Authored.
    Platform::Core::Ref<BattleMatchMakingView> view;

    BattleMatchMakingPresenter() = default;
    BattleMatchMakingPresenter(const BattleMatchMakingPresenter& other) : Behaviour(other), view(other.view) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { view = map.Map(view.get()); }

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(Dependencies dependencies);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // The search.
    Platform::Async::Task<> StartMatchMaking();
    Platform::Async::Task<> CancelMatchMaking();
    Platform::Async::Task<> JoinMatchMakingTicket(TeamMessageStartMatchMaking data);
    void ObserveMatchMaker(JobPtr job);
    Platform::Async::Task<> ShowResult(JobPtr job, std::shared_ptr<MatchMaking::MatchMakingSession> session);
    Platform::Async::Task<Player> CreateRoomPlayer(std::shared_ptr<MatchMaking::MatchMakingPlayer> player);
    Platform::Async::Task<> Cancel();
    Platform::Async::Task<> CancelMatchMakerJob();
    Platform::Async::Task<bool> ConfirmedLeaveTeamDialog();
    void ResetBGMMood();
    Platform::Async::Task<> LerpBGMMood();
    void ClearJobSubscription();

    // The player and the team panel.
    Platform::Async::Task<> LoadMainPlayer();
    std::shared_ptr<const PortableItemModel> GetEquippedPortableItem(PortableItemSlotIndex slot, SharedModels::PlayerRole role,
                                                                     const InventoryModel& inventory) const;
    Platform::Async::Task<> SelectCharacter(CharacterId id);
    Platform::Async::Task<> UpdateMembers();
    Platform::Async::Task<> LoadTeamMembers();
    void UpdateInviteButton();
    Platform::Async::Task<> Invite();
    Platform::Async::Task<> OpenProfile(Player entry);
    Platform::Async::Task<> TransferLeader(Player entry);
    Platform::Async::Task<> KickMember(Player entry);

    const Player& CurrentRoomPlayer() const { return currentRoomPlayer_; }
    const std::shared_ptr<const BattleMatchMakingUIArg>& UIArg() const { return deps_.uiArg; }
    // The start sequence has run to its end (the screen reported ready).
    bool Started() const { return started_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> StartSequence();
    void SubscribeTeamSession();
    void WireView();
    void SendCharacter(int index, bool isKiller, const CharacterWithSkin& characterWithSkin);
    // The master record of the first selected setting of the role; the role's default without one.
    Platform::Async::Task<std::pair<std::optional<CharacterSetting>, MasterPtr>> SelectedOfRole(
        const std::vector<CharacterSetting>& settings, SharedModels::PlayerRole role);
    Platform::Async::Task<Player> LoadMember(std::string backendId, std::optional<std::string> leaderBackendId);

    Dependencies deps_;
    Platform::Async::TaskCompletionSource<> onInject_;
    Player currentRoomPlayer_;
    std::shared_ptr<Platform::Reactive::CompositeDisposable> screenDisposables_ =
        std::make_shared<Platform::Reactive::CompositeDisposable>();
    std::shared_ptr<Platform::Reactive::CompositeDisposable> matchMakingDisposables_ =
        std::make_shared<Platform::Reactive::CompositeDisposable>();
    Platform::Async::CancellationTokenSource destroyCts_;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace Orvik
