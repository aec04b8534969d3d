/*
 * Converts shutdown reasons to text and from wire numbers; both functions must follow when the
 * enum gains a value.
 */
#include "platform/realtime/ShutdownReason.h"

namespace Platform::Realtime {

std::string_view ShutdownReasonName(ShutdownReason reason) {
    switch (reason) {
        using enum ShutdownReason;
        case Ok: return "Ok";
        case Error: return "Error";
        case InvalidArguments: return "InvalidArguments";
        case AlreadyRunning: return "AlreadyRunning";
        case SessionNameTaken: return "SessionNameTaken";
        case SessionNotFound: return "SessionNotFound";
        case AuthenticationFailed: return "AuthenticationFailed";
        case ConnectionRefused: return "ConnectionRefused";
        case ConnectionTimeout: return "ConnectionTimeout";
        case SessionFull: return "SessionFull";
        case IncompatibleVersion: return "IncompatibleVersion";
        case OperationCanceled: return "OperationCanceled";
        case Disconnected: return "Disconnected";
    }
    // Reached by a value that matches no enumerator, which a cast can produce.
    return "Unknown";
}

std::optional<ShutdownReason> ShutdownReasonFromNumber(std::uint8_t number) {
    // Relies on Disconnected being the highest value, with no gaps below it: 12 is accepted, 13
    // gives none.
    if (number > static_cast<std::uint8_t>(ShutdownReason::Disconnected)) return std::nullopt;
    return static_cast<ShutdownReason>(number);
}

}  // namespace Platform::Realtime
