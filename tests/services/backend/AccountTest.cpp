#include <gtest/gtest.h>

#include <ostream>

#include "services/backend/BackendError.h"
#include "services/backend/ServerApi.h"
#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

using BackendAccountTest = BackendFixture;

TEST_F(BackendAccountTest, LoggingInAgainWithTheSameCustomIdGivesTheSamePlayer) {
    auto first = Call("LoginWithCustomId", {{"TitleId", "ORVIK"},
                                            {"CustomId", "cid-1"},
                                            {"CreateAccount", true},
                                            {"InfoRequestParameters", {{"GetUserAccountInfo", true}}},
                                            {"CustomTags", {{"OperatingSystem", "Linux"}, {"DeviceModel", "pc"}}}});
    Advance(std::chrono::minutes(5));
    auto second = Call("LoginWithCustomId", {{"TitleId", "ORVIK"}, {"CustomId", "cid-1"}, {"CreateAccount", false}});

    ASSERT_EQ(first.status, 200) << first.body.dump();
    ASSERT_EQ(second.status, 200) << second.body.dump();
    const auto& a = first.Data();
    const auto& b = second.Data();
    EXPECT_EQ(a["PlayFabId"], b["PlayFabId"]);
    EXPECT_TRUE(a["NewlyCreated"].get<bool>());
    EXPECT_FALSE(b["NewlyCreated"].get<bool>());
    EXPECT_FALSE(a.contains("LastLoginTime"));
    EXPECT_EQ(b["LastLoginTime"], "2026-01-01T00:00:00.000Z");
    EXPECT_NE(a["SessionTicket"], b["SessionTicket"]);
    EXPECT_NE(a["EntityToken"]["EntityToken"], b["EntityToken"]["EntityToken"]);
    EXPECT_EQ(a["EntityToken"]["Entity"], b["EntityToken"]["Entity"]);
    EXPECT_EQ(a["InfoResultPayload"]["AccountInfo"]["CustomIdInfo"]["CustomId"], "cid-1");
    EXPECT_EQ(a["InfoResultPayload"]["AccountInfo"]["TitleInfo"]["TitlePlayerAccount"], a["EntityToken"]["Entity"]);
    EXPECT_FALSE(b.contains("InfoResultPayload"));  // not asked for
}

struct LoginKind {
    const char* operation;
    const char* keyField;
    const char* infoMember;
    const char* infoKey;
};

std::ostream& operator<<(std::ostream& out, const LoginKind& c) { return out << c.operation; }

class BackendLoginKindTest : public BackendFixture, public ::testing::WithParamInterface<LoginKind> {};

TEST_P(BackendLoginKindTest, CreatesOnceAndShowsTheLinkedId) {
    auto kind = GetParam();
    json body = {{"TitleId", "ORVIK"},
                 {kind.keyField, "device-42"},
                 {"CreateAccount", true},
                 {"InfoRequestParameters", {{"GetUserAccountInfo", true}}}};
    auto first = Call(kind.operation, body);
    auto second = Call(kind.operation, body);

    ASSERT_EQ(first.status, 200) << first.body.dump();
    EXPECT_EQ(first.Data()["PlayFabId"], second.Data()["PlayFabId"]);
    EXPECT_FALSE(second.Data()["NewlyCreated"].get<bool>());
    EXPECT_EQ(first.Data()["InfoResultPayload"]["AccountInfo"][kind.infoMember][kind.infoKey], "device-42");
}

