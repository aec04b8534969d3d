#pragma once
#include "src/repositories/ICurrencyRepository.h"

namespace Orvik::Repository {

// "GD" 1000 and "PT" 1000, answered at a later frame.
class CurrencyDummyRepository : public ICurrencyRepository {
public:
    Platform::Async::Task<std::map<std::string, std::int32_t>> Get() override;
};

}  // namespace Orvik::Repository
