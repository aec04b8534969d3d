#pragma once
// One operation on the wire, for the SDK's own sources (which include nlohmann/json.hpp first).
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/BackendResult.h"

namespace Platform::Backend {

enum class CallAuth { None, SessionTicket, EntityToken };

class BackendCall {
public:
    using Headers = std::map<std::string, std::string>;

    // Builds the body, sends it on the current transport and answers the envelope's "Data" or its
    // error. Failures of the SDK itself (no transport, a body that cannot be built, a header that
    // cannot be sent) fault the task at a later frame, like an answer would come.
    static Platform::Async::Task<BackendResult<nlohmann::json>> Send(std::string operation,
                                                                     std::function<nlohmann::json()> body,
                                                                     CallAuth auth, AuthenticationContext context,
                                                                     Headers extraHeaders = {});

    // The envelope of one answer.
    static BackendResult<nlohmann::json> Interpret(const std::string& operation, int status, const std::string& body);
};

}  // namespace Platform::Backend
