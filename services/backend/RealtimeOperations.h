#pragma once
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Realtime tokens: a player asks for one to host or to join a named session; the session directory
// takes only a host token to register the name and only a client token to find its host, and the
// session's host has a client token verified (and used up) before it lets that player in.
class RealtimeOperations {
public:
    static constexpr std::size_t kMaxSessionNameBytes = 256;  // 64 characters of up to 4 bytes
    static constexpr std::size_t kMaxAppIdLength = 64;
    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
