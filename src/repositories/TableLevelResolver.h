#pragma once
#include <memory>
#include <stdexcept>

#include "src/repositories/ILevelResolver.h"
#include "src/repositories/RepositoryContext.h"

namespace Orvik::Repository {

// A resolver over an exp table that its repository reads once from title data; queries before
// Initialize fail with "Please call Initialize() first.". The table is kept for good.
template <class TRepository, class TTable>
class TableLevelResolver : public ILevelResolver {
public:
    explicit TableLevelResolver(std::shared_ptr<TRepository> repository) : repository_(std::move(repository)) {}

    bool Initialized() const override { return table_ != nullptr; }

    Platform::Async::Task<> Initialize() override {
        if (table_) co_return;
        auto pending = Read(*repository_, RepositoryContext::Create());
        auto table = co_await pending;
        table_ = std::move(table);
    }

    std::int32_t LevelFromExp(std::int32_t exp) const override { return Table().GetLevelFromExp(exp); }
    std::int32_t BaseExpFromLevel(std::int32_t lv) const override { return Table().GetBaseExpFromLevel(lv); }

protected:
    // The repository's read, as a shared table.
    virtual Platform::Async::Task<std::shared_ptr<const TTable>> Read(TRepository& repository,
                                                                      RemoteAPI::APIContext context) = 0;

private:
    const TTable& Table() const {
        if (!table_) throw std::runtime_error("Please call Initialize() first.");
        return *table_;
    }

    std::shared_ptr<TRepository> repository_;
    std::shared_ptr<const TTable> table_;
};

}  // namespace Orvik::Repository
