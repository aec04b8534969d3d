#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/BattleTeamNotifyFunction.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// A team's leader and a friend it invited, as the team's invitation dialog does it.
class TeamNoticeTest : public FunctionFixture {
protected:
    void SetUp() override {
        FunctionFixture::SetUp();
        leader = NewPlayer("leader");
        invitee = NewPlayer("invitee");
        Service().RunServer([&](ServerApi& server) {
            server.SetFriendTags(leader.id, invitee.id, {"_friend"});
            server.SetFriendTags(invitee.id, leader.id, {"_friend"});
        });
        auto created = Call("CreateGroup", {{"GroupName", "TEAM_notice"}}, "X-EntityToken", leader.entityToken);
        groupId = created.at("Data")["Group"]["Id"];
        Invite();
    }

    void Invite() {
        auto entity = Call("GetAccountInfo", json::object(), "X-SessionTicket", invitee.sessionTicket)
                          .at("Data")["AccountInfo"]["TitleInfo"]["TitlePlayerAccount"]["Id"];
        auto answer = Call("InviteToGroup",
                           {{"Group", {{"Id", groupId}, {"Type", "group"}}},
                            {"Entity", {{"Id", entity}, {"Type", "title_player_account"}}}},
                           "X-EntityToken", leader.entityToken);
        ASSERT_TRUE(answer.contains("Data")) << answer.dump();
    }

    FunctionAnswer Notify(const TestPlayer& from, const TestPlayer& to, const char* type) {
        return Run(from, BattleTeamNotifyFunction::Name, json{{"Type", type}, {"PlayFabIDs", {to.id}}, {"Group", groupId}});
    }

    std::size_t Delivered(const TestPlayer& to, const char* type) {
        std::size_t count = 0;
        for (const auto& publication : published->publications) {
            count += !publication.toGroup && publication.target == to.id && publication.data.value("Type", "") == type;
        }
        return count;
    }

    TestPlayer leader, invitee;
    std::string groupId;
};

// 200 invitation notices to one player were all delivered.
TEST_F(TeamNoticeTest, AnInvitationIsAnnouncedOnce) {
    EXPECT_EQ(Notify(leader, invitee, "BattleTeamInvitation").status, "ok");
    for (int i = 0; i < 199; ++i) {
        Advance(1s);
        EXPECT_EQ(Notify(leader, invitee, "BattleTeamInvitation").errorDetail, "ALREADY_NOTIFIED") << i;
    }
    EXPECT_EQ(Delivered(invitee, "BattleTeamInvitation"), 1u);

    // Invited again (the dialog's "invite again"): a new invitation, announced once more.
    Invite();
    EXPECT_EQ(Notify(leader, invitee, "BattleTeamInvitation").status, "ok");
    EXPECT_EQ(Delivered(invitee, "BattleTeamInvitation"), 2u);
    // Inviting again and again does not buy a notice each time: one per sender and target within the interval.
    Advance(1s);
    Invite();
    EXPECT_EQ(Notify(leader, invitee, "BattleTeamInvitation").errorDetail, "ALREADY_NOTIFIED");
    Advance(std::chrono::milliseconds(BattleTeamNotifyFunction::kRepeatMillis));
    Invite();
    EXPECT_EQ(Notify(leader, invitee, "BattleTeamInvitation").status, "ok");
    EXPECT_EQ(Delivered(invitee, "BattleTeamInvitation"), 3u);
}

TEST_F(TeamNoticeTest, AcceptanceNoticesAreRateLimitedPerSenderAndTarget) {
    auto accepted = Call("AcceptGroupInvitation", {{"Group", {{"Id", groupId}, {"Type", "group"}}}}, "X-EntityToken",
                         invitee.entityToken);
    ASSERT_TRUE(accepted.contains("Data")) << accepted.dump();
    EXPECT_EQ(Notify(invitee, leader, "BattleTeamAcceptInvitation").status, "ok");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Notify(invitee, leader, "BattleTeamAcceptInvitation").errorDetail, "ALREADY_NOTIFIED") << i;
    }
    Advance(std::chrono::milliseconds(BattleTeamNotifyFunction::kRepeatMillis));
    EXPECT_EQ(Notify(invitee, leader, "BattleTeamAcceptInvitation").status, "ok");
    EXPECT_EQ(Delivered(leader, "BattleTeamAcceptInvitation"), 2u);
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
