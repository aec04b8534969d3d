#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/http/HttpRequest.h"
#include "services/http/HttpResponse.h"
#include "services/push/IPushRegistry.h"
#include "services/push/PushServiceOptions.h"

namespace Orvik::Services::Push {

// The local stand-in for the platform's push messaging service. It issues device tokens to
// clients of players the backend authenticated, keeps the token each player registered through the
// backend, queues messages sent to a token and hands them to the client that holds it when it
// polls. JSON over HTTP on loopback:
//   POST /push/tokens {} with "X-SessionTicket" -> {"Token"}: a new device token of that player;
//                                                 401 without a ticket the backend accepts, 503
//                                                 when every live token is registered
//   POST /push/messages {"Token", "After"}     -> {"Messages": [{"Seq", "MessageId", "From", "Data",
//                                                 "Notification": {"Title", "Body"}}]}, those after
//                                                 "After" (the earlier ones are dropped as delivered);
//                                                 410 when the token is not live (ask for a new one)
//   POST /push/send {"Token" or "PlayerId", "Data", "Notification"} with "X-PushServerKey"
//                                              -> {"MessageId"}; 401, 404 (no such token or player), 400
// Everything is kept in memory while the service runs, within the bounds of its options; what one
// player asks for makes room only among its own tokens, and no registration is ever dropped to
// make room. Device tokens are bearer secrets: they never go to the log. Start serves; Handle
// answers without the network. Safe to use from any thread.
class PushService : public IPushRegistry {
public:
    // Longest texts a message may carry, and its data entries.
    static constexpr std::size_t MaxTitleLength = 256;
    static constexpr std::size_t MaxBodyLength = 2048;
    static constexpr std::size_t MaxDataEntries = 50;
    static constexpr std::size_t MaxDataKeyLength = 128;
    static constexpr std::size_t MaxDataValueLength = 1024;

    // The player a backend session ticket belongs to, or none.
    using PlayerAuthenticator = std::function<std::optional<std::string>(std::string_view sessionTicket)>;

    explicit PushService(PushServiceOptions options);
    ~PushService() override;
    PushService(const PushService&) = delete;
    PushService& operator=(const PushService&) = delete;

    // Who may ask for tokens over HTTP; without one nobody may. Set it before Start: the backend
    // that answers it is made after this service, which it holds as its registry.
    void SetPlayerAuthenticator(PlayerAuthenticator authenticator);

    // A service starts once; Stop is safe to call twice.
    void Start();
    void Stop();
    std::uint16_t Port() const;
    // "http://<address>:<port>", valid after Start.
    std::string BaseUrl() const;

    Http::HttpResponse Handle(const Http::HttpRequest& request);

    // A new live token of an authenticated player; none for an empty id, or when every live token is
    // registered.
    std::optional<std::string> IssueToken(const std::string& playerId);
    bool Register(const std::string& playerId, const std::string& deviceToken) override;
    std::optional<std::string> RegisteredToken(const std::string& playerId) const override;
    // std::invalid_argument for a message outside the limits above.
    std::optional<std::string> Send(const std::string& deviceToken, const PushMessage& message) override;
    // The messages waiting for a token (0 for a token that is not live).
    std::size_t Queued(const std::string& deviceToken) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Orvik::Services::Push
