/*
 * Turns a protocol error code into the HTTP status its answer is sent with, through one switch and
 * a fallback of 500. BackendService calls it while it builds an error answer and puts the result
 * both on the response and in the JSON body, so moving a code to another group changes what
 * clients see in two places. It keeps no state, so several threads may call it at once.
 */
#include "services/backend/BackendError.h"

namespace Orvik::Services::Backend {

int BackendErrorHttpStatus(BackendErrorCode code) {
    // The switch has no default, so a compiler that warns about unhandled enumerators can point at
    // a code that was added to the enum but not placed here.
    switch (code) {
        case BackendErrorCode::UnknownError:
        case BackendErrorCode::ConnectionError: return 500;
        case BackendErrorCode::UnknownOperation: return 404;
        case BackendErrorCode::MethodNotAllowed: return 405;
        case BackendErrorCode::RequestTooLarge: return 413;
        case BackendErrorCode::RequestHeaderTooLarge: return 431;
        // Absent, wrong and lapsed credentials share 401; a client that must tell them apart reads
        // the code in the body, not the status.
        case BackendErrorCode::NotAuthenticated:
        case BackendErrorCode::SessionTicketInvalid:
        case BackendErrorCode::SessionTicketExpired:
        case BackendErrorCode::EntityTokenMissing:
        case BackendErrorCode::EntityTokenInvalid:
        case BackendErrorCode::EntityTokenExpired:
        case BackendErrorCode::InvalidSignInToken:
        case BackendErrorCode::SignInTokenExpired:
        case BackendErrorCode::RealtimeTokenInvalid: return 401;
        case BackendErrorCode::ServiceBusy:
        case BackendErrorCode::RequestTimedOut:
        case BackendErrorCode::SignInUnavailable:
        case BackendErrorCode::PushNotificationsUnavailable: return 503;
        case BackendErrorCode::AccountNotFound:
        case BackendErrorCode::PlayerNotFound:
        case BackendErrorCode::ItemNotFound:
        case BackendErrorCode::CloudFunctionNotFound:
        case BackendErrorCode::CatalogNotFound:
        case BackendErrorCode::StoreNotFound:
        case BackendErrorCode::DropTableNotFound:
        case BackendErrorCode::GroupNotFound:
        case BackendErrorCode::GroupRoleNotFound:
        case BackendErrorCode::NotGroupMember:
        case BackendErrorCode::GroupInvitationNotFound:
        case BackendErrorCode::GroupApplicationNotFound:
        case BackendErrorCode::RealtimeSessionNotFound:
        case BackendErrorCode::MatchmakingQueueNotFound:
        case BackendErrorCode::MatchmakingTicketNotFound:
        case BackendErrorCode::MatchmakingMatchNotFound: return 404;
        case BackendErrorCode::GroupNotAuthorized:
        case BackendErrorCode::RealtimeSessionNotHosted:
        case BackendErrorCode::MatchmakingNotAuthorized:
        case BackendErrorCode::MatchmakingNotTeamLeader:
        case BackendErrorCode::RealtimeMatchRoleRefused: return 403;
        // These requests are well formed but clash with stored state: a taken name answers 409,
        // while a malformed parameter falls in the 400 group below.
        case BackendErrorCode::LinkedIdAlreadyClaimed:
        case BackendErrorCode::AccountNotLinked:
        case BackendErrorCode::NameNotAvailable:
        case BackendErrorCode::AccountAlreadyLinked:
        case BackendErrorCode::InsufficientFunds:
        case BackendErrorCode::ReceiptAlreadyUsed:
        case BackendErrorCode::GroupNameNotAvailable:
        case BackendErrorCode::GroupRoleAlreadyExists:
        case BackendErrorCode::AlreadyGroupMember:
        case BackendErrorCode::GroupLimitReached:
        case BackendErrorCode::RealtimeSessionNameTaken:
        case BackendErrorCode::DataQuotaExceeded:
        case BackendErrorCode::MatchmakingTicketNotJoinable:
        case BackendErrorCode::MatchmakingQueueFull: return 409;
        case BackendErrorCode::InvalidRequest:
        case BackendErrorCode::InvalidParams:
        case BackendErrorCode::InvalidTitleId:
        case BackendErrorCode::InvalidVirtualCurrency:
        case BackendErrorCode::InvalidReceipt:
        case BackendErrorCode::ReceiptCancelled:
        case BackendErrorCode::InvalidPushNotificationToken:
        case BackendErrorCode::DataValueTooLarge:
        case BackendErrorCode::DataAnswerTooLarge: return 400;
    }
    // Reached only by a value without a case above, for instance a number cast to the enum.
    // Without it the function would end with no return value, which is undefined behaviour.
    return 500;
}

}  // namespace Orvik::Services::Backend
