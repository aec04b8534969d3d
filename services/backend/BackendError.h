#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::Services::Backend {

// The error codes of the wire protocol. The numbers are part of the protocol: never renumber.
enum class BackendErrorCode {
    UnknownError = 1,
    ConnectionError = 2,  // reported by the client SDK for transport failures; the service never sends it
    InvalidRequest = 1000,
    InvalidParams = 1001,
    UnknownOperation = 1002,
    MethodNotAllowed = 1003,
    RequestTooLarge = 1004,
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
    CloudFunctionNotFound = 1070,
    CatalogNotFound = 1220,
    StoreNotFound = 1221,
    DropTableNotFound = 1222,
};

// The name as the wire and the SDK's enumeration spell it, e.g. "StoreNotFound".
std::string_view BackendErrorCodeName(BackendErrorCode code);
// The HTTP status that answers carrying this code use.
int BackendErrorHttpStatus(BackendErrorCode code);

// A refusal of the service: becomes the error answer of the request, after everything the request
// wrote has been rolled back.
class BackendError : public std::runtime_error {
public:
    using Details = std::map<std::string, std::vector<std::string>>;

    BackendError(BackendErrorCode code, const std::string& message, Details details = {})
        : std::runtime_error(message), code_(code), details_(std::move(details)) {}

    BackendErrorCode Code() const { return code_; }
    const Details& ErrorDetails() const { return details_; }

    // A parameter that is missing or has the wrong form.
    static BackendError InvalidParam(const std::string& field, const std::string& problem) {
        return BackendError(BackendErrorCode::InvalidParams, "Invalid input parameters", {{field, {field + " " + problem}}});
    }

private:
    BackendErrorCode code_;
    Details details_;
};

}  // namespace Orvik::Services::Backend
