/*
 * Checks who may connect to which message hub and what gets published there. Address requests are
 * answered with a URL whose token is verified against the fixture's secret, while chat lines and
 * reward notices are caught in the fixture's list of publications and parsed back. Titles,
 * memberships, bans and the moderation hook are set per test, so each refusal can be traced to one
 * cause.
 */
#include <gtest/gtest.h>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/ChatLine.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "src/data/ChatMessage.h"
#include "src/data/Notification.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;
using PubSub::PubSubAccessToken;

// Tokens are verified at this fixed time, the instant at which the fixture's clock starts, so the
// expiry check does not depend on the real time of the run.
const auto kServiceNow = PubSubAccessToken::Clock::time_point(std::chrono::seconds(1767225600));

class PubSubFunctionTest : public FunctionFixture {
protected:
    void SetUp() override {
        FunctionFixture::SetUp();
        player = NewPlayer("chatter");
        // The value is the highest channel number, not a count: "0", "1" and "2" are allowed, "3"
        // is not.
        SetTitleData("LobbyChatChannelMax", "2");
    }

    FunctionAnswer Address(const std::string& hub, const std::string& group) {
        return Run(player, "GetWebPubSubClientUrl", json{{"Hub", hub}, {"Group", group}});
    }
    // Icon and Frame are claims of the client that the published line must not repeat. The server
    // fills these fields from the player's profile.
    FunctionAnswer Lobby(const std::string& text, const std::string& channel = "1") {
        return Run(player, "SendLobbyChat", json{{"Channel", channel}, {"Message", text}, {"Icon", "forged-icon"},
                                                 {"Frame", "forged-frame"}});
    }
    FunctionAnswer Team(const std::string& text, const std::string& group = "team-1") {
        return Run(player, "SendTeamChat", json{{"Group", group}, {"Message", text}, {"Icon", "forged-icon"}});
    }
    // The player comment inside a published chat notification.
    static SharedModels::ChatMessagePlayerComment Comment(const json& data) {
        auto notification = Json::Parse<SharedModels::Notification>(data.dump());
        EXPECT_EQ(notification.Type, "ChatMessage");
        auto envelope = Json::Parse<SharedModels::ChatMessage>(notification.Message);
        EXPECT_EQ(envelope.Type, "PlayerComment");
        return Json::Parse<SharedModels::ChatMessagePlayerComment>(envelope.Data);
    }

    TestPlayer player;
};

TEST_F(PubSubFunctionTest, AddressesCarryATokenForTheCallerHubAndAllowedGroup) {
    // Makes the caller a member of "team-1" and of no other team, which separates the two named
    // Team cases below.
    teams.insert({player.id, "team-1"});
    struct Case {
        const char* hub;
        const char* group;
        const char* refusal;  // empty: an address
    };
    // The group rule differs by hub: Notification takes just the empty group, Lobby takes a
    // channel from 0 to the maximum, and Team takes a group that the caller belongs to. An unknown
    // hub gets its own error.
    const Case cases[] = {
        {"Notification", "", ""},        {"Notification", "0", "GROUP_NOT_ALLOWED"},
        {"Lobby", "0", ""},              {"Lobby", "2", ""},
        {"Lobby", "3", "GROUP_NOT_ALLOWED"}, {"Lobby", "-1", "GROUP_NOT_ALLOWED"},
        {"Lobby", "", "GROUP_NOT_ALLOWED"},  {"Team", "team-1", ""},
        {"Team", "team-2", "GROUP_NOT_ALLOWED"}, {"Team", "", "GROUP_NOT_ALLOWED"},
        {"Chat", "", "UNKNOWN_HUB"},
    };
    for (const auto& c : cases) {
        auto answer = Address(c.hub, c.group);
        std::string label = std::string(c.hub) + "/" + c.group;
        if (*c.refusal) {
            EXPECT_EQ(answer.status, "error") << label;
            EXPECT_EQ(answer.errorDetail, c.refusal) << label;
            continue;
        }
        ASSERT_EQ(answer.status, "ok") << label << " " << answer.errorDetail;
        std::string prefix = std::string("ws://127.0.0.1:9/client/hubs/") + c.hub + "?access_token=";
        // rfind with position 0 is a test for the beginning of the string. It has to hold before
        // substr cuts off the prefix to leave the token.
        ASSERT_EQ(answer.result.rfind(prefix, 0), 0u) << answer.result;
        auto verdict = PubSubAccessToken::Verify(answer.result.substr(prefix.size()), pubSubSecret, kServiceNow);
        ASSERT_EQ(verdict.check, PubSubAccessToken::Check::Valid) << label;
        // The claims tie the token to one player, hub and group, so it cannot serve for another
        // channel than the one that was checked. It lasts one hour.
        EXPECT_EQ(verdict.claims.playerId, player.id);
        EXPECT_EQ(verdict.claims.hub, c.hub);
        EXPECT_EQ(verdict.claims.group, c.group);
        EXPECT_EQ(verdict.claims.expiresAt, kServiceNow + std::chrono::hours(1));
    }
    // Removing the setting does not close the lobby: channel 0 remains, and "1", allowed until
    // now, is refused.
    SetTitleData("LobbyChatChannelMax", std::nullopt);
    EXPECT_EQ(Address("Lobby", "0").status, "ok");
    EXPECT_EQ(Address("Lobby", "1").errorDetail, "GROUP_NOT_ALLOWED");
}

