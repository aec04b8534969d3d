#pragma once
#include "platform/async/Task.h"
#include "platform/backend/BackendResult.h"
#include "platform/backend/RealtimeAuthenticationModels.h"

namespace Platform::Backend {

// The backend's custom authentication of the realtime service: the token a player presents to a
// session's host, and the host's check of it. Answers come like every backend call's.
class RealtimeAuthenticationAPI {
public:
    template <class T>
    using Call = Platform::Async::Task<BackendResult<T>>;

    static Call<GetRealtimeAuthenticationTokenResult> GetRealtimeAuthenticationToken(
        GetRealtimeAuthenticationTokenRequest request);
    static Call<VerifyRealtimeAuthenticationTokenResult> VerifyRealtimeAuthenticationToken(
        VerifyRealtimeAuthenticationTokenRequest request);
};

}  // namespace Platform::Backend
