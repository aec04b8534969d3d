#pragma once
#include <map>
#include <string>

namespace Platform::Realtime {

enum class AuthenticationType { Custom, None };

// What a peer presents to take part in a session. Custom authentication carries "username" (the
// player's backend id) and "token" (a realtime token the backend issued for this session); the host
// has them checked and knows the peer by the user id that check answers, never by what it claims.
// Holds a secret: never log it.
struct AuthenticationValues {
    AuthenticationType AuthType = AuthenticationType::Custom;
    std::map<std::string, std::string> Parameters;

    void AddAuthParameter(const std::string& key, const std::string& value) { Parameters[key] = value; }
    std::string Parameter(const std::string& key) const {
        auto it = Parameters.find(key);
        return it == Parameters.end() ? std::string() : it->second;
    }
};

}  // namespace Platform::Realtime
