/*
 * Checks that notification and chat records survive their trip as JSON text. A notification can be
 * read first as the plain base, to learn its Type, and then again from the same text as the
 * derived kind that fits. Chat adds two more layers of text: the payload is a string inside an
 * envelope, and the envelope is a string inside a notification, so each layer needs its own parse.
 * The last test fixes the end point of a chat ban.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/data/ChatBanInfo.h"
#include "src/data/ChatMessage.h"
#include "src/data/Json.h"
#include "src/data/Notification.h"

namespace Orvik::SharedModels {
namespace {

// The +09:00 offset is deliberate: 19:00 there is 10:00 UTC, so a reader that ignored the offset
// would be nine hours out.
constexpr const char* kRewardJson =
    R"({"Message": "報酬を受け取れます", "Type": "Reward", "CreatedAt": "2024-05-10T19:00:00+09:00",
        "Data": {"RewardIds": ["r1", "r2"], "StatisticsName": "EscapeCount"}})";

TEST(Notification, TheSameJsonReadsAsBaseThenAsItsKind) {
    const auto base = Json::Parse<Notification>(kRewardJson);
    EXPECT_EQ(base.Type, NotificationType::Reward);
    EXPECT_EQ(base.CreatedAt, ParseIsoDateTime("2024-05-10T10:00:00Z"));
    // Reading as the base drops Data, so the derived read has to start from the received text and
    // not from a dumped base.
    EXPECT_FALSE(nlohmann::json::parse(Json::Dump(base)).contains("Data"));

    const auto reward = Json::Parse<RewardNotification>(kRewardJson);
    EXPECT_EQ(reward.Message, "報酬を受け取れます");
    EXPECT_EQ(reward.Data.RewardIds, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(reward.Data.StatisticsName, "EscapeCount");
}

TEST(Notification, TeamAndLateResultKinds) {
    const auto team = Json::Parse<BattleTeamNotification>(
        R"({"Type": "BattleTeamAcceptInvitation", "From": "P2", "Group": "G1", "CreatedAt": "2024-05-10T10:00:00Z"})");
    EXPECT_EQ(team.From, "P2");
    EXPECT_EQ(team.Group, "G1");
    // Message is absent here and stays empty rather than raising an error.
    const auto late = Json::Parse<LazyBattleResultNotification>(R"({"Type": "LazyBattleResult", "MatchIds": ["m1", "m2"]})");
    EXPECT_EQ(late.MatchIds.size(), 2u);
    EXPECT_EQ(late.Message, "");
}

TEST(ChatMessage, CreateWrapsThePayloadWithItsType) {
    ChatMessagePlayerComment comment;
    comment.PlayerId = "P1";
    comment.FrameId = "frame-2";
    comment.Message = "よろしく";
    const auto message = ChatMessage::Create(comment);
    EXPECT_EQ(message.Type, "PlayerComment");
    // Both sides are parsed before comparing, so key order and spacing don't matter. IconId was
    // never set and must still be written, as "".
    const auto data = nlohmann::json::parse(message.Data);
    EXPECT_EQ(data, nlohmann::json::parse(R"({"MessageType": "PlayerComment", "PlayerId": "P1", "IconId": "",
                                              "FrameId": "frame-2", "Message": "よろしく"})"));
    const auto back = Json::Parse<ChatMessagePlayerComment>(message.Data);
    EXPECT_EQ(back.Message, "よろしく");
    EXPECT_EQ(back.MessageType(), "PlayerComment");
}

TEST(ChatMessage, TheEnvelopeTravelsAsTextInANotification) {
    ChatMessagePlayerComment comment;
    comment.PlayerId = "P1";
    Notification notification;
    notification.Type = NotificationType::ChatMessage;
    notification.Message = Json::Dump(ChatMessage::Create(comment));
    const auto received = Json::Parse<Notification>(Json::Dump(notification));
    const auto envelope = Json::Parse<ChatMessage>(received.Message);
    EXPECT_EQ(envelope.Type, ChatMessageType::PlayerComment);
    EXPECT_EQ(Json::Parse<ChatMessagePlayerComment>(envelope.Data).PlayerId, "P1");
}

TEST(ChatBanInfo, BannedThroughTheInstantItself) {
    OrvikApi::SharedModels::ChatBanInfo ban;
    ban.BanUntil = ParseIsoDateTime("2024-05-10T10:00:00Z");
    // The ban still holds at BanUntil itself and ends one tick later. A default ban carries the
    // earliest date, so it has long expired.
    EXPECT_TRUE(ban.Banned(ban.BanUntil - Ticks{1}));
    EXPECT_TRUE(ban.Banned(ban.BanUntil));
    EXPECT_FALSE(ban.Banned(ban.BanUntil + Ticks{1}));
    EXPECT_FALSE(OrvikApi::SharedModels::ChatBanInfo{}.Banned(UtcNow()));
}

}  // namespace
}  // namespace Orvik::SharedModels