TEST_F(PubSubFunctionTest, ALobbyLineNamesItsAuthorAndOnlyDecorationsTheAuthorHolds) {
    // The decorations must be held before the profile update, which otherwise refuses them.
    Grant(player, Seed::LanternIcon);
    Grant(player, Seed::GoldenFrame);
    ASSERT_EQ(Run(player, "UpdateProfile",
                  json{{"Icon", Seed::LanternIcon}, {"Frame", Seed::GoldenFrame}, {"Title", ""}, {"Message", ""}})
                  .status,
              "ok");
    ASSERT_EQ(Lobby("hello").status, "ok");
    ASSERT_EQ(published->publications.size(), 1u);
    // This refers into the list of publications. Sending another line can move the elements, so
    // the second line is looked up anew below.
    const auto& line = published->publications[0];
    EXPECT_TRUE(line.toGroup);
    EXPECT_EQ(line.hub, "Lobby");
    EXPECT_EQ(line.target, "1");
    auto comment = Comment(line.data);
    EXPECT_EQ(comment.PlayerId, player.id);
    EXPECT_EQ(comment.IconId, Seed::LanternIcon);
    EXPECT_EQ(comment.FrameId, Seed::GoldenFrame);
    EXPECT_EQ(comment.Message, "hello");

    // A profile naming decorations the player does not hold shows the defaults.
    SetReadOnly(player, "PublicProfile", json{{"Level", 1}, {"Icon", "not-held"}, {"Frame", "not-held"}}.dump());
    ASSERT_EQ(Lobby("again").status, "ok");
    auto second = Comment(published->publications.at(1).data);
    EXPECT_EQ(second.IconId, "");
    EXPECT_EQ(second.FrameId, "");
}

TEST_F(PubSubFunctionTest, ATeamLineGoesToTheTeamOfAMember) {
    EXPECT_EQ(Team("hi").errorDetail, "NOT_A_MEMBER");
    teams.insert({player.id, "team-1"});
    ASSERT_EQ(Team("hi").status, "ok");
    // A single publication also shows that the refused first attempt sent nothing.
    ASSERT_EQ(published->publications.size(), 1u);
    EXPECT_EQ(published->publications[0].hub, "Team");
    EXPECT_EQ(published->publications[0].target, "team-1");
    EXPECT_EQ(Comment(published->publications[0].data).PlayerId, player.id);
}

