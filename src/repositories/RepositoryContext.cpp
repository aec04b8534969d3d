/*
 * Builds a fresh context on each call, so a request carries the session current at that moment.
 */
#include "src/repositories/RepositoryContext.h"

#include "src/login/Authentication.h"

namespace Orvik::Repository {

RemoteAPI::APIContext RepositoryContext::Create() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

}  // namespace Orvik::Repository
