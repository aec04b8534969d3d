#pragma once
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Realtime tokens: a player asks for one to join a named session; the session's host has it
// verified (and used up) before it lets that player in.
class RealtimeOperations {
public:
    static constexpr std::size_t kMaxSessionNameBytes = 256;  // 64 characters of up to 4 bytes
    static constexpr std::size_t kMaxAppIdLength = 64;
    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