INSTANTIATE_TEST_SUITE_P(BackendKinds, BackendLoginKindTest,
                         ::testing::Values(LoginKind{"LoginWithCustomId", "CustomId", "CustomIdInfo", "CustomId"},
                                           LoginKind{"LoginWithAndroidDeviceId", "AndroidDeviceId", "AndroidDeviceInfo",
                                                     "AndroidDeviceId"},
                                           LoginKind{"LoginWithIOSDeviceId", "DeviceId", "IosDeviceInfo", "IosDeviceId"}),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST_F(BackendAccountTest, AnUnknownIdWithoutCreateIsRefusedAndCreatesNothing) {
    auto refused = Call("LoginWithCustomId", {{"TitleId", "ORVIK"}, {"CustomId", "nobody"}, {"CreateAccount", false}});
    auto again = Call("LoginWithCustomId", {{"TitleId", "ORVIK"}, {"CustomId", "nobody"}});

    EXPECT_EQ(refused.status, 404);
    EXPECT_EQ(refused.ErrorName(), "AccountNotFound");
    EXPECT_EQ(refused.ErrorCode(), 1030);
    EXPECT_EQ(again.ErrorName(), "AccountNotFound");
}

TEST_F(BackendAccountTest, AnotherTitleIdIsRefused) {
    auto answer = Call("LoginWithCustomId", {{"TitleId", "OTHER"}, {"CustomId", "x"}, {"CreateAccount", true}});
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.ErrorName(), "InvalidTitleId");
    EXPECT_EQ(Call("LoginWithCustomId", {{"TitleId", "ORVIK"}, {"CustomId", "x"}}).ErrorName(), "AccountNotFound");
}

TEST_F(BackendAccountTest, ADeviceIdLinkedToAnAccountLogsIntoItUntilUnlinked) {
    auto login = LoginWithCustomId("owner");
    auto link = CallAs(login, "LinkAndroidDeviceId", {{"AndroidDeviceId", "phone-1"}, {"ForceLink", true}});
    auto viaDevice = Call("LoginWithAndroidDeviceId", {{"TitleId", "ORVIK"}, {"AndroidDeviceId", "phone-1"}});
    auto unlink = CallAs(login, "UnlinkAndroidDeviceId");
    auto afterUnlink = Call("LoginWithAndroidDeviceId", {{"TitleId", "ORVIK"}, {"AndroidDeviceId", "phone-1"}});
    auto unlinkAgain = CallAs(login, "UnlinkAndroidDeviceId");

    EXPECT_EQ(link.status, 200) << link.body.dump();
    EXPECT_EQ(viaDevice.Data()["PlayFabId"], login.playerId);
    EXPECT_EQ(unlink.status, 200);
    EXPECT_EQ(afterUnlink.ErrorName(), "AccountNotFound");
    EXPECT_EQ(unlinkAgain.ErrorName(), "AccountNotLinked");
}

TEST_F(BackendAccountTest, AnIdHeldByAnotherAccountMovesOnlyWithForceLink) {
    auto holder = LoginWithCustomId("holder");
    CallAs(holder, "LinkIOSDeviceId", {{"DeviceId", "ipad"}});
    auto other = LoginWithCustomId("other");

    auto refused = CallAs(other, "LinkIOSDeviceId", {{"DeviceId", "ipad"}});
    auto stillHolder = Call("LoginWithIOSDeviceId", {{"TitleId", "ORVIK"}, {"DeviceId", "ipad"}});
    auto forced = CallAs(other, "LinkIOSDeviceId", {{"DeviceId", "ipad"}, {"ForceLink", true}});
    auto nowOther = Call("LoginWithIOSDeviceId", {{"TitleId", "ORVIK"}, {"DeviceId", "ipad"}});

    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.ErrorName(), "LinkedIdAlreadyClaimed");
    EXPECT_EQ(stillHolder.Data()["PlayFabId"], holder.playerId);
    EXPECT_EQ(forced.status, 200);
    EXPECT_EQ(nowOther.Data()["PlayFabId"], other.playerId);
}

TEST_F(BackendAccountTest, AccountInfoOfAnotherPlayerHidesTheirLoginIds) {
    auto me = LoginWithCustomId("me");
    auto them = LoginWithCustomId("them-secret-id");
    Service().RunServer([&](ServerApi& server) { server.SetDisplayName(them.playerId, "Shadow"); });

    auto own = CallAs(me, "GetAccountInfo");
    auto byId = CallAs(me, "GetAccountInfo", {{"PlayFabId", them.playerId}});
    auto byName = CallAs(me, "GetAccountInfo", {{"TitleDisplayName", "Shadow"}});
    auto unknownName = CallAs(me, "GetAccountInfo", {{"TitleDisplayName", "Nobody"}});
    auto unknownId = CallAs(me, "GetAccountInfo", {{"PlayFabId", "0000000000000000"}});

    EXPECT_EQ(own.Data()["AccountInfo"]["CustomIdInfo"]["CustomId"], "me");
    EXPECT_EQ(byId.Data()["AccountInfo"]["PlayFabId"], them.playerId);
    EXPECT_EQ(byId.Data()["AccountInfo"]["TitleInfo"]["DisplayName"], "Shadow");
    EXPECT_FALSE(byId.Data()["AccountInfo"].contains("CustomIdInfo"));
    EXPECT_EQ(byName.Data()["AccountInfo"], byId.Data()["AccountInfo"]);
    EXPECT_EQ(unknownName.ErrorCode(), 1033);
    EXPECT_EQ(unknownId.ErrorCode(), 1033);
}

