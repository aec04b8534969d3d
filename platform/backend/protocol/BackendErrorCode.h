#pragma once
#include <string_view>

namespace Platform::Backend {

// The backend's error codes, as the wire carries them; the service and the SDK share this table.
// The numbers never change.
enum class BackendErrorCode : int {
    UnknownError = 1,
    ConnectionError = 2,  // no answer: the SDK's own code for a transport failure
    InvalidRequest = 1000,
    InvalidParams = 1001,
    UnknownOperation = 1002,
    MethodNotAllowed = 1003,
    RequestTooLarge = 1004,
    RequestHeaderTooLarge = 1005,  // the request's header fields pass the service's limit
    ServiceBusy = 1006,            // the service has no room for the request now; try again
    RequestTimedOut = 1007,        // the request passed its deadline and changed nothing
    NotAuthenticated = 1010,
    SessionTicketInvalid = 1011,
    SessionTicketExpired = 1012,
    EntityTokenMissing = 1013,
    EntityTokenInvalid = 1014,
    EntityTokenExpired = 1015,
    InvalidReceipt = 1021,
    ReceiptAlreadyUsed = 1022,
    ReceiptCancelled = 1023,
    AccountNotFound = 1030,
    LinkedIdAlreadyClaimed = 1031,
    AccountNotLinked = 1032,
    PlayerNotFound = 1033,
    NameNotAvailable = 1034,
    AccountAlreadyLinked = 1035,
    InvalidTitleId = 1040,
    InsufficientFunds = 1050,
    InvalidVirtualCurrency = 1051,
    ItemNotFound = 1052,
    InvalidSignInToken = 1060,
    SignInTokenExpired = 1061,
    SignInUnavailable = 1062,
    CloudFunctionNotFound = 1070,
    RealtimeTokenInvalid = 1080,
    RealtimeSessionNotHosted = 1081,
    RealtimeSessionNameTaken = 1082,
    RealtimeSessionNotFound = 1083,
    GroupNotFound = 1090,
    GroupNameNotAvailable = 1091,
    GroupRoleNotFound = 1092,
    GroupRoleAlreadyExists = 1093,
    GroupNotAuthorized = 1094,
    NotGroupMember = 1095,
    AlreadyGroupMember = 1096,
    GroupInvitationNotFound = 1097,
    GroupApplicationNotFound = 1098,
    GroupLimitReached = 1099,
    DataValueTooLarge = 1100,   // a user data value over its size limit
    DataQuotaExceeded = 1101,   // a player's user data would pass its key or byte quota
    DataAnswerTooLarge = 1102,  // a data read whose answer would pass its size limit
    PushNotificationsUnavailable = 1110,  // no push service is set up beside the backend
    InvalidPushNotificationToken = 1111,  // the push service issued no such live device token
    MatchmakingQueueNotFound = 1120,
    MatchmakingTicketNotFound = 1121,
    MatchmakingMatchNotFound = 1122,
    MatchmakingNotAuthorized = 1123,      // not the caller's entity, or not a player of that ticket or match
    MatchmakingTicketNotJoinable = 1124,  // the ticket waits for no more players
    MatchmakingQueueFull = 1125,
    MatchmakingNotTeamLeader = 1126,      // a ticket with members from a player who leads no team of them
    RealtimeMatchRoleRefused = 1127,      // a match room's token in a role the match does not give the caller
    CatalogNotFound = 1220,
    StoreNotFound = 1221,
    DropTableNotFound = 1222,
};

// The member's name ("StoreNotFound"); empty for a number this enumeration does not hold, which a
// newer service may send.
std::string_view BackendErrorCodeName(BackendErrorCode code);

}  // namespace Platform::Backend
