#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "src/device/DeviceSystemInfo.h"
#include "src/login/AuthenticationException.h"
#include "src/login/BackendAndroidDeviceIdAuthProvider.h"
#include "src/login/BackendAuthProviderFactory.h"
#include "src/login/BackendCustomIdAuthProvider.h"
#include "src/login/BackendIOSDeviceIdAuthProvider.h"
#include "tests/login/LoginFixture.h"

namespace Orvik::Authentication::Testing {
namespace {

using AuthProviderTest = LoginFixture;

TEST_F(AuthProviderTest, TheFactoryPicksTheProviderByTheCredentialsKind) {
    auto custom = BackendAuthProviderFactory::CreateFromCredential(std::make_shared<BackendCustomIdCredential>("T", "c"));
    auto ios = BackendAuthProviderFactory::CreateFromCredential(std::make_shared<BackendIOSDeviceIdCredential>("T", "d"));
    auto android = BackendAuthProviderFactory::CreateFromCredential(std::make_shared<BackendAndroidDeviceIdCredential>("T", "d"));
    EXPECT_TRUE(dynamic_cast<BackendCustomIdAuthProvider*>(custom.get()));
    EXPECT_TRUE(dynamic_cast<BackendIOSDeviceIdAuthProvider*>(ios.get()));
    EXPECT_TRUE(dynamic_cast<BackendAndroidDeviceIdAuthProvider*>(android.get()));
    EXPECT_TRUE(dynamic_cast<BackendAndroidDeviceIdAuthProvider*>(BackendAuthProviderFactory::Create().get()));

    // A stored record that was never substantiated is no kind, whatever its Type says.
    for (auto credential : {std::make_shared<BackendCredential>("T", "CustomId", "c"), std::shared_ptr<BackendCredential>()}) {
        try {
            BackendAuthProviderFactory::CreateFromCredential(credential);
            ADD_FAILURE() << "a provider for a credential of no kind";
        } catch (const AuthenticationException& e) {
            EXPECT_STREQ(e.what(), "Invalid credential given");
        }
    }
}

TEST_F(AuthProviderTest, ACredentialOfAnotherKindFailsWithoutARequest) {
    std::shared_ptr<BackendCredential> custom = std::make_shared<BackendCustomIdCredential>(kTitleId, "c");
    std::shared_ptr<BackendCredential> android = std::make_shared<BackendAndroidDeviceIdCredential>(kTitleId, "d");
    struct Case {
        const char* name;
        std::shared_ptr<IBackendAuthProvider> provider;
        std::shared_ptr<BackendCredential> credential;
    };
    const Case cases[] = {
        {"custom id to Android", std::make_shared<BackendAndroidDeviceIdAuthProvider>(), custom},
        {"Android to iOS", std::make_shared<BackendIOSDeviceIdAuthProvider>(), android},
        {"Android to custom id", std::make_shared<BackendCustomIdAuthProvider>(), android},
        {"none", std::make_shared<BackendCustomIdAuthProvider>(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageOf(Failure(c.provider->Login(c.credential, true))), "Invalid type of credential given");
        EXPECT_EQ(MessageOf(Failure(c.provider->Link(c.credential))), "Invalid type of credential given");
    }
    EXPECT_TRUE(transport->sent.empty());
}

TEST_F(AuthProviderTest, NewCredentialsOfCustomIdsDifferAndOfDeviceIdsAreTheDevices) {
    BackendCustomIdAuthProvider custom;
    std::set<std::string> keys;
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (int i = 0; i < 20; ++i) {
        auto credential = custom.CreateNewCredential(kTitleId);
        EXPECT_TRUE(std::regex_match(credential->Key, uuid)) << credential->Key;
        EXPECT_TRUE(credential->PlayFabId.empty());
        keys.insert(credential->Key);
    }
    EXPECT_EQ(keys.size(), 20u);

    BackendAndroidDeviceIdAuthProvider android;
    BackendIOSDeviceIdAuthProvider ios;
    auto first = android.CreateNewCredential(kTitleId);
    EXPECT_EQ(android.CreateNewCredential(kTitleId)->Key, first->Key);
    EXPECT_EQ(ios.CreateNewCredential(kTitleId)->Key, first->Key);
    EXPECT_EQ(first->Key, DeviceSystemInfo::DeviceUniqueIdentifier());
    EXPECT_TRUE(std::dynamic_pointer_cast<BackendAndroidDeviceIdCredential>(first));
    FreshDevice();
    EXPECT_NE(android.CreateNewCredential(kTitleId)->Key, first->Key);
}

TEST_F(AuthProviderTest, LoginsSendTheKindsMembersTheFlagAndTheDeviceTags) {
    BackendCustomIdAuthProvider custom;
    BackendAndroidDeviceIdAuthProvider android;
    BackendIOSDeviceIdAuthProvider ios;
    auto created = Await(custom.Login(std::make_shared<BackendCustomIdCredential>(kTitleId, "cid-1"), true));
    EXPECT_TRUE(created.NewlyCreated);
    ASSERT_TRUE(created.InfoResultPayload && created.InfoResultPayload->AccountInfo);
    Await(android.Login(std::make_shared<BackendAndroidDeviceIdCredential>(kTitleId, "android-1"), true));
    Await(ios.Login(std::make_shared<BackendIOSDeviceIdCredential>(kTitleId, "ios-1"), true));
    auto again = Await(custom.Login(std::make_shared<BackendCustomIdCredential>(kTitleId, "cid-1"), false));
    EXPECT_EQ(again.PlayFabId, created.PlayFabId);

    auto customBodies = transport->Bodies("LoginWithCustomId");
    ASSERT_EQ(customBodies.size(), 2u);
    EXPECT_EQ(customBodies[0]["CustomId"], "cid-1");
    EXPECT_EQ(customBodies[1]["CreateAccount"], false);  // sent, not left out
    EXPECT_FALSE(customBodies[0].contains("AndroidDevice"));
    auto androidBody = transport->Bodies("LoginWithAndroidDeviceId").at(0);
    auto iosBody = transport->Bodies("LoginWithIOSDeviceId").at(0);
    EXPECT_EQ(androidBody["AndroidDeviceId"], "android-1");
    EXPECT_EQ(androidBody["TitleId"], kTitleId);
    EXPECT_EQ(androidBody["AndroidDevice"], DeviceSystemInfo().DeviceModel());
    EXPECT_EQ(androidBody["OS"], DeviceSystemInfo().OperatingSystem());
    EXPECT_EQ(iosBody["DeviceId"], "ios-1");
    EXPECT_EQ(iosBody["DeviceModel"], DeviceSystemInfo().DeviceModel());
    for (const auto& body : {customBodies[0], androidBody, iosBody}) {
        EXPECT_EQ(body["InfoRequestParameters"], (nlohmann::ordered_json{{"GetUserAccountInfo", true}}));
        const auto& tags = body["CustomTags"];
        EXPECT_EQ(tags.size(), 4u);
        EXPECT_EQ(tags["OperatingSystem"], DeviceSystemInfo().OperatingSystem());
        EXPECT_EQ(tags["DeviceModel"], DeviceSystemInfo().DeviceModel());
        EXPECT_EQ(tags["GraphicsDeviceName"], DeviceSystemInfo().GraphicsDeviceName());
        EXPECT_EQ(tags["GraphicsDeviceVersion"], DeviceSystemInfo().GraphicsDeviceVersion());
    }
}

TEST_F(AuthProviderTest, ARefusedLoginOrLinkFailsWithTheBackendsReport) {
    BackendAndroidDeviceIdAuthProvider android;
    auto refused = Failure(android.Login(std::make_shared<BackendAndroidDeviceIdCredential>(kTitleId, "nobody"), false));
    try {
        std::rethrow_exception(refused);
    } catch (const AuthenticationException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("LoginWithAndroidDeviceId failed: HTTP 404 AccountNotFound (1030)", 0), 0u)
            << e.what();
    }
    // No login yet: the link has no account to go to.
    auto link = Failure(android.Link(std::make_shared<BackendAndroidDeviceIdCredential>(kTitleId, "d")));
    EXPECT_NE(MessageOf(link).find("LinkAndroidDeviceId failed"), std::string::npos);
}

TEST_F(AuthProviderTest, LinksForceTheKeyOntoTheLatestLoginWithoutTagsOrTitle) {
    BackendCustomIdAuthProvider custom;
    BackendIOSDeviceIdAuthProvider ios;
    auto first = Await(custom.Login(std::make_shared<BackendCustomIdCredential>(kTitleId, "first"), true));
    Await(ios.Login(std::make_shared<BackendIOSDeviceIdCredential>(kTitleId, "phone"), true));  // another account
    Await(custom.Login(std::make_shared<BackendCustomIdCredential>(kTitleId, "first"), false));
    Await(ios.Link(std::make_shared<BackendIOSDeviceIdCredential>(kTitleId, "phone")));

    auto body = transport->Bodies("LinkIOSDeviceId").at(0);
    EXPECT_EQ(body["ForceLink"], true);
    EXPECT_EQ(body["DeviceId"], "phone");
    EXPECT_FALSE(body.contains("CustomTags"));
    EXPECT_FALSE(body.contains("TitleId"));
    EXPECT_EQ(Await(ios.Login(std::make_shared<BackendIOSDeviceIdCredential>(kTitleId, "phone"), false)).PlayFabId,
              first.PlayFabId);
}

}  // namespace
}  // namespace Orvik::Authentication::Testing