TEST_F(PubSubFunctionTest, RefusedLinesPublishNothing) {
    // Without this membership the Team calls below would fail with NOT_A_MEMBER and hide the
    // refusal under test.
    teams.insert({player.id, "team-1"});
    auto banUntil = [&](const char* when) { SetReadOnly(player, "ChatBan", json{{"BanUntil", when}}.dump()); };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string text;
        std::string channel;
        std::string detailPrefix;
    };
    // The clock stands at 2026-01-01T00:00:00Z, so the second case is a ban ending right now, and
    // it still holds. An empty answer from the moderation hook means that the check failed, and
    // the line is then refused instead of being sent unchecked.
    const Case cases[] = {
        {"banned", [&] { banUntil("2026-01-02T02:03:04Z"); }, "hi", "1", "Banned."},
        {"banned to this instant", [&] { banUntil("2026-01-01T00:00:00Z"); }, "hi", "1", "Banned."},
        {"moderation down", [&] { moderate = [](const std::string&) { return std::nullopt; }; }, "hi", "1",
         "Content moderation API call failed."},
        {"blank", [] {}, "   ", "1", "INVALID_MESSAGE"},
        {"control characters", [] {}, "a\x01", "1", "INVALID_MESSAGE"},
        {"too long", [] {}, std::string(ChatLine::kMaxLength + 1, 'a'), "1", "INVALID_MESSAGE"},
        {"no such channel", [] {}, "hi", "3", "INVALID_CHANNEL"},
    };
    for (const auto& c : cases) {
        // Clears what the previous case arranged. Otherwise a ban would carry over and every later
        // case would be refused for it.
        SetReadOnly(player, "ChatBan", "{}");
        moderate = nullptr;
        c.arrange();
        auto lobby = Lobby(c.text, c.channel);
        EXPECT_EQ(lobby.status, "error") << c.name;
        // Compares the beginning only, since an error detail may go on after the given words.
        EXPECT_EQ(lobby.errorDetail.rfind(c.detailPrefix, 0), 0u) << c.name << ": " << lobby.errorDetail;
        // Team chat has no channel, so the case with a wrong channel applies to the lobby alone.
        // The others must be refused on both paths.
        if (c.channel == "1") {
            EXPECT_EQ(Team(c.text).errorDetail.rfind(c.detailPrefix, 0), 0u) << c.name;
        }
    }
    EXPECT_TRUE(published->publications.empty());

    // The ban ended one second before the present time, so it no longer holds.
    SetReadOnly(player, "ChatBan", json{{"BanUntil", "2025-12-31T23:59:59Z"}}.dump());
    moderate = [](const std::string& text) { return "[" + text + "]"; };
    ASSERT_EQ(Lobby("after the ban").status, "ok");
    // What the hook returns is published in place of the text the player sent.
    EXPECT_EQ(Comment(published->publications.at(0).data).Message, "[after the ban]");
}

TEST_F(PubSubFunctionTest, ReachedAchievementRewardsAreNotifiedToThePlayer) {
    SetTitleData("Achievements", R"([
        {"AchievementId": "play", "StatisticsName": "GamePlayCount", "ResetType": "permanent",
         "Rewards": [{"RewardId": "play-1", "ItemId": "gold_pack_1000", "Count": 1},
                     {"RewardId": "play-2", "ItemId": "gold_pack_1000", "Count": 2}]}])");
    Service().RunServer([&](ServerApi& server) { server.UpdateStatistics(player.id, {{"GamePlayCount", 2}}); });
    ASSERT_EQ(Run(player, "UpdateAchievement", std::nullopt).status, "ok");
    ASSERT_EQ(Run(player, "UpdateAchievement", std::nullopt).status, "ok");  // nothing new: no notice
    // Two rewards reached in one update share a single notice, and the second update adds none.
    ASSERT_EQ(published->publications.size(), 1u);
    const auto& notice = published->publications[0];
    // The notice is addressed to the player by id and not to a group, so other players do not
    // receive it.
    EXPECT_FALSE(notice.toGroup);
    EXPECT_EQ(notice.hub, "Notification");
    EXPECT_EQ(notice.target, player.id);
    auto reward = Json::Parse<SharedModels::RewardNotification>(notice.data.dump());
    EXPECT_EQ(reward.Type, "Reward");
    EXPECT_EQ(reward.Data.RewardIds, (std::vector<std::string>{"play-1", "play-2"}));
    EXPECT_EQ(reward.Data.StatisticsName, "GamePlayCount");
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
