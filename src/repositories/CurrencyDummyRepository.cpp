/*
 * Serves fixed currency balances without a backend, waiting one frame first so that callers meet a
 * truly asynchronous answer.
 */
#include "src/repositories/CurrencyDummyRepository.h"

#include "platform/async/PlayerLoopAwaits.h"

namespace Orvik::Repository {

Platform::Async::Task<std::map<std::string, std::int32_t>> CurrencyDummyRepository::Get() {
    co_await Platform::Async::NextFrame();
    co_return std::map<std::string, std::int32_t>{{"GD", 1000}, {"PT", 1000}};
}

}  // namespace Orvik::Repository
