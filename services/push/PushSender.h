#pragma once
#include <optional>
#include <string>

#include "services/push/PushMessage.h"

namespace Orvik::Services::Push {

// Sends one message through a running push service over HTTP, as a tool outside the service's
// process does (orvik-services send-push). Blocking, with a time-out of its own.
class PushSender {
public:
    struct Outcome {
        int status = 0;         // the service's answer; 0 when none came
        std::string messageId;  // on success
        std::string error;      // what went wrong, for the tool's user
        bool Sent() const { return status == 200 && !messageId.empty(); }
    };

    // `baseUrl` "http://host:port"; exactly one of token and playerId is set.
    static Outcome Send(const std::string& baseUrl, const std::string& serverKey, const std::optional<std::string>& token,
                        const std::optional<std::string>& playerId, const PushMessage& message);

    // Where a service's data folder keeps its server key (readable by its owner only), the key
    // written there and read from there (empty when the file is missing or unreadable).
    static std::string ServerKeyPath(const std::string& dataDir);
    static bool WriteServerKey(const std::string& dataDir, const std::string& key);
    static std::string ReadServerKey(const std::string& dataDir);
};

}  // namespace Orvik::Services::Push
