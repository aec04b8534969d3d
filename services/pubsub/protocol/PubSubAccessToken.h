#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Services::PubSub {

// The access token of a pub/sub client address: a JSON web token signed with HMAC-SHA256 under the
// secret the backend and the pub/sub service share. It names the player, the hub and, where the hub
// has groups, the one group the player may join; it expires soon after it was minted.
class PubSubAccessToken {
public:
    using Clock = std::chrono::system_clock;

    struct Claims {
        std::string playerId;
        std::string hub;
        std::string group;  // empty: no group may be joined
        Clock::time_point expiresAt;
        // When it was minted (whole seconds); the epoch for a token that does not say.
        Clock::time_point issuedAt{};
    };

    enum class Check { Valid, Malformed, BadSignature, Expired };

    struct Verdict {
        Check check = Check::Malformed;
        Claims claims;  // only when Valid
    };

    // Tokens longer than this are refused unread.
    static constexpr std::size_t kMaxLength = 4096;

    static std::string Mint(const Claims& claims, std::string_view secret, Clock::time_point issuedAt);
    // A token is valid up to, not including, its expiry second. Times past what the clock holds
    // (year 2262) make a token malformed.
    static Verdict Verify(std::string_view token, std::string_view secret, Clock::time_point now);

    // A fresh random secret for one run of the services (32 bytes, base64url).
    static std::string NewSecret();
};

}  // namespace Orvik::Services::PubSub
