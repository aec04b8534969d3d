#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Disposables.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/matchmaking/IncomingTeamInvitationNotification.h"
#include "tests/testing/ClientsFixture.h"

namespace Orvik::Testing {

// Stands in for a scene this test does not build: ready at once, keeping its token.
class StandInSceneRoot : public AbstractSceneRoot {
public:
    using AbstractSceneRoot::Token;

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}
};

// Clients whose application contexts carry the team controller and the search job's factory, with
// stand-ins for the matchmaking scene and for a scene named like the match room.
class TeamControllerFixture : public ClientsFixture {
protected:
    static constexpr const char* RoomLikeScene = "Test/BattleMatchMakingRoom.scene";
    static constexpr const char* PlainScene = "Test/Plain.scene";

    void BeforeBoot() override;
    void TearDown() override;
    // The realtime battle's templates and scenes behind the match room.
    void AddBattleScenes();

    // A client whose controller has taken its login (and left any team left over).
    int AddPlayer(const std::string& displayName);
    MatchMaking::BattleTeamSessionController& Controller(int client);
    // The invitation notices alive in the client's engine.
    std::vector<IncomingTeamInvitationNotification*> Notices(int client);
    // The texts the notices show.
    std::vector<std::string> NoticeTexts(int client);
    // The loading-barrier text that shows now in the client, empty when none does.
    std::string BarrierText(int client);
    // The current main scene of the client, and the token it was loaded with.
    std::string SceneName(int client);
    std::shared_ptr<const BattleMatchMakingUIArg> MatchMakingSceneArg(int client);
    void LoadScene(int client, const std::string& address);
    // What an opened matchmaking screen tells the controller: its argument (the queue's team size
    // bounds the invitations) and, with `ready`, that it is open.
    std::shared_ptr<BattleMatchMakingUIArg> OpenMatchMakingScreen(int client, const std::string& queueName = "Debug1VS2Match",
                                                                  bool ready = false);
    // Both sides of a confirmed friendship: a leader invites only its friends.
    void Befriend(int client, int other);
    // The leader invites each member (befriended first), whose client accepts through its notice;
    // every member's channel is up afterwards.
    void FormTeam(int leader, const std::vector<int>& members);
    // Runs rounds until the client has a notice up whose text names `inviter`.
    bool WaitForNoticeFrom(int client, const std::string& inviter);
    // Until every client's controller has its team channel connected and `count` members.
    bool WaitForTeam(const std::vector<int>& clients, std::size_t count);
    void Press(IncomingTeamInvitationNotification& notice, const char* button);

    std::map<int, std::string> names;  // display names by client
    // The test's own subscriptions: they end before the clients do.
    void Keep(Platform::Reactive::DisposablePtr subscription) { subscriptions_.Add(std::move(subscription)); }

private:
    bool battleScenes_ = false;
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Testing
