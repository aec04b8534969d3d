#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/async/Task.h"

namespace Orvik::Repository {

// The player's virtual-currency balances by currency code.
class ICurrencyRepository {
public:
    virtual ~ICurrencyRepository() = default;
    virtual Platform::Async::Task<std::map<std::string, std::int32_t>> Get() = 0;
};

}  // namespace Orvik::Repository
