/*
 * Signs users in at an IdentityProvider and checks what Verify makes of the tokens it issues. Most
 * tests pass requests straight to Handle, without a server; one goes through HTTP. The fixture
 * gives the provider a small set of identities and a clock driven by the member now, so expiry is
 * tested by moving time instead of waiting. The last tests cover loading identities from a file,
 * both the shipped one and malformed ones.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "services/identity/IdentityProvider.h"
#include "tests/services/testclient/TestHttpClient.h"

namespace Orvik::Services::Identity {
namespace {

using nlohmann::json;

// ORVIK_ASSETS wins when it is set and not empty; otherwise the folder is found under the source
// directory fixed at build time.
std::string AssetsFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets";
}

class IdentityProviderTest : public ::testing::Test {
protected:
    IdentityProviderTest() {
        // Order matters within a platform: a sign-in that names no identity gets the first entry,
        // so Apple falls back to apple-1.
        options.identities = {{SignInPlatform::Apple, {{"apple-1", "Aoi", "aoi@orvik.example"}, {"apple-2", "Ren", ""}}},
                              {SignInPlatform::Google, {{"google-1", "Aoi", "aoi@orvik.example"}}},
                              {SignInPlatform::Facebook, {{"facebook-1", "Aoi", ""}}}};
        // Reads now at each call, so Advance also moves time for a provider that is already built.
        // It must be set before the provider is constructed from these options.
        options.clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(now.load())); };
        provider = std::make_unique<IdentityProvider>(options);
    }

    // Calls Handle directly, so the provider need not be started. A wrong status is recorded
    // without ending the test, and the body is parsed either way, so it must be JSON.
    json SignIn(const json& body, int expectedStatus = 200) {
        Http::HttpRequest request;
        request.method = "POST";
        request.target = "/api/SignIn";
        request.body = body.dump();
        auto response = provider->Handle(request);
        EXPECT_EQ(response.status, expectedStatus) << response.body;
        return json::parse(response.body);
    }
    // Leaving out the identity sends an empty string, which selects the platform's first one.
    std::string TokenOf(const std::string& platform, const std::string& identity = {}) {
        return SignIn({{"Platform", platform}, {"Identity", identity}, {"ClientId", "client-7"}})["Data"]["Token"];
    }
    // now counts milliseconds and coarser steps convert on the way in: five minutes add 300000.
    void Advance(std::chrono::milliseconds step) { now += step.count(); }

    // Declared before provider and so destroyed after it, which keeps the clock's reference valid
    // for the provider's whole life. Atomic, so that a server thread may read it too.
    std::atomic<std::int64_t> now{1767225600000};  // 2026-01-01T00:00:00Z
    IdentityProviderOptions options;
    std::unique_ptr<IdentityProvider> provider;
};

TEST_F(IdentityProviderTest, ASignedInUserIsVerifiedAsThatIdentityOfThatPlatform) {
    struct Case {
        const char* platform;
        SignInPlatform kind;
        const char* identity;
        const char* subject;
    };
    const Case cases[] = {
        {"Apple", SignInPlatform::Apple, "", "apple-1"},  // no identity named: the platform's first
        {"Apple", SignInPlatform::Apple, "apple-2", "apple-2"},
        {"Google", SignInPlatform::Google, "google-1", "google-1"},
        {"Facebook", SignInPlatform::Facebook, "", "facebook-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.identity);
        auto answer = SignIn({{"Platform", c.platform}, {"Identity", c.identity}, {"ClientId", "client-7"}})["Data"];
        EXPECT_EQ(answer["Subject"], c.subject);
        EXPECT_EQ(answer["Platform"], c.platform);
        // ExpiresAt is in seconds while now is in milliseconds, hence the division.
        EXPECT_GT(answer["ExpiresAt"].get<std::int64_t>(), now / 1000);

        auto verified = provider->Verify(c.kind, answer["Token"].get<std::string>());
        // Must be fatal, because the lines below dereference identity.
        ASSERT_TRUE(verified.Verified()) << verified.message;
        EXPECT_EQ(verified.identity->subject, c.subject);
        EXPECT_EQ(verified.identity->audience, "client-7");
        EXPECT_EQ(verified.identity->platform, c.kind);
    }
}

TEST_F(IdentityProviderTest, TokensThatThisProviderDidNotIssueForThatUseAreRefused) {
    auto apple = TokenOf("Apple");
    auto facebook = TokenOf("Facebook");
    // The same claims under another provider's key.
    auto otherProvider = std::make_unique<IdentityProvider>(options);
    Http::HttpRequest request;
    request.method = "POST";
    request.target = "/api/SignIn";
    request.body = R"({"Platform":"Apple"})";
    // The other provider was built from the same options, so it has the same identities and clock,
    // and a token from it must still not pass here.
    std::string foreign = json::parse(otherProvider->Handle(request).body)["Data"]["Token"];

    // Another subject written into the claims, the signature left as it was.
    auto first = apple.find('.'), last = apple.rfind('.');
    // The claims lie between the first and the last dot. In "h.ccc.s" these are at 1 and 5, so the
    // length is 5 - 1 - 1 = 3.
    std::string claims = apple.substr(first + 1, last - first - 1);
    // Swaps one character for a letter that is sure to differ. Length and dots stay as they were,
    // so the token still has its three parts.
    claims[5] = claims[5] == 'A' ? 'B' : 'A';
    // The tail starting at last brings its own dot along with the old signature.
    std::string tamperedClaims = apple.substr(0, first + 1) + claims + apple.substr(last);
    // Puts AA at the end, or BB if the token already ended in AA, so the text always changes.
    std::string tamperedSignature = apple.substr(0, apple.size() - 2) + (apple.substr(apple.size() - 2) == "AA" ? "BB" : "AA");

    struct Case {
        const char* name;
        SignInPlatform platform;
        std::string token;
        IdentityRefusal refusal;
    };
    // The two WrongKind rows carry genuine tokens of this provider, so only the platform asked for
    // is wrong. The overlong token must be Malformed, not Forged, although its signature part is
    // spoiled as well.
    const Case cases[] = {
        {"another provider's key", SignInPlatform::Apple, foreign, IdentityRefusal::Forged},
        {"claims changed", SignInPlatform::Apple, tamperedClaims, IdentityRefusal::Forged},
        {"signature changed", SignInPlatform::Apple, tamperedSignature, IdentityRefusal::Forged},
        {"a Facebook token as Apple's", SignInPlatform::Apple, facebook, IdentityRefusal::WrongKind},
        {"an Apple token as Google's", SignInPlatform::Google, apple, IdentityRefusal::WrongKind},
        {"not a token", SignInPlatform::Facebook, "EAAB-not-a-token", IdentityRefusal::Malformed},
        {"empty", SignInPlatform::Facebook, "", IdentityRefusal::Malformed},
        {"too long", SignInPlatform::Apple, apple + std::string(5000, 'A'), IdentityRefusal::Malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto verified = provider->Verify(c.platform, c.token);
        EXPECT_FALSE(verified.Verified());
        EXPECT_EQ(verified.refusal, c.refusal);
        // A refusal message must not repeat the token. Searching for an empty string would succeed
        // at position 0, so the empty case looks for a control character instead.
        EXPECT_EQ(verified.message.find(c.token.empty() ? "\x01" : c.token), std::string::npos);
    }
}

TEST_F(IdentityProviderTest, TokensExpireAfterTheirPlatformsLifetime) {
    auto apple = TokenOf("Apple");        // 10 minutes
    auto google = TokenOf("Google");      // 5 minutes
    auto facebook = TokenOf("Facebook");  // an hour
    Advance(std::chrono::minutes(5));
    // Exactly five minutes have passed, so a token is already expired at the end of its lifetime,
    // not just after it.
    EXPECT_EQ(provider->Verify(SignInPlatform::Google, google).refusal, IdentityRefusal::Expired);
    EXPECT_TRUE(provider->Verify(SignInPlatform::Apple, apple).Verified());
    Advance(std::chrono::minutes(5));
    EXPECT_EQ(provider->Verify(SignInPlatform::Apple, apple).refusal, IdentityRefusal::Expired);
    EXPECT_TRUE(provider->Verify(SignInPlatform::Facebook, facebook).Verified());
    // The steps add up: 5 + 5 + 50 minutes bring the Facebook token to exactly one hour.
    Advance(std::chrono::minutes(50));
    EXPECT_EQ(provider->Verify(SignInPlatform::Facebook, facebook).refusal, IdentityRefusal::Expired);
}

TEST_F(IdentityProviderTest, AGoogleCodeWorksOnceWhileOtherTokensStayValid) {
    auto code = TokenOf("Google");
    auto access = TokenOf("Facebook");
    EXPECT_TRUE(provider->Verify(SignInPlatform::Google, code).Verified());
    // The successful check above used the code up, so verifying a Google code changes the
    // provider's state.
    EXPECT_EQ(provider->Verify(SignInPlatform::Google, code).refusal, IdentityRefusal::AlreadyRedeemed);
    // The clock has not moved since the first code, so two codes issued to the same user at the
    // same instant must still count as different.
    EXPECT_TRUE(provider->Verify(SignInPlatform::Google, TokenOf("Google")).Verified());
    EXPECT_TRUE(provider->Verify(SignInPlatform::Facebook, access).Verified());
    EXPECT_TRUE(provider->Verify(SignInPlatform::Facebook, access).Verified());
}

TEST_F(IdentityProviderTest, SignInRefusesWhatItCannotServe) {
    struct Case {
        const char* name;
        const char* method;
        const char* target;
        std::string body;
        int status;
        const char* error;
    };
    // Only an identity or operation that does not exist gives 404; a missing platform is treated
    // like an unknown one. The GET row has an empty body, and its answer must be about the method,
    // not the body.
    const Case cases[] = {
        {"unknown platform", "POST", "/api/SignIn", R"({"Platform":"Myspace"})", 400, "UnknownPlatform"},
        {"no platform", "POST", "/api/SignIn", "{}", 400, "UnknownPlatform"},
        {"unknown identity", "POST", "/api/SignIn", R"({"Platform":"Google","Identity":"nobody"})", 404,
         "UnknownIdentity"},
        {"identity not text", "POST", "/api/SignIn", R"({"Platform":"Google","Identity":7})", 400, "InvalidRequest"},
        {"body not an object", "POST", "/api/SignIn", "[1]", 400, "InvalidRequest"},
        {"body not JSON", "POST", "/api/SignIn", "{", 400, "InvalidRequest"},
        {"nested too deeply", "POST", "/api/SignIn", std::string(20, '[') + std::string(20, ']'), 400, "InvalidRequest"},
        {"not POST", "GET", "/api/SignIn", "", 405, "MethodNotAllowed"},
        {"unknown operation", "POST", "/api/Verify", "{}", 404, "UnknownOperation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Http::HttpRequest request;
        request.method = c.method;
        request.target = c.target;
        request.body = c.body;
        auto response = provider->Handle(request);
        EXPECT_EQ(response.status, c.status);
        // Every refusal has to carry a JSON body with a name in it, since parse throws on anything
        // else.
        EXPECT_EQ(json::parse(response.body)["Error"]["Name"], c.error);
    }
}

TEST_F(IdentityProviderTest, ServesSignInOverHttpOnLoopback) {
    // Port is read only after Start, once the server is listening.
    provider->Start();
    Testing::TestHttpClient client("127.0.0.1", provider->Port());
    auto response = client.Send("POST", "/api/SignIn", R"({"Platform":"Facebook"})", {{"Content-Type", "application/json"}});
    ASSERT_EQ(response.status, 200) << response.body;
    std::string token = json::parse(response.body)["Data"]["Token"];
    EXPECT_TRUE(provider->Verify(SignInPlatform::Facebook, token).Verified());
    EXPECT_EQ(provider->BaseUrl(), "http://127.0.0.1:" + std::to_string(provider->Port()));
}

TEST(IdentityFileTest, TheShippedIdentitiesHoldUsersOnEveryPlatform) {
    auto identities = IdentityProvider::LoadIdentities(AssetsFolder() + "/services/identities.json");
    for (auto platform : {SignInPlatform::Apple, SignInPlatform::Google, SignInPlatform::Facebook}) {
        // Fatal, because front() on an empty list below would be undefined behaviour.
        ASSERT_FALSE(identities[platform].empty()) << SignInPlatformName(platform);
        EXPECT_FALSE(identities[platform].front().subject.empty());
    }
}

TEST(IdentityFileTest, AFileOfAnotherShapeIsRefused) {
    // The process id keeps test runs going on at the same time from overwriting each other's file.
    auto path = std::filesystem::temp_directory_path() / ("orvik-identities-" + std::to_string(::getpid()) + ".json");
    // Each body breaks one rule: a top level that is not an object, an unknown platform, a missing
    // subject, an empty subject, a platform without a list, and broken JSON.
    const char* bodies[] = {
        "[]",
        R"({"Myspace": []})",
        R"({"Apple": [{"DisplayName": "no subject"}]})",
        R"({"Apple": [{"Subject": ""}]})",
        R"({"Apple": {"Subject": "not a list"}})",
        "{",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        // The temporary stream closes at the end of this statement, so the text is on file before
        // loading. Opening it again truncates the previous body.
        std::ofstream(path) << body;
        EXPECT_THROW(IdentityProvider::LoadIdentities(path.string()), std::runtime_error);
    }
    std::filesystem::remove(path);
    // With the file removed, a missing file must raise the same exception type as a malformed one.
    EXPECT_THROW(IdentityProvider::LoadIdentities(path.string()), std::runtime_error);
}

}  // namespace
}  // namespace Orvik::Services::Identity
