#include "services/backend/BackendError.h"

namespace Orvik::Services::Backend {

std::string_view BackendErrorCodeName(BackendErrorCode code) {
    switch (code) {
        case BackendErrorCode::UnknownError: return "UnknownError";
        case BackendErrorCode::ConnectionError: return "ConnectionError";
        case BackendErrorCode::InvalidRequest: return "InvalidRequest";
        case BackendErrorCode::InvalidParams: return "InvalidParams";
        case BackendErrorCode::UnknownOperation: return "UnknownOperation";
        case BackendErrorCode::MethodNotAllowed: return "MethodNotAllowed";
        case BackendErrorCode::RequestTooLarge: return "RequestTooLarge";
        case BackendErrorCode::NotAuthenticated: return "NotAuthenticated";
        case BackendErrorCode::SessionTicketInvalid: return "SessionTicketInvalid";
        case BackendErrorCode::SessionTicketExpired: return "SessionTicketExpired";
        case BackendErrorCode::EntityTokenMissing: return "EntityTokenMissing";
        case BackendErrorCode::EntityTokenInvalid: return "EntityTokenInvalid";
        case BackendErrorCode::EntityTokenExpired: return "EntityTokenExpired";
        case BackendErrorCode::InvalidReceipt: return "InvalidReceipt";
        case BackendErrorCode::ReceiptAlreadyUsed: return "ReceiptAlreadyUsed";
        case BackendErrorCode::ReceiptCancelled: return "ReceiptCancelled";
        case BackendErrorCode::AccountNotFound: return "AccountNotFound";
        case BackendErrorCode::LinkedIdAlreadyClaimed: return "LinkedIdAlreadyClaimed";
        case BackendErrorCode::AccountNotLinked: return "AccountNotLinked";
        case BackendErrorCode::PlayerNotFound: return "PlayerNotFound";
        case BackendErrorCode::NameNotAvailable: return "NameNotAvailable";
        case BackendErrorCode::AccountAlreadyLinked: return "AccountAlreadyLinked";
        case BackendErrorCode::InvalidTitleId: return "InvalidTitleId";
        case BackendErrorCode::InsufficientFunds: return "InsufficientFunds";
        case BackendErrorCode::InvalidVirtualCurrency: return "InvalidVirtualCurrency";
        case BackendErrorCode::ItemNotFound: return "ItemNotFound";
        case BackendErrorCode::CloudFunctionNotFound: return "CloudFunctionNotFound";
        case BackendErrorCode::CatalogNotFound: return "CatalogNotFound";
        case BackendErrorCode::StoreNotFound: return "StoreNotFound";
        case BackendErrorCode::DropTableNotFound: return "DropTableNotFound";
    }
    return "UnknownError";
}

int BackendErrorHttpStatus(BackendErrorCode code) {
    switch (code) {
        case BackendErrorCode::UnknownError:
        case BackendErrorCode::ConnectionError: return 500;
        case BackendErrorCode::UnknownOperation: return 404;
        case BackendErrorCode::MethodNotAllowed: return 405;
        case BackendErrorCode::RequestTooLarge: return 413;
        case BackendErrorCode::NotAuthenticated:
        case BackendErrorCode::SessionTicketInvalid:
        case BackendErrorCode::SessionTicketExpired:
        case BackendErrorCode::EntityTokenMissing:
        case BackendErrorCode::EntityTokenInvalid:
        case BackendErrorCode::EntityTokenExpired: return 401;
        case BackendErrorCode::AccountNotFound:
        case BackendErrorCode::PlayerNotFound:
        case BackendErrorCode::ItemNotFound:
        case BackendErrorCode::CloudFunctionNotFound:
        case BackendErrorCode::CatalogNotFound:
        case BackendErrorCode::StoreNotFound:
        case BackendErrorCode::DropTableNotFound: return 404;
        case BackendErrorCode::LinkedIdAlreadyClaimed:
        case BackendErrorCode::AccountNotLinked:
        case BackendErrorCode::NameNotAvailable:
        case BackendErrorCode::AccountAlreadyLinked:
        case BackendErrorCode::InsufficientFunds:
        case BackendErrorCode::ReceiptAlreadyUsed: return 409;
        case BackendErrorCode::InvalidRequest:
        case BackendErrorCode::InvalidParams:
        case BackendErrorCode::InvalidTitleId:
        case BackendErrorCode::InvalidVirtualCurrency:
        case BackendErrorCode::InvalidReceipt:
        case BackendErrorCode::ReceiptCancelled: return 400;
    }
    return 500;
}

}  // namespace Orvik::Services::Backend
