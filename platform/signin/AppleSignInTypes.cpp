/*
 * Maps authorization error codes to their names and raw error numbers to codes, with Unknown as
 * the fallback both ways.
 */
#include "platform/signin/AppleSignInTypes.h"

namespace Platform::SignIn {

const char* AuthorizationErrorCodeName(AuthorizationErrorCode code) {
    switch (code) {
        case AuthorizationErrorCode::Unknown: return "Unknown";
        case AuthorizationErrorCode::Canceled: return "Canceled";
        case AuthorizationErrorCode::InvalidResponse: return "InvalidResponse";
        case AuthorizationErrorCode::NotHandled: return "NotHandled";
        case AuthorizationErrorCode::Failed: return "Failed";
    }
    return "Unknown";
}

AuthorizationErrorCode AppleError::GetAuthorizationErrorCode() const {
    // The range test works because the codes run from 1000 to 1004 without a gap: 1001 gives
    // Canceled, 1005 gives Unknown.
    if (Code >= static_cast<int>(AuthorizationErrorCode::Unknown) && Code <= static_cast<int>(AuthorizationErrorCode::Failed)) {
        return static_cast<AuthorizationErrorCode>(Code);
    }
    return AuthorizationErrorCode::Unknown;
}

}  // namespace Platform::SignIn
