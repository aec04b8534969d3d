#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform::Realtime {

// Why a runner stopped or could not start; a start result carries one, and so does every shutdown.
enum class ShutdownReason : std::uint8_t {
    Ok = 0,                    // asked for (Shutdown), or the host ended the session normally
    Error = 1,                 // an unexpected failure
    InvalidArguments = 2,      // the start arguments cannot start a session
    AlreadyRunning = 3,        // the runner was started before
    SessionNameTaken = 4,      // the directory holds a live session of that name
    SessionNotFound = 5,       // no session of that name registered before the join time-out
    AuthenticationFailed = 6,  // the custom authentication was not accepted
    ConnectionRefused = 7,     // the host refused the connect request
    ConnectionTimeout = 8,     // the other side fell silent, or never answered
    SessionFull = 9,           // the host has as many players as it takes
    IncompatibleVersion = 10,  // the peers speak different wire versions
    OperationCanceled = 11,    // shut down before the start finished
    Disconnected = 12,         // the connection ended without a word from the other side
};

// "Ok", "SessionNameTaken", ...
std::string_view ShutdownReasonName(ShutdownReason reason);
// A reason from its wire number; none for a number out of range.
std::optional<ShutdownReason> ShutdownReasonFromNumber(std::uint8_t number);

}  // namespace Platform::Realtime
