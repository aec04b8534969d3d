#include "platform/backend/BackendSettings.h"
#include "services/backend/ServerApi.h"
#include "tests/platform/backend/BackendTestFixture.h"

namespace Platform::Backend::Testing {
namespace {

class LoginTest : public BackendTest {
protected:
    BackendResult<LoginResult> LoginCustom(const std::string& customId, std::optional<bool> create = std::nullopt,
                                           const std::string& titleId = {}) {
        LoginWithCustomIdRequest request;
        request.CustomId = customId;
        request.CreateAccount = create;
        request.TitleId = titleId;
        request.InfoRequestParameters = GetPlayerCombinedInfoRequestParams{true};
        return Await(BackendClientAPI::LoginWithCustomId(request));
    }

    BackendResult<LoginResult> LoginAndroid(const std::string& deviceId, bool create) {
        LoginWithAndroidDeviceIdRequest request;
        request.AndroidDeviceId = deviceId;
        request.AndroidDevice = "Pixel 8";
        request.OS = "Android 14";
        request.CreateAccount = create;
        request.InfoRequestParameters = GetPlayerCombinedInfoRequestParams{true};
        request.CustomTags = {{"OperatingSystem", "Android OS 14"}, {"DeviceModel", "Pixel 8"}};
        return Await(BackendClientAPI::LoginWithAndroidDeviceId(request));
    }

