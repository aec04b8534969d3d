/*
 * Fills a session's account info from the login answer itself and reads the display name out of
 * it.
 */
#include "src/login/session/BackendSession.h"

namespace Orvik::Authentication {

namespace {

Platform::Backend::UserAccountInfo AnsweredAccountInfo(const Platform::Backend::LoginResult& login) {
    // Both the payload and the account info inside it can be missing, so each is tested before it
    // is read.
    if (login.InfoResultPayload && login.InfoResultPayload->AccountInfo) return *login.InfoResultPayload->AccountInfo;
    return {};
}

}  // namespace

// The answer is copied, not moved, into the first argument: argument order is unspecified, and a
// move could empty it before the account info is read.
BackendSession::BackendSession(Platform::Backend::LoginResult loginResult)
    : BackendSession(loginResult, AnsweredAccountInfo(loginResult)) {}

std::string BackendSession::UserName() const {
    return accountInfo_.TitleInfo ? accountInfo_.TitleInfo->DisplayName : std::string();
}

}  // namespace Orvik::Authentication
