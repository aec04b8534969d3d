/*
 * Reads the player's battle records from read-only user data; Get fetches the full list through
 * GetAll and then searches it in order.
 */
#include "src/repositories/BattleRecordRepository.h"

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyDataReader.h"
#include "src/repositories/RepositoryContext.h"

namespace Orvik::Repository {

Platform::Async::Task<std::vector<SharedModels::BattleRecord>> BattleRecordRepository::GetAll() {
    return ReadOnlyDataReader::Read<std::vector<SharedModels::BattleRecord>>(
        userReadOnlyDataAPI_, RepositoryContext::Create(), RemoteAPI::BackendUserReadOnlyDataKey::BattleRecord);
}

Platform::Async::Task<std::optional<SharedModels::BattleRecord>> BattleRecordRepository::Get(std::string matchId) {
    auto pending = GetAll();
    auto records = co_await pending;
    for (auto& record : records) {
        // The list belongs to this call, so the match can be moved out instead of copied.
        if (record.MatchId == matchId) co_return std::move(record);
    }
    co_return std::nullopt;
}

}  // namespace Orvik::Repository
