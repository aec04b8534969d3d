#pragma once
#include <functional>
#include <memory>

#include "src/remoteapi/APIContext.h"

namespace Orvik::Repository {

// The request context of repository operations that take none: the current session of the login
// service, with the default error and maintenance handling.
class RepositoryContext {
public:
    using SessionSource = std::function<std::shared_ptr<const RemoteAPI::BackendSession>()>;

    static RemoteAPI::APIContext Create();
    // The login service names where its current session is read; empty: none is.
    static void SetSessionSource(SessionSource source);
};

}  // namespace Orvik::Repository
