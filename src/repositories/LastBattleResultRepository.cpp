/*
 * Reads two separate read-only keys: the last battle's result and the list of results settled
 * late. Both reads use a fresh repository context. ClearCache drops the first key alone, so it has
 * no bearing on what GetLazyResult reads.
 */
#include "src/repositories/LastBattleResultRepository.h"

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyDataReader.h"
#include "src/repositories/RepositoryContext.h"

namespace Orvik::Repository {

Platform::Async::Task<SharedModels::LastBattleResult> LastBattleResultRepository::Get() {
    return ReadOnlyDataReader::Read<SharedModels::LastBattleResult>(
        userReadOnlyDataAPI_, RepositoryContext::Create(), RemoteAPI::BackendUserReadOnlyDataKey::LastBattleResult);
}

void LastBattleResultRepository::ClearCache() {
    userReadOnlyDataAPI_->Drop(RemoteAPI::BackendUserReadOnlyDataKey::LastBattleResult);
}

Platform::Async::Task<std::vector<SharedModels::LastBattleResult>> LastBattleResultRepository::GetLazyResult() {
    auto pending = userReadOnlyDataAPI_->Get(RepositoryContext::Create(),
                                             std::string(RemoteAPI::BackendUserReadOnlyDataKey::LastBattleLazyResult));
    auto text = co_await pending;
    // Empty text is not valid JSON, so it is replaced by an empty array and the caller gets an
    // empty list.
    co_return TitleDataValues::Parse<std::vector<SharedModels::LastBattleResult>>(text.empty() ? "[]" : text);
}

}  // namespace Orvik::Repository
