#pragma once
#include "src/remoteapi/APIContext.h"

namespace Orvik::Repository {

// The request context of repository operations that take none: the current session of the login
// service, with the default error and maintenance handling. Without a live login service the
// context holds no session, and a call with it fails before anything is sent.
class RepositoryContext {
public:
    static RemoteAPI::APIContext Create();
};

}  // namespace Orvik::Repository