TEST_F(BackendAccountTest, DisplayNamesAreUniqueInTheTitle) {
    auto a = LoginWithCustomId("a");
    auto b = LoginWithCustomId("b");
    Service().RunServer([&](ServerApi& server) { server.SetDisplayName(a.playerId, "Taken"); });
    try {
        Service().RunServer([&](ServerApi& server) { server.SetDisplayName(b.playerId, "Taken"); });
        FAIL() << "a second holder of the name was accepted";
    } catch (const BackendError& e) {
        EXPECT_EQ(e.Code(), BackendErrorCode::NameNotAvailable);
    }
}

TEST_F(BackendAccountTest, NamesThatLookLikeATakenOneAreRefused) {
    struct Case {
        const char* name;
        const char* error;  // empty: accepted, and held for the cases after it
    };
    const Case cases[] = {
        {"A\u200Boi", "InvalidParams"},     // zero-width space
        {"\u202EioA", "InvalidParams"},     // right-to-left override
        {"Ao\u2066i", "InvalidParams"},     // isolate
        {"Aoi ", "InvalidParams"},
        {"\u3000Aoi", "InvalidParams"},     // ideographic space
        {"\uFF21oi", "NameNotAvailable"},   // full-width A
        {"AOI", "NameNotAvailable"},
        {"\u212Bo\u0131", ""},              // angstrom sign, dotless i: not a, not i
        {"A\u030Aoi", ""},                  // A with a combining ring
        {"\u00C5oi", "NameNotAvailable"},   // the one just taken, precomposed
        {"Ao i", ""},
    };
    auto owner = LoginWithCustomId("owner");
    ASSERT_EQ(CallAs(owner, "UpdateUserTitleDisplayName", {{"DisplayName", "Aoi"}}).status, 200);
    for (const auto& c : cases) {
        std::string name = c.name;
        SCOPED_TRACE(name);
        auto player = LoginWithCustomId(name);
        auto answer = CallAs(player, "UpdateUserTitleDisplayName", {{"DisplayName", name}});
        EXPECT_EQ(answer.ErrorName(), c.error) << answer.body.dump();
    }
    // The owner's name is still found exactly as stored, and only so.
    EXPECT_EQ(CallAs(owner, "GetAccountInfo", {{"TitleDisplayName", "Aoi"}}).Data()["AccountInfo"]["PlayFabId"], owner.playerId);
    EXPECT_EQ(CallAs(owner, "GetAccountInfo", {{"TitleDisplayName", "AOI"}}).ErrorName(), "PlayerNotFound");
}

TEST_F(BackendAccountTest, PlayerProfileShowsTheDisplayNameOnlyWhenAsked) {
    auto me = LoginWithCustomId("me");
    Service().RunServer([&](ServerApi& server) { server.SetDisplayName(me.playerId, "Aoi"); });

    auto plain = CallAs(me, "GetPlayerProfile", {{"PlayFabId", me.playerId}});
    auto named = CallAs(me, "GetPlayerProfile", {{"PlayFabId", me.playerId}, {"ProfileConstraints", {{"ShowDisplayName", true}}}});

    EXPECT_EQ(plain.Data()["PlayerProfile"], json({{"PlayerId", me.playerId}}));
    EXPECT_EQ(named.Data()["PlayerProfile"]["DisplayName"], "Aoi");
}

}  // namespace
}  // namespace Orvik::Services::Backend