    UserAccountInfo OwnAccountInfo(std::optional<AuthenticationContext> context = std::nullopt) {
        GetAccountInfoRequest request;
        request.AuthenticationContext = std::move(context);
        auto answer = Await(BackendClientAPI::GetAccountInfo(request));
        EXPECT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
        return answer.Result.AccountInfo;
    }
};

TEST_F(LoginTest, RefusedLoginsNameTheirErrorAndLeaveTheProcessLoginAlone) {
    struct Case {
        const char* name;
        std::optional<bool> create;
        std::string titleId;
        BackendErrorCode code;
        int status;
    };
    const Case cases[] = {
        {"unknown id without create", false, {}, BackendErrorCode::AccountNotFound, 404},
        {"unknown id, create not sent", std::nullopt, {}, BackendErrorCode::AccountNotFound, 404},
        {"another title", true, "OTHER", BackendErrorCode::InvalidTitleId, 400},
    };
    auto existing = CreateAccount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = LoginCustom(NewCustomId(), c.create, c.titleId);
        ASSERT_FALSE(answer.Succeeded());
        EXPECT_EQ(answer.Error->Error, c.code);
        EXPECT_EQ(answer.Error->HttpStatus, c.status);
        EXPECT_EQ(answer.Error->Operation, "LoginWithCustomId");
        EXPECT_EQ(OwnAccountInfo().PlayFabId, existing.PlayFabId) << "the earlier login still acts";
    }
}

TEST_F(LoginTest, AnEmptyTitleIdSendsTheConfiguredOne) {
    BackendSettings::SetTitleId("OTHER");
    auto refused = LoginCustom(NewCustomId(), true);
    ASSERT_FALSE(refused.Succeeded());
    EXPECT_EQ(refused.Error->Error, BackendErrorCode::InvalidTitleId);
    EXPECT_EQ(refused.Error->ErrorDetails.at("TitleId"), std::vector<std::string>{"OTHER"});

    BackendSettings::SetTitleId("ORVIK");
    EXPECT_TRUE(LoginCustom(NewCustomId(), true).Succeeded());
}

TEST_F(LoginTest, DeviceLoginsCreateAndFindTheirOwnAccounts) {
    auto android = LoginAndroid("android-1", true);
    ASSERT_TRUE(android.Succeeded()) << android.Error->GenerateErrorReport();
    EXPECT_TRUE(android.Result.NewlyCreated);
    const auto& info = *android.Result.InfoResultPayload->AccountInfo;
    ASSERT_TRUE(info.AndroidDeviceInfo);
    EXPECT_EQ(info.AndroidDeviceInfo->AndroidDeviceId, "android-1");
    EXPECT_FALSE(info.CustomIdInfo);

    LoginWithIOSDeviceIdRequest ios;
    ios.DeviceId = "ios-1";
    ios.DeviceModel = "iPhone15,2";
    ios.OS = "iOS 17";
    ios.CreateAccount = true;
    ios.InfoRequestParameters = GetPlayerCombinedInfoRequestParams{true};
    auto iosLogin = Await(BackendClientAPI::LoginWithIOSDeviceId(ios));
    ASSERT_TRUE(iosLogin.Succeeded()) << iosLogin.Error->GenerateErrorReport();
    EXPECT_NE(iosLogin.Result.PlayFabId, android.Result.PlayFabId);
    EXPECT_EQ(iosLogin.Result.InfoResultPayload->AccountInfo->IosDeviceInfo->IosDeviceId, "ios-1");

    auto again = LoginAndroid("android-1", false);
    ASSERT_TRUE(again.Succeeded());
    EXPECT_EQ(again.Result.PlayFabId, android.Result.PlayFabId);
}

TEST_F(LoginTest, LinksWithoutAContextActForTheMostRecentLogin) {
    auto first = CreateAccount();
    auto latest = CreateAccount();
    LinkAndroidDeviceIdRequest link;
    link.AndroidDeviceId = "android-linked";
    link.ForceLink = true;
    auto linked = Await(BackendClientAPI::LinkAndroidDeviceId(link));
    ASSERT_TRUE(linked.Succeeded()) << linked.Error->GenerateErrorReport();

    auto byDevice = LoginAndroid("android-linked", false);
    ASSERT_TRUE(byDevice.Succeeded()) << byDevice.Error->GenerateErrorReport();
    EXPECT_EQ(byDevice.Result.PlayFabId, latest.PlayFabId);
    EXPECT_FALSE(OwnAccountInfo(first.AuthenticationContext).AndroidDeviceInfo) << "the earlier account is untouched";
}

TEST_F(LoginTest, LinkingAnIdAnotherAccountHoldsNeedsForceLink) {
    auto holderId = NewCustomId();
    CreateAccount(holderId);
    auto taker = CreateAccount();
    LinkCustomIdRequest link;
    link.AuthenticationContext = taker.AuthenticationContext;
    link.CustomId = holderId;

    auto refused = Await(BackendClientAPI::LinkCustomId(link));
    ASSERT_FALSE(refused.Succeeded());
    EXPECT_EQ(refused.Error->Error, BackendErrorCode::LinkedIdAlreadyClaimed);
    EXPECT_EQ(refused.Error->HttpStatus, 409);

    link.ForceLink = true;
    auto moved = Await(BackendClientAPI::LinkCustomId(link));
    ASSERT_TRUE(moved.Succeeded()) << moved.Error->GenerateErrorReport();
    auto relogin = LoginCustom(link.CustomId, false);
    ASSERT_TRUE(relogin.Succeeded());
    EXPECT_EQ(relogin.Result.PlayFabId, taker.PlayFabId);
}

TEST_F(LoginTest, UnlinkRemovesTheIdOnceThenAnswersAccountNotLinked) {
    auto login = CreateAccount();
    LinkIOSDeviceIdRequest link;
    link.DeviceId = "ios-unlink";
    auto linked = Await(BackendClientAPI::LinkIOSDeviceId(link));
    ASSERT_TRUE(linked.Succeeded()) << linked.Error->GenerateErrorReport();
    ASSERT_TRUE(OwnAccountInfo().IosDeviceInfo);

    auto unlinked = Await(BackendClientAPI::UnlinkIOSDeviceId({}));
    ASSERT_TRUE(unlinked.Succeeded()) << unlinked.Error->GenerateErrorReport();
    EXPECT_FALSE(OwnAccountInfo().IosDeviceInfo);

    auto again = Await(BackendClientAPI::UnlinkIOSDeviceId({}));
    ASSERT_FALSE(again.Succeeded());
    EXPECT_EQ(again.Error->Error, BackendErrorCode::AccountNotLinked);
    auto android = Await(BackendClientAPI::UnlinkAndroidDeviceId({}));
    ASSERT_FALSE(android.Succeeded());
    EXPECT_EQ(android.Error->Error, BackendErrorCode::AccountNotLinked);
    EXPECT_TRUE(Await(BackendClientAPI::UnlinkCustomId({})).Succeeded());
    EXPECT_EQ(OwnAccountInfo().PlayFabId, login.PlayFabId) << "the session outlives its identities";
}

TEST_F(LoginTest, AnotherPlayersAccountInfoHidesTheirIdentities) {
    auto other = CreateAccount();
    RunServer([&](Orvik::Services::Backend::ServerApi& server) { server.SetDisplayName(other.PlayFabId, "Aoi"); });
    CreateAccount();

    GetAccountInfoRequest byId;
    byId.PlayFabId = other.PlayFabId;
    GetAccountInfoRequest byName;
    byName.TitleDisplayName = "Aoi";
    for (const auto& request : {byId, byName}) {
        auto answer = Await(BackendClientAPI::GetAccountInfo(request));
        ASSERT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
        const auto& info = answer.Result.AccountInfo;
        EXPECT_EQ(info.PlayFabId, other.PlayFabId);
        ASSERT_TRUE(info.TitleInfo);
        EXPECT_EQ(info.TitleInfo->DisplayName, "Aoi");
        EXPECT_EQ(info.TitleInfo->TitlePlayerAccount->Id, other.EntityToken.Entity.Id);
        EXPECT_FALSE(info.CustomIdInfo) << "a login secret";
    }

    byName.TitleDisplayName = "Nobody";
    auto missing = Await(BackendClientAPI::GetAccountInfo(byName));
    ASSERT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.Error->Error, BackendErrorCode::PlayerNotFound);
}

TEST_F(LoginTest, PlayerProfileShowsTheDisplayNameOnlyWhenAsked) {
    auto login = CreateAccount();
    RunServer([&](Orvik::Services::Backend::ServerApi& server) { server.SetDisplayName(login.PlayFabId, "Ren"); });
    GetPlayerProfileRequest request;
    auto plain = Await(BackendClientAPI::GetPlayerProfile(request));
    ASSERT_TRUE(plain.Succeeded()) << plain.Error->GenerateErrorReport();
    EXPECT_EQ(plain.Result.PlayerProfile.PlayerId, login.PlayFabId);
    EXPECT_EQ(plain.Result.PlayerProfile.DisplayName, "");

    request.PlayFabId = login.PlayFabId;
    request.ProfileConstraints = PlayerProfileViewConstraints{true};
    auto named = Await(BackendClientAPI::GetPlayerProfile(request));
    ASSERT_TRUE(named.Succeeded());
    EXPECT_EQ(named.Result.PlayerProfile.DisplayName, "Ren");
}

}  // namespace
}  // namespace Platform::Backend::Testing
