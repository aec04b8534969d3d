#pragma once
#include "platform/async/Task.h"
#include "platform/backend/BackendResult.h"
#include "platform/backend/MultiplayerModels.h"

namespace Platform::Backend {

// The multiplayer matchmaking service: tickets and matches. Every call runs with the entity token of
// its request's authentication context and answers on the main thread at a later frame.
class MultiplayerAPI {
public:
    template <class T>
    using Call = Platform::Async::Task<BackendResult<T>>;

    static Call<CreateMatchmakingTicketResult> CreateMatchmakingTicket(CreateMatchmakingTicketRequest request);
    static Call<EmptyResponse> JoinMatchmakingTicket(JoinMatchmakingTicketRequest request);
    static Call<EmptyResponse> CancelMatchmakingTicket(CancelMatchmakingTicketRequest request);
    static Call<GetMatchmakingTicketResult> GetMatchmakingTicket(GetMatchmakingTicketRequest request);
    static Call<GetMatchResult> GetMatch(GetMatchRequest request);
    static Call<ListMatchmakingTicketsForPlayerResult> ListMatchmakingTicketsForPlayer(
        ListMatchmakingTicketsForPlayerRequest request);
};

}  // namespace Platform::Backend
