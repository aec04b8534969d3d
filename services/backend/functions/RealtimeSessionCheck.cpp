#include "services/backend/functions/RealtimeSessionCheck.h"

#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"

namespace Orvik::Services::Backend::Functions {

void RealtimeSessionCheck::Require(FunctionSession& session, const std::string& matchId,
                                   const std::vector<std::string>& playerIds) {
    auto& sessions = session.Server().RealtimeSessions();
    auto now = session.Server().NowMillis();
    auto hosted = sessions.Find(matchId, now);
    if (!hosted || hosted->hostPlayerId != session.CallerId()) throw FunctionRefusal("NOT_SESSION_HOST");
    for (const auto& playerId : playerIds) {
        if (!sessions.HasPlayer(matchId, playerId, now)) throw FunctionRefusal("PLAYER_NOT_IN_SESSION");
    }
}

}  // namespace Orvik::Services::Backend::Functions
