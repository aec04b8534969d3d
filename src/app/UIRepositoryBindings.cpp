/*
 * Connects the widgets' reader interfaces to the repositories, so that the widgets depend on the
 * interfaces alone. Each adapter resolves its repositories in its constructor and forwards calls
 * to them; the inventory adapter also converts the result. Install only sets up factories, and the
 * adapters are constructed inside those, so the repositories must be resolvable by the time an
 * adapter is first requested.
 */
#include "src/app/UIRepositoryBindings.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/models/InventoryModel.h"
#include "src/repositories/ICatalogRepository.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik {
namespace {

using Platform::Async::Task;
using Platform::DI::DiContainer;

// The catalog reads, the model factory and the balances: straight through.
class CatalogAdapter : public UI::IStoreCatalogReader, public UI::IDefaultCatalogReader, public UI::ICatalogItemModelFactory {
public:
    // Takes all three dependencies at once, so asking for any one of the catalog interfaces needs
    // the store repository, the catalog repository and the model factory to be bound.
    explicit CatalogAdapter(DiContainer& c)
        : store_(c.Resolve<Repository::IStoreRepository>()),
          catalog_(c.Resolve<Repository::ICatalogRepository>()),
          factory_(c.Resolve<Repository::StoreModelFactory>()) {}

    Task<std::shared_ptr<const UI::CatalogItemMap>> GetCatalog(std::string catalogVersion) override {
        // Returns the repository's own task without awaiting it, so its result or failure reaches
        // the widget unchanged.
        return store_->GetCatalog(std::move(catalogVersion));
    }
    Task<std::shared_ptr<const UI::CatalogItemMap>> GetAll() override { return catalog_->GetAll(); }
    // The factory answers null when the item cannot be built; the widgets fail with that.
    Task<std::shared_ptr<const CatalogItemModel>> CreateCatalogItemModel(Platform::Backend::CatalogItem item) override {
        return factory_->CreateCatalogItemModel(std::move(item));
    }

private:
    // Shared ownership keeps the repositories alive for as long as the adapter exists.
    std::shared_ptr<Repository::IStoreRepository> store_;
    std::shared_ptr<Repository::ICatalogRepository> catalog_;
    std::shared_ptr<Repository::StoreModelFactory> factory_;
};

class CurrencyAdapter : public UI::ICurrencyBalanceReader {
public:
    explicit CurrencyAdapter(DiContainer& c) : currencies_(c.Resolve<Repository::ICurrencyRepository>()) {}
    Task<std::map<std::string, std::int32_t>> Get() override { return currencies_->Get(); }

private:
    std::shared_ptr<Repository::ICurrencyRepository> currencies_;
};

class InventoryAdapter : public UI::IInventoryReader {
public:
    explicit InventoryAdapter(DiContainer& c) : inventory_(c.Resolve<Repository::InventoryRepository>()) {}
    // Passes the pointer by value to a static coroutine, so the running task does not depend on
    // this adapter.
    Task<std::shared_ptr<const InventoryModel>> Get() override { return Read(inventory_); }

private:
    // The parameter is stored in the coroutine's frame and keeps the repository alive until the
    // read ends, even if the adapter is destroyed while it is suspended. A member coroutine would
    // hold only a bare `this`.
    static Task<std::shared_ptr<const InventoryModel>> Read(std::shared_ptr<Repository::InventoryRepository> inventory) {
        auto read = inventory->Get();
        auto model = co_await read;
        // The repository yields a model by value, while the interface promises a shared read-only
        // one, so the result is moved into a new shared object on each call.
        co_return std::make_shared<const InventoryModel>(std::move(model));
    }
    std::shared_ptr<Repository::InventoryRepository> inventory_;
};

class TitleDataAdapter : public UI::ITitleDataReader {
public:
    explicit TitleDataAdapter(DiContainer& c) : titleData_(c.Resolve<Repository::TitleDataRepository>()) {}
    Task<std::optional<std::string>> Get(std::string key) override { return titleData_->Get(std::move(key)); }

private:
    std::shared_ptr<Repository::TitleDataRepository> titleData_;
};

}  // namespace

void UIRepositoryBindings::Install(DiContainer& container) {
    // Bound under its own type first, so that the three catalog interfaces below resolve to one
    // shared adapter. Constructing it in each of their factories would give three separate
    // adapters.
    container.Bind<CatalogAdapter>().FromFactory([](DiContainer& c) { return std::make_shared<CatalogAdapter>(c); }).AsSingle();
    container.Bind<UI::IStoreCatalogReader>().FromFactory([](DiContainer& c) { return c.Resolve<CatalogAdapter>(); }).AsSingle();
    container.Bind<UI::IDefaultCatalogReader>().FromFactory([](DiContainer& c) { return c.Resolve<CatalogAdapter>(); }).AsSingle();
    container.Bind<UI::ICatalogItemModelFactory>().FromFactory([](DiContainer& c) { return c.Resolve<CatalogAdapter>(); }).AsSingle();
    // The remaining adapters serve one interface each, so their factories construct them directly.
    container.Bind<UI::ICurrencyBalanceReader>().FromFactory([](DiContainer& c) { return std::make_shared<CurrencyAdapter>(c); }).AsSingle();
    container.Bind<UI::IInventoryReader>().FromFactory([](DiContainer& c) { return std::make_shared<InventoryAdapter>(c); }).AsSingle();
    container.Bind<UI::ITitleDataReader>().FromFactory([](DiContainer& c) { return std::make_shared<TitleDataAdapter>(c); }).AsSingle();
}

}  // namespace Orvik
