/*
 * Builds a session from a login answer, taking the name when present.
 */
#include "src/remoteapi/BackendSession.h"

namespace Orvik::RemoteAPI {

BackendSession::BackendSession(const Platform::Backend::LoginResult& login) : context_(login.AuthenticationContext) {
    // Each level is optional, so test outermost first; otherwise the name stays empty.
    if (login.InfoResultPayload && login.InfoResultPayload->AccountInfo &&
        login.InfoResultPayload->AccountInfo->TitleInfo) {
        userName_ = login.InfoResultPayload->AccountInfo->TitleInfo->DisplayName;
    }
}

}  // namespace Orvik::RemoteAPI
