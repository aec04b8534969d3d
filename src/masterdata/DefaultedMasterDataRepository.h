#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndexWithDefault.h"

namespace Orvik::MasterData {

// A repository whose index names a default record, answered for an empty id.
template <class TRecord>
class DefaultedMasterDataRepository : public MasterDataRepository<TRecord, MasterDataRepositoryIndexWithDefault<TRecord>> {
    using Base = MasterDataRepository<TRecord, MasterDataRepositoryIndexWithDefault<TRecord>>;

public:
    // An empty id answers the index's default record, null when the index names none.
    Platform::Async::Task<std::shared_ptr<const TRecord>> Get(std::string id) {
        return Get(this->Initialize(), std::move(id));
    }

protected:
    using Base::Base;

private:
    static Platform::Async::Task<std::shared_ptr<const TRecord>> Get(
        Platform::Async::Task<std::shared_ptr<const typename Base::Index>> loading, std::string id) {
        const auto index = co_await loading;
        if (id.empty()) co_return index->Default();
        co_return index->Get(id);
    }
};

}  // namespace Orvik::MasterData
