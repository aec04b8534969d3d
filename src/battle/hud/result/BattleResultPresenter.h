#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/FriendModels.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneReference.h"
#include "src/battle/hud/result/views/BattleResultCharacterLoadParam.h"
#include "src/battle/hud/result/views/BattleResultCharacterGrowthView.h"
#include "src/battle/hud/result/views/BattleResultPlayerGrowthView.h"
#include "src/battle/hud/result/views/BattleResultRateChangeView.h"
#include "src/battle/hud/result/views/BattleResultSummaryView.h"
#include "src/battle/hud/result/views/BattleResultView.h"
#include "src/data/BattleRecord.h"
#include "src/data/LastBattleResult.h"
#include "src/data/PlayerRecord.h"
#include "src/data/PlayerRole.h"
#include "src/ui/IBack.h"
#include "src/sound/VoicePlayer.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
class AssetLoader;
class ILevelResolver;
}  // namespace Orvik
namespace Orvik::MatchMaking {
class BattleTeamSessionController;
}  // namespace Orvik::MatchMaking
namespace Orvik::MasterData {
class CharacterMasterDataRepository;
class ProfileTitleMasterDataRepository;
}  // namespace Orvik::MasterData
namespace Orvik::Profile {
class OtherPlayerProfileUIAsyncFactory;
}
namespace Orvik::RemoteAPI {
class ApiCacheController;
class BackendFriendAPI;
class BackendOtherPlayerAPI;
}  // namespace Orvik::RemoteAPI
namespace Orvik::Repository {
class BattleRecordRepository;
class CharacterExpTableRepository;
class LastBattleResultRepository;
class PlayerPublicProfileRepository;
}  // namespace Orvik::Repository

namespace Orvik::Battle {

// Runs the result screen once: the rows, the banner with music and voice, the rate change (ranked
// queue only), the character's and the player's growth and the summary, one after another; then
// the badges, the win effects, the end buttons, the row menus and the profile links.
class BattleResultPresenter : public Platform::Core::Behaviour,
                              public UI::IPresenter,
                              public UI::IBack,
                              public Platform::DI::IInjectable {
public:
    // A stored result of another room is read again this many times, this far apart.
    static constexpr int RoomIdRetryCount = 5;
    static constexpr double RoomIdRetryIntervalSeconds = 1.0;
    // Row-menu requests pass at most once a window.
    static constexpr double OpenMenuThrottleSeconds = 0.1;

    // Authored.
    Platform::Core::Ref<BattleResultView> battleResultView;
    Platform::Core::Ref<BattleResultPlayerGrowthView> playerGrowthViewTemplate;
    Platform::Core::Ref<BattleResultCharacterGrowthView> characterGrowthViewTemplate;
    Platform::Core::Ref<BattleResultRateChangeView> rateChangeViewTemplate;
    Platform::Core::Ref<BattleResultSummaryView> battleResultSummaryViewTemplate;

    BattleResultPresenter();
    BattleResultPresenter(const BattleResultPresenter& other) = delete;
    ~BattleResultPresenter() override;

    void Inject(Platform::DI::DiContainer& container) override;

    // `matchId`: the room of the battle just played. A stored result of another room (a backend
    // not caught up yet) is read again; after the last try it is shown with a warning.
    Platform::Async::Task<> Initialize(std::string matchId);
    Platform::Async::Task<> Play();

    Platform::Async::Task<> ShowSurvivors(SharedModels::BattleRecord battleRecord, std::vector<SharedModels::PlayerRecord> survivors,
                                          std::vector<Platform::Backend::FriendInfo> friends);
    Platform::Async::Task<> ShowKiller(SharedModels::BattleRecord battleRecord, std::optional<SharedModels::PlayerRecord> killer,
                                       std::vector<Platform::Backend::FriendInfo> friends);
    Platform::Async::Task<> ShowBattleResult(SharedModels::LastBattleResult result);
    Platform::Async::Task<> ShowRateChange(SharedModels::LastBattleResult result);
    Platform::Async::Task<> ShowCharacterGrowth(SharedModels::LastBattleResult result);
    Platform::Async::Task<> ShowPlayerGrowth(SharedModels::LastBattleResult result);
    Platform::Async::Task<> ShowSummary(SharedModels::LastBattleResult result);
    void ShowPlayerResults(const std::vector<SharedModels::PlayerRecord>& survivors, SharedModels::PlayerRole role);
    Platform::Async::Task<> LoadVoicePlayer(std::string characterId);
    Platform::Async::Task<> PlayResultVoice(SharedModels::LastBattleResult result);
    Platform::Async::Task<> OpenProfile(std::string playerId);
    Platform::Async::Task<> BackToHome();
    void NextBattle();

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    Sound::VoicePlayer* CurrentVoicePlayer() const { return voicePlayer.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Which player a row is, and what the row needs of the backend and the master data.
    Platform::Async::Task<BattleResultPlayer> MakeRow(SharedModels::PlayerRecord record, SharedModels::PlayerRole role,
                                                      std::string ownPlayerId, std::vector<Platform::Backend::FriendInfo> friends);
    // Fills row `index` (4: the killer's), loads the own character's voices and asks the background
    // for the body.
    Platform::Async::Task<> ShowRow(int index, SharedModels::PlayerRecord record, std::string ownPlayerId,
                                    std::vector<Platform::Backend::FriendInfo> friends);
    Platform::Async::Task<> PlaySequence(SharedModels::LastBattleResult result);
    void WireInteraction(const SharedModels::LastBattleResult& result);
    static std::string LoggedInPlayerId();

    std::shared_ptr<RemoteAPI::BackendOtherPlayerAPI> backendOtherPlayerAPI;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    std::shared_ptr<MasterData::ProfileTitleMasterDataRepository> profileTitleMasterDataRepository;
    std::shared_ptr<Repository::BattleRecordRepository> battleRecordRepository;
    std::shared_ptr<Repository::LastBattleResultRepository> lastBattleResultRepository;
    std::shared_ptr<Repository::PlayerPublicProfileRepository> playerPublicProfileRepository;
    std::shared_ptr<Repository::CharacterExpTableRepository> characterExpTableRepository;
    std::shared_ptr<Platform::Reactive::ReplaySubject<BattleResultCharacterLoadParam>> onCharacterLoad;
    std::shared_ptr<Platform::Reactive::ReplaySubject<int>> onPlayWinEffect;
    std::shared_ptr<MatchMaking::BattleTeamSessionController> battleTeamSessionController;
    std::shared_ptr<ILevelResolver> playerLevelResolver;
    std::shared_ptr<ILevelResolver> characterLevelResolver;
    std::shared_ptr<ILevelResolver> battlePassLevelResolver;
    std::shared_ptr<Platform::Scenes::SceneReference> battleMatchMakingAssetReference;
    std::shared_ptr<Profile::OtherPlayerProfileUIAsyncFactory> otherPlayerProfileUIFactory;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
    std::shared_ptr<RemoteAPI::BackendFriendAPI> backendFriendAPI;

    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Reactive::AsyncSubject<SharedModels::LastBattleResult> onInitialized;
    std::shared_ptr<AssetLoader> assetLoader;
    Platform::Core::Ref<Sound::VoicePlayer> voicePlayer;
    double lastOpenMenuTime = -1;
};

}  // namespace Orvik::Battle
