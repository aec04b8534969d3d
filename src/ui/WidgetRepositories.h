#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"

namespace Orvik {
class CatalogItemModel;
class InventoryModel;
}  // namespace Orvik

namespace Orvik::UI {

// What the icons, detail popups and web views read of the data layer's repositories, each as the
// narrow interface it uses; the application context binds them over the repositories.

using CatalogItemMap = std::map<std::string, Platform::Backend::CatalogItem>;  // by item id

// The backend catalog of a version (the store repository's catalog read).
class IStoreCatalogReader {
public:
    virtual ~IStoreCatalogReader() = default;
    virtual Platform::Async::Task<std::shared_ptr<const CatalogItemMap>> GetCatalog(std::string catalogVersion) = 0;
};

// The backend's default catalog (the catalog repository).
class IDefaultCatalogReader {
public:
    virtual ~IDefaultCatalogReader() = default;
    virtual Platform::Async::Task<std::shared_ptr<const CatalogItemMap>> GetAll() = 0;
};

// The model of one backend catalog item (the store model factory); fails when none can be built.
class ICatalogItemModelFactory {
public:
    virtual ~ICatalogItemModelFactory() = default;
    virtual Platform::Async::Task<std::shared_ptr<const CatalogItemModel>> CreateCatalogItemModel(
        Platform::Backend::CatalogItem catalogItem) = 0;
};

// The player's virtual-currency balances by currency code (the currency repository).
class ICurrencyBalanceReader {
public:
    virtual ~ICurrencyBalanceReader() = default;
    virtual Platform::Async::Task<std::map<std::string, std::int32_t>> Get() = 0;
};

// The player's inventory (the inventory repository).
class IInventoryReader {
public:
    virtual ~IInventoryReader() = default;
    virtual Platform::Async::Task<std::shared_ptr<const InventoryModel>> Get() = 0;
};

// One title-data value, none when the key is absent (the title data repository).
class ITitleDataReader {
public:
    virtual ~ITitleDataReader() = default;
    virtual Platform::Async::Task<std::optional<std::string>> Get(std::string key) = 0;
};

}  // namespace Orvik::UI
