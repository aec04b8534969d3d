/*
 * Maps backend error codes to their names through a single switch, with an empty view for a value
 * that no case covers.
 */
#include "platform/backend/protocol/BackendErrorCode.h"

namespace Platform::Backend {

// The returned view points at a string literal, so it stays valid for the whole run and may be
// stored without a copy. RequestTimedOut, for example, gives a view of 15 characters.
std::string_view BackendErrorCodeName(BackendErrorCode code) {
    // There is no default label, which lets compilers that check enum switches warn when an
    // enumerator has no case. Adding a default would silence that warning.
    switch (code) {
        using enum BackendErrorCode;
        // Each text repeats its enumerator letter for letter. Keep the two in step: renaming an
        // enumerator alone leaves the old text in use.
        case UnknownError: return "UnknownError";
        case ConnectionError: return "ConnectionError";
        case InvalidRequest: return "InvalidRequest";
        case InvalidParams: return "InvalidParams";
        case UnknownOperation: return "UnknownOperation";
        case MethodNotAllowed: return "MethodNotAllowed";
        case RequestTooLarge: return "RequestTooLarge";
        case RequestHeaderTooLarge: return "RequestHeaderTooLarge";
        case ServiceBusy: return "ServiceBusy";
        case RequestTimedOut: return "RequestTimedOut";
        case NotAuthenticated: return "NotAuthenticated";
        // Invalid and expired are separate codes here, as they are for entity tokens and sign-in
        // tokens below, so a caller can tell a lapsed credential from a refused one.
        case SessionTicketInvalid: return "SessionTicketInvalid";
        case SessionTicketExpired: return "SessionTicketExpired";
        case EntityTokenMissing: return "EntityTokenMissing";
        case EntityTokenInvalid: return "EntityTokenInvalid";
        case EntityTokenExpired: return "EntityTokenExpired";
        case InvalidReceipt: return "InvalidReceipt";
        case ReceiptAlreadyUsed: return "ReceiptAlreadyUsed";
        // Spelled with a double l, unlike the "Canceled" status of a matchmaking ticket; an exact
        // text comparison must use the right one.
        case ReceiptCancelled: return "ReceiptCancelled";
        case AccountNotFound: return "AccountNotFound";
        case LinkedIdAlreadyClaimed: return "LinkedIdAlreadyClaimed";
        case AccountNotLinked: return "AccountNotLinked";
        case PlayerNotFound: return "PlayerNotFound";
        case NameNotAvailable: return "NameNotAvailable";
        case AccountAlreadyLinked: return "AccountAlreadyLinked";
        case InvalidTitleId: return "InvalidTitleId";
        case InsufficientFunds: return "InsufficientFunds";
        case InvalidVirtualCurrency: return "InvalidVirtualCurrency";
        case ItemNotFound: return "ItemNotFound";
        case InvalidSignInToken: return "InvalidSignInToken";
        case SignInTokenExpired: return "SignInTokenExpired";
        case SignInUnavailable: return "SignInUnavailable";
        case CloudFunctionNotFound: return "CloudFunctionNotFound";
        case RealtimeTokenInvalid: return "RealtimeTokenInvalid";
        case RealtimeSessionNotHosted: return "RealtimeSessionNotHosted";
        case RealtimeSessionNameTaken: return "RealtimeSessionNameTaken";
        case RealtimeSessionNotFound: return "RealtimeSessionNotFound";
        case GroupNotFound: return "GroupNotFound";
        case GroupNameNotAvailable: return "GroupNameNotAvailable";
        case GroupRoleNotFound: return "GroupRoleNotFound";
        case GroupRoleAlreadyExists: return "GroupRoleAlreadyExists";
        case GroupNotAuthorized: return "GroupNotAuthorized";
        case NotGroupMember: return "NotGroupMember";
        case AlreadyGroupMember: return "AlreadyGroupMember";
        case GroupInvitationNotFound: return "GroupInvitationNotFound";
        case GroupApplicationNotFound: return "GroupApplicationNotFound";
        case GroupLimitReached: return "GroupLimitReached";
        case DataValueTooLarge: return "DataValueTooLarge";
        case DataQuotaExceeded: return "DataQuotaExceeded";
        case DataAnswerTooLarge: return "DataAnswerTooLarge";
        case PushNotificationsUnavailable: return "PushNotificationsUnavailable";
        case InvalidPushNotificationToken: return "InvalidPushNotificationToken";
        case MatchmakingQueueNotFound: return "MatchmakingQueueNotFound";
        case MatchmakingTicketNotFound: return "MatchmakingTicketNotFound";
        case MatchmakingMatchNotFound: return "MatchmakingMatchNotFound";
        case MatchmakingNotAuthorized: return "MatchmakingNotAuthorized";
        case MatchmakingTicketNotJoinable: return "MatchmakingTicketNotJoinable";
        case MatchmakingQueueFull: return "MatchmakingQueueFull";
        case MatchmakingNotTeamLeader: return "MatchmakingNotTeamLeader";
        // The order of the cases has no effect on the result, so a realtime code can stand among
        // the matchmaking ones.
        case RealtimeMatchRoleRefused: return "RealtimeMatchRoleRefused";
        case CatalogNotFound: return "CatalogNotFound";
        case StoreNotFound: return "StoreNotFound";
        case DropTableNotFound: return "DropTableNotFound";
    }
    // Reached by a value without a case, such as an integer cast to the enum. The empty view has a
    // null data pointer, so test empty() before passing data() to code that expects a C string.
    return {};
}

}  // namespace Platform::Backend
