/*
 * Answers every store request from fixed values, without any backend call and without looking at
 * the arguments.
 */
#include "src/repositories/StoreDummyRepository.h"

namespace Orvik::Repository {
namespace {

// Builds a new object on each call, so callers never share one. It becomes read-only on return.
std::shared_ptr<const IStoreRepository::StoreItems> DummyStore() {
    auto store = std::make_shared<IStoreRepository::StoreItems>();
    store->StoreId = "Dummy_Store";
    store->MarketingData = Platform::Backend::StoreMarketingModel{"Dummy_Store", "Dummy_Store"};
    return store;
}

}  // namespace

Platform::Async::Task<std::shared_ptr<const StoreDummyRepository::StoreItems>> StoreDummyRepository::GetPrimaryStore(
    std::string) {
    return Platform::Async::FromResult(DummyStore());
}

Platform::Async::Task<std::shared_ptr<const StoreDummyRepository::StoreItems>> StoreDummyRepository::GetStore(std::string,
                                                                                                             std::string) {
    return Platform::Async::FromResult(DummyStore());
}

Platform::Async::Task<std::vector<std::string>> StoreDummyRepository::GetActiveStoreIds() {
    // These ids do not select anything: asking GetStore for "rm_store" still gives a store whose
    // id is "Dummy_Store".
    return Platform::Async::FromResult(std::vector<std::string>{"test_store_1", "test_store_2", "rm_store"});
}

Platform::Async::Task<std::shared_ptr<const StoreDummyRepository::Catalog>> StoreDummyRepository::GetCatalog(std::string) {
    return Platform::Async::FromResult(std::make_shared<const Catalog>());
}

Platform::Async::Task<std::shared_ptr<const StoreDummyRepository::DropTable>> StoreDummyRepository::GetDropTableLineup(
    std::string) {
    // The result is a null pointer, unlike the catalog, which is an existing but empty object.
    // Callers have to check before using it.
    return Platform::Async::FromResult(std::shared_ptr<const DropTable>());
}

}  // namespace Orvik::Repository
