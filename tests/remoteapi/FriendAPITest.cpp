/*
 * Plays friend requests, acceptances and removals between logged-in players against the backend
 * service, along with lookup and change of display names. Writes go mostly through one shared
 * wrapper instance, while ListOf reads with a new instance so that no cached list hides the
 * outcome. A relation shows as a tag on both players' entries: "_request" for the sender,
 * "_requested" for the receiver, and "_friend" on both sides after acceptance. The caching test
 * instead counts recorded requests, which works because SetUp empties the record as its last step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/BackendClientAPI.h"
#include "services/backend/ServerApi.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendFriendAPI.h"
#include "tests/remoteapi/RemoteApiFixture.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

using Platform::Backend::FriendInfo;
using Tags = std::vector<std::string>;

class FriendAPITest : public RemoteApiFixture {
protected:
    void SetUp() override {
        // The base goes first, since the login and the first player's context depend on it. The
        // names given here are used again by the list, lookup and name clash tests.
        RemoteApiFixture::SetUp();
        other = Login("other");
        Rename(context, "Aoi");
        Rename(other, "Ren");
        // Drops the requests of the login and renames, so that counts and body indexes start with
        // the test's own calls.
        transport->sent.clear();
    }

    void Rename(const APIContext& who, const std::string& name) {
        Platform::Backend::UpdateUserTitleDisplayNameRequest request;
        request.AuthenticationContext = who.Session->AuthenticationContext();
        request.DisplayName = name;
        auto result = Await(BackendAPI().UpdateUserTitleDisplayNameAsync(request));
        // An ASSERT in a helper leaves the helper only; the test is marked failed but its body
        // carries on.
        ASSERT_TRUE(result.Succeeded()) << result.Error->GenerateErrorReport();
    }

    static std::string Id(const APIContext& who) { return who.Session->BackendId(); }

    // A fresh read of that player's list, past any instance's cache.
    std::vector<FriendInfo> ListOf(const APIContext& who) { return *Await(BackendFriendAPI().GetFriendsList(who)); }

    // The limit is title data kept as text, so it is written on the server and applies to every
    // player in the test.
    void SetMaxFriendCount(int count) {
        Service().RunServer([&](Services::Backend::ServerApi& server) {
            server.SetTitleData("MaxFriendCount", std::to_string(count));
        });
    }

    // Takes both players: a asks, then b accepts with a's id. Neither may already have a request
    // or friendship with the other, or the first step is refused.
    void BecomeFriends(const APIContext& a, const APIContext& b) {
        ASSERT_EQ(Await(friends.RequestFriend(a, Id(b))).Status, "ok");
        ASSERT_EQ(Await(friends.AcceptFriend(b, Id(a))).Status, "ok");
    }

    APIContext other;
    // Shared by a test's calls so that its cached list lives across them.
    BackendFriendAPI friends;
};

TEST_F(FriendAPITest, ARequestAndItsAcceptanceMakeBothPlayersFriends) {
    auto requested = Await(friends.RequestFriend(context, Id(other)));
    EXPECT_EQ(requested.Status, "ok") << requested.ToString();
    ASSERT_EQ(ListOf(context).size(), 1u);
    // One request puts an entry on both lists, and the tag tells who asked.
    EXPECT_EQ(ListOf(context)[0].Tags, Tags{"_request"});
    EXPECT_EQ(ListOf(other)[0].Tags, Tags{"_requested"});

    auto accepted = Await(friends.AcceptFriend(other, Id(context)));
    EXPECT_EQ(accepted.Status, "ok") << accepted.ToString();
    auto mine = ListOf(context);
    auto theirs = ListOf(other);
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(mine[0].FriendPlayFabId, Id(other));
    EXPECT_EQ(mine[0].TitleDisplayName, "Ren");
    EXPECT_EQ(mine[0].Tags, Tags{"_friend"});
    EXPECT_EQ(theirs[0].FriendPlayFabId, Id(context));
    EXPECT_EQ(theirs[0].TitleDisplayName, "Aoi");
    EXPECT_EQ(theirs[0].Tags, Tags{"_friend"});
}

TEST_F(FriendAPITest, ARemovalDropsBothSides) {
    BecomeFriends(context, other);
    // The removal comes from the player who had accepted, so either side can end the friendship.
    EXPECT_EQ(Await(friends.RemoveFriend(other, Id(context))).Status, "ok");
    EXPECT_TRUE(ListOf(context).empty());
    EXPECT_TRUE(ListOf(other).empty());
    // Declining a received request is the same removal.
    Await(friends.RequestFriend(context, Id(other)));
    EXPECT_EQ(Await(friends.RemoveFriend(other, Id(context))).Status, "ok");
    EXPECT_TRUE(ListOf(context).empty());
}

// The starting state is context and other as friends, and one request waiting from third to
// context. Each refusal in the table follows from these two relations or from an id that cannot be
// used.
TEST_F(FriendAPITest, RefusedWritesAnswerErrorAndChangeNothing) {
    BecomeFriends(context, other);
    auto third = Login("third");
    Await(friends.RequestFriend(third, Id(context)));
    auto before = ListOf(context);

    struct Case {
        const char* what;
        APIContext caller;
        std::string function;
        std::string target;
        std::string detail;
    };
    // A waiting request blocks a new one in both directions: third may not ask context again, and
    // context may not ask third but has to accept. Accepting is open to the receiver alone, so
    // third cannot accept its own request.
    std::vector<Case> cases = {
        {"oneself", context, "RequestFriend", Id(context), "CANNOT_BEFRIEND_SELF"},
        {"an unknown player", context, "RequestFriend", "FFFFFFFFFFFFFFFF", "PLAYER_NOT_FOUND"},
        {"a friend", context, "RequestFriend", Id(other), "ALREADY_FRIEND"},
        {"one who asked already", context, "RequestFriend", Id(third), "ALREADY_REQUESTED"},
        {"one asked already", third, "RequestFriend", Id(context), "ALREADY_REQUESTED"},
        {"accept without a request", third, "AcceptFriend", Id(other), "FRIEND_REQUEST_NOT_FOUND"},
        {"accept one's own request", third, "AcceptFriend", Id(context), "FRIEND_REQUEST_NOT_FOUND"},
        {"remove a stranger", third, "RemoveFriend", Id(other), "FRIEND_NOT_FOUND"},
    };
    for (const auto& c : cases) {
        // A new instance for each case, so nothing an earlier case left in a wrapper plays a part.
        BackendFriendAPI api;
        // A function name other than the first two ends up at RemoveFriend.
        auto call = c.function == "RequestFriend"  ? api.RequestFriend(c.caller, c.target)
                    : c.function == "AcceptFriend" ? api.AcceptFriend(c.caller, c.target)
                                                   : api.RemoveFriend(c.caller, c.target);
        auto result = Await(std::move(call));
        EXPECT_EQ(result.Status, "error") << c.what;
        EXPECT_EQ(result.ErrorDetail, c.detail) << c.what;
    }
    auto after = ListOf(context);
    // Fatal, because the loop below indexes both lists with the same position.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].Tags, before[i].Tags);
    // The size is tested first so that an empty list is not indexed. Third's own request must have
    // survived the refused attempts.
    EXPECT_TRUE(ListOf(third).size() == 1 && ListOf(third)[0].Tags == Tags{"_request"});
}

TEST_F(FriendAPITest, AFullFriendListAnswersItsCode) {
    // With a limit of one, a single friend or a single sent request fills a list.
    SetMaxFriendCount(1);
    auto third = Login("third");
    auto fourth = Login("fourth");
    BecomeFriends(context, other);

    // The requester's own list is full, of friends or of requests it sent.
    auto request = Await(friends.RequestFriend(context, Id(third)));
    EXPECT_EQ(request.Status, "error");
    EXPECT_EQ(request.ErrorDetail, "MY_FRIEND_LIST_IS_FULL");
    // Goes through although other already has a friend: requests waiting at a player are counted
    // apart from that player's friends. It also uses up third's one place, so the next request
    // from third is refused.
    ASSERT_EQ(Await(friends.RequestFriend(third, Id(other))).Status, "ok");
    EXPECT_EQ(Await(friends.RequestFriend(third, Id(fourth))).ErrorDetail, "MY_FRIEND_LIST_IS_FULL");
    // The target has as many requests waiting as it may.
    EXPECT_EQ(Await(friends.RequestFriend(fourth, Id(other))).ErrorDetail, "TARGET_FRIEND_LIST_IS_FULL");

    // Accepting would overfill the accepting player's list, or the requester's.
    auto mineFull = Await(friends.AcceptFriend(other, Id(third)));
    EXPECT_EQ(mineFull.ErrorDetail, "MY_FRIEND_LIST_IS_FULL");
    // Fourth befriends third, which fills third's list, and then other drops context, which frees
    // its own. The same acceptance as before now fails on the requester's side, so the code
    // changes from MY to TARGET.
    ASSERT_EQ(Await(friends.RequestFriend(fourth, Id(third))).Status, "ok");
    ASSERT_EQ(Await(friends.AcceptFriend(third, Id(fourth))).Status, "ok");
    ASSERT_EQ(Await(friends.RemoveFriend(other, Id(context))).Status, "ok");
    auto targetFull = Await(friends.AcceptFriend(other, Id(third)));
    EXPECT_EQ(targetFull.Status, "error");
    EXPECT_EQ(targetFull.ErrorDetail, "TARGET_FRIEND_LIST_IS_FULL");
    // A refused acceptance leaves the request waiting.
    EXPECT_EQ(ListOf(other)[0].Tags, Tags{"_requested"});
}

TEST_F(FriendAPITest, TheListIsKeptUntilAFriendWriteAnsweredWhateverItsStatus) {
    Await(friends.GetFriendsList(context));
    Await(friends.GetFriendsList(context));
    // The second read is answered from the instance's cache.
    EXPECT_EQ(Sent("GetFriendsList"), 1u);
    auto body = transport->Bodies("GetFriendsList")[0];
    EXPECT_EQ(body["IncludeFacebookFriends"], false);
    EXPECT_EQ(body["IncludeSteamFriends"], false);
    EXPECT_EQ(body["ProfileConstraints"]["ShowTags"], true);

    // No clear type reaches the friend list.
    ApiCacheController controller(std::vector<std::shared_ptr<IApiCacheControllable>>{});
    // The controller is built over an empty list and friends is not handed to it, so the next read
    // still comes from the cache.
    controller.Clear(ApiCacheClearType::BattleFinished);
    Await(friends.GetFriendsList(context));
    EXPECT_EQ(Sent("GetFriendsList"), 1u);

    // They are not friends, so the removal is refused, yet an answer did arrive and that is enough
    // to drop the cached list: the count goes from 1 to 2.
    EXPECT_EQ(Await(friends.RemoveFriend(context, Id(other))).Status, "error");
    Await(friends.GetFriendsList(context));
    EXPECT_EQ(Sent("GetFriendsList"), 2u);

    // A call that failed drops nothing.
    SetMaintenance(true);
    // During maintenance the call ends in an exception and not in an answer. The read after it
    // succeeds without a request, so the count stays at 2.
    EXPECT_TRUE(Failure(friends.RequestFriend(context, Id(other))));
    Await(friends.GetFriendsList(context));
    EXPECT_EQ(Sent("GetFriendsList"), 2u);
}

TEST_F(FriendAPITest, APlayerIdIsFoundByDisplayName) {
    EXPECT_EQ(Await(friends.GetBackendIdFromName(context, "Ren")), Id(other));
    auto missing = Failure(friends.GetBackendIdFromName(context, "Nobody"));
    try {
        // Rethrown to reach the typed error; an exception of another type would escape the handler
        // and fail the test.
        std::rethrow_exception(missing);
    } catch (const ClientAPIException& e) {
        EXPECT_EQ(static_cast<int>(e.Error.Error), 1033);
    }
}

TEST_F(FriendAPITest, TheSdkDisplayNameUpdateFollowsTheTitlesNameRules) {
    Platform::Backend::UpdateUserTitleDisplayNameRequest request;
    request.AuthenticationContext = other.Session->AuthenticationContext();
    struct Case {
        std::string name;
        const char* error;
    };
    // "Aoi" is refused because the first player holds it, the other three for their form: two
    // characters, a line break, and 21 characters. The one request object is reused with nothing
    // but the name changed.
    for (const Case& c : {Case{"Aoi", "NameNotAvailable"}, Case{"ab", "InvalidParams"}, Case{"line\nbreak", "InvalidParams"},
                          Case{std::string(21, 'x'), "InvalidParams"}}) {
        request.DisplayName = c.name;
        auto result = Await(BackendAPI().UpdateUserTitleDisplayNameAsync(request));
        ASSERT_FALSE(result.Succeeded()) << c.name;
        EXPECT_EQ(result.Error->ErrorName, c.error) << c.name;
    }
    request.DisplayName = "Kage";
    auto renamed = Await(BackendAPI().UpdateUserTitleDisplayNameAsync(request));
    ASSERT_TRUE(renamed.Succeeded());
    EXPECT_EQ(renamed.Result.DisplayName, "Kage");
    // Read by the other player, so the new name is shown to have reached the service and not just
    // the answer.
    EXPECT_EQ(Await(BackendAPI::GetPlayerProfile(context, Id(other), "Default")).DisplayName, "Kage");
}

}  // namespace
}  // namespace Orvik::RemoteAPI::Testing
