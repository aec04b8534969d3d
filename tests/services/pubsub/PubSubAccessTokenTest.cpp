/*
 * Mints and verifies PubSubAccessToken values against a fixed time, then checks how
 * PubSubClientAddress puts such a token into a hub address and reads it back. Since the caller
 * passes in both the time and the secret, each verdict depends only on the token and those two
 * arguments. Tokens with times that Mint could not express are signed directly through
 * SignedToken.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "services/identity/SignedToken.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "services/pubsub/protocol/PubSubClientAddress.h"

namespace Orvik::Services::PubSub {
namespace {

using Clock = PubSubAccessToken::Clock;
using Check = PubSubAccessToken::Check;

// Handed to Mint and Verify in place of the real time, so results do not depend on when the tests
// run.
const Clock::time_point kNow = Clock::time_point(std::chrono::seconds(1767225600));

// The expiry is kNow plus lifetime, so by default a token runs out 60 seconds after kNow.
std::string Mint(const std::string& group = "3", std::chrono::seconds lifetime = std::chrono::seconds(60)) {
    return PubSubAccessToken::Mint({"P1", "Lobby", group, kNow + lifetime}, "secret", kNow);
}

TEST(PubSubAccessTokenTest, ReadsBackWhatWasSigned) {
    auto verdict = PubSubAccessToken::Verify(Mint(), "secret", kNow);
    ASSERT_EQ(verdict.check, Check::Valid);
    EXPECT_EQ(verdict.claims.playerId, "P1");
    EXPECT_EQ(verdict.claims.hub, "Lobby");
    EXPECT_EQ(verdict.claims.group, "3");
    EXPECT_EQ(verdict.claims.expiresAt, kNow + std::chrono::seconds(60));
    // An empty group is a legal value and comes back empty.
    EXPECT_EQ(PubSubAccessToken::Verify(Mint(""), "secret", kNow).claims.group, "");
}

TEST(PubSubAccessTokenTest, ExpiresAtItsExpirySecond) {
    auto token = Mint();
    EXPECT_EQ(PubSubAccessToken::Verify(token, "secret", kNow + std::chrono::seconds(59)).check, Check::Valid);
    // The expiry second itself is already too late: 59 seconds in is valid, 60 is not.
    EXPECT_EQ(PubSubAccessToken::Verify(token, "secret", kNow + std::chrono::seconds(60)).check, Check::Expired);
}

TEST(PubSubAccessTokenTest, RefusesWhatItDidNotSign) {
    auto token = Mint();
    auto payloadStart = token.find('.') + 1;
    std::string tampered = token;
    // Changes one character inside the payload to a letter that is sure to differ, leaving the
    // signature alone.
    tampered[payloadStart + 2] = tampered[payloadStart + 2] == 'A' ? 'B' : 'A';
    // A token naming another group, re-using the signature of this one.
    auto other = Mint("4");
    // Everything before the last dot comes from the group 4 token; the dot and signature come from
    // the group 3 one.
    std::string spliced = other.substr(0, other.rfind('.')) + token.substr(token.rfind('.'));
    struct Case {
        std::string token;
        Check expected;
    };
    // The untouched token comes first, to show that the refusals below stem from the changes. The
    // last row is one character over the permitted length.
    const Case cases[] = {
        {token, Check::Valid},
        {tampered, Check::BadSignature},
        {spliced, Check::BadSignature},
        {"", Check::Malformed},
        {"abc", Check::Malformed},
        {"a.b", Check::Malformed},
        {"a.b.c", Check::Malformed},  // not our header
        {token + ".extra", Check::Malformed},
        {std::string(PubSubAccessToken::kMaxLength + 1, 'a'), Check::Malformed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PubSubAccessToken::Verify(c.token, "secret", kNow).check, c.expected) << c.token;
    }
    EXPECT_EQ(PubSubAccessToken::Verify(token, "other secret", kNow).check, Check::BadSignature);
}

// Times a nanosecond clock cannot hold (past 2262-04-11T23:47:16Z) must be refused, not converted.
TEST(PubSubAccessTokenTest, TimesPastWhatTheClockHoldsAreMalformed) {
    // A signed 64-bit count of nanoseconds ends at 9223372036854775807, which is 9223372036 whole
    // seconds and a fraction, so one second more would overflow.
    constexpr std::int64_t kLast = 9223372036;  // the clock's last whole second
    // Mint takes clock time points, which cannot hold the values tested here, so the claims are
    // written as plain integers. They name no group, and the token can still be valid.
    auto signedWith = [](std::int64_t iat, std::int64_t exp) {
        nlohmann::json claims = {{"sub", "P1"}, {"hub", "Lobby"}, {"iat", iat}, {"exp", exp}};
        return Identity::SignedToken::Sign(claims.dump(), "secret");
    };
    struct Case {
        const char* name;
        std::int64_t iat;
        std::int64_t exp;
        Check expected;
    };
    // Every signature here is genuine, so a Malformed verdict has to come from the times. In the
    // last two rows the expiry is fine and only the issue time is out of range.
    const Case cases[] = {
        {"the last second", 1767225600, kLast, Check::Valid},
        {"one past it", 1767225600, kLast + 1, Check::Malformed},
        {"year 36812", 1767225600, (std::int64_t{1} << 40) - 1, Check::Malformed},
        {"the largest integer", 1767225600, INT64_MAX, Check::Malformed},
        {"issued past it", kLast + 1, kLast, Check::Malformed},
        {"issued before the epoch", -1, kLast, Check::Malformed},
    };
    for (const auto& c : cases) {
        auto verdict = PubSubAccessToken::Verify(signedWith(c.iat, c.exp), "secret", kNow);
        EXPECT_EQ(verdict.check, c.expected) << c.name;
        if (c.expected == Check::Valid) {
            // Compared only for the valid row: turning the other expiries past kLast into
            // nanoseconds would overflow in the test itself.
            EXPECT_EQ(verdict.claims.expiresAt.time_since_epoch(), std::chrono::seconds(c.exp)) << c.name;
            EXPECT_EQ(verdict.claims.issuedAt, kNow) << c.name;
        }
    }
}

TEST(PubSubAccessTokenTest, SecretsAreFreshAndTokensNeedOne) {
    EXPECT_NE(PubSubAccessToken::NewSecret(), PubSubAccessToken::NewSecret());
    EXPECT_EQ(PubSubAccessToken::NewSecret().size(), 43u);
    EXPECT_THROW(PubSubAccessToken::Mint({"P1", "Lobby", "", kNow}, "", kNow), std::invalid_argument);
    // Without a secret a well-formed token is Malformed, not BadSignature; Mint refuses the same
    // situation by throwing.
    EXPECT_EQ(PubSubAccessToken::Verify(Mint(), "", kNow).check, Check::Malformed);
}

TEST(PubSubClientAddressTest, BuildsAndReadsTheHubAddress) {
    // The base address ends in a slash, which must not be doubled in the result.
    EXPECT_EQ(PubSubClientAddress::Build("ws://127.0.0.1:9/", "Team", "a.b.c"),
              "ws://127.0.0.1:9/client/hubs/Team?access_token=a.b.c");
    // The token is found behind another parameter, and its %2E is decoded to a dot.
    auto target = PubSubClientAddress::ParseTarget("/client/hubs/Lobby?x=1&access_token=a%2Eb.c");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->hub, "Lobby");
    EXPECT_EQ(target->token, "a.b.c");
    // A missing token still parses and gives an empty one, leaving the refusal to token
    // verification.
    EXPECT_EQ(PubSubClientAddress::ParseTarget("/client/hubs/Lobby")->token, "");
    // In turn: no hub path, an empty hub, an extra segment, another prefix, and a percent escape
    // that is not hexadecimal.
    for (const char* bad : {"/", "/client/hubs/", "/client/hubs/a/b", "/other/hubs/Lobby", "/client/hubs/L?access_token=%zz"}) {
        EXPECT_FALSE(PubSubClientAddress::ParseTarget(bad)) << bad;
    }
}

}  // namespace
}  // namespace Orvik::Services::PubSub
