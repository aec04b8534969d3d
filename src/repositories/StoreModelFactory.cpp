/*
 * Turns raw store, catalog and drop table answers into models, joining items with master records
 * chosen by item class. A store fans out into one conversion per item, which reads its catalog,
 * finds its master record and expands its bundle. Bundles and drop tables recurse into each other
 * through the private overloads and Build, handing down a list of the bundles already open. The
 * catalog map is the only member that changes after construction. Failures throw out of the store
 * item path, while Build turns its own into a logged null.
 */
#include "src/repositories/StoreModelFactory.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>

#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "src/data/Json.h"
#include "src/data/StoreItemCustomData.h"
#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/ProfileFrameMasterData.h"
#include "src/masterdata/ProfileIconMasterData.h"
#include "src/masterdata/ProfileTitleMasterData.h"
#include "src/models/ItemClass.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/TitleDataValues.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::Repository {
namespace {

using Platform::Async::Task;
using MasterRecord = std::shared_ptr<const MasterData::IdentifiedMasterData>;

// Needs a catalog whose ItemMap is set. The returned reference points into that map and holds only
// while the map is alive; the callers here copy the item at once.
const Platform::Backend::CatalogItem& ItemOf(const StoreModelFactory::Catalog& catalog, const std::string& itemId) {
    auto it = catalog.ItemMap->find(itemId);
    if (it == catalog.ItemMap->end()) throw Utils::KeyNotFoundException("No catalog item " + itemId);
    return it->second;
}

// Gives the repositories' differing record types one task type, since co_return converts the
// record to the MasterRecord pointer. Both parameters are taken by value so that the coroutine
// keeps its own copies across the await.
template <class Repository>
Task<MasterRecord> Lookup(std::shared_ptr<Repository> repository, std::string id) {
    auto pending = repository->Get(std::move(id));
    auto record = co_await pending;
    co_return record;
}

}  // namespace

StoreModelFactory::StoreModelFactory(
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
    std::shared_ptr<MasterData::PortableItemMasterDataRepository> portableItemMasterDataRepository,
    std::shared_ptr<MasterData::ProfileFrameMasterDataRepository> profileFrameMasterDataRepository,
    std::shared_ptr<MasterData::ProfileIconMasterDataRepository> profileIconMasterDataRepository,
    std::shared_ptr<MasterData::ProfileTitleMasterDataRepository> profileTitleMasterDataRepository,
    std::shared_ptr<IStoreRepository> storeRepository,
    std::shared_ptr<StoreItemStockStatusRepository> storeItemStockStatusRepository,
    std::shared_ptr<StringTable> stringTable)
    : characterMasterDataRepository_(std::move(characterMasterDataRepository)),
      characterSkinMasterDataRepository_(std::move(characterSkinMasterDataRepository)),
      portableItemMasterDataRepository_(std::move(portableItemMasterDataRepository)),
      profileFrameMasterDataRepository_(std::move(profileFrameMasterDataRepository)),
      profileIconMasterDataRepository_(std::move(profileIconMasterDataRepository)),
      profileTitleMasterDataRepository_(std::move(profileTitleMasterDataRepository)),
      storeRepository_(std::move(storeRepository)),
      storeItemStockStatusRepository_(std::move(storeItemStockStatusRepository)),
      stringTable_(std::move(stringTable)) {}

// The Catalog handed back is a copy that shares the stored item map, so a repeated version costs
// neither a request nor a copy of the items.
Task<StoreModelFactory::Catalog> StoreModelFactory::GetCatalog(std::string catalogVersion) {
    if (auto it = catalogMap_.find(catalogVersion); it != catalogMap_.end()) co_return it->second;
    auto pending = storeRepository_->GetCatalog(catalogVersion);
    auto items = co_await pending;
    // Stored only after the await: a read that throws leaves no entry, and the next call asks
    // again. Calls that overlap the first read find no entry either and ask for themselves.
    catalogMap_[catalogVersion] = Catalog{std::move(items)};
    co_return catalogMap_.at(catalogVersion);
}

// Not a coroutine: the class tests run at once and the id is copied into Lookup, so the item
// reference need only last for this call. The first matching class wins.
Task<MasterRecord> StoreModelFactory::FindMasterData(const Platform::Backend::CatalogItem& catalogItem) {
    ItemClass itemClass(catalogItem.ItemClass);
    const auto& id = catalogItem.ItemId;
    if (itemClass.IsCharacterItem()) return Lookup(characterMasterDataRepository_, id);
    if (itemClass.IsSkinItem()) return Lookup(characterSkinMasterDataRepository_, id);
    if (itemClass.IsPortableItem()) return Lookup(portableItemMasterDataRepository_, id);
    if (itemClass.IsProfileFrameItem()) return Lookup(profileFrameMasterDataRepository_, id);
    if (itemClass.IsProfileIconItem()) return Lookup(profileIconMasterDataRepository_, id);
    if (itemClass.IsProfileTitleItem()) return Lookup(profileTitleMasterDataRepository_, id);
    // An item of any other class gets a finished task holding null, so its model is built without
    // a master record instead of failing.
    return Platform::Async::FromResult<MasterRecord>(nullptr);
}

// All conversions are created before any is awaited, and each takes its own copy of the version
// and the store item.
Task<StoreModel> StoreModelFactory::FromAPIResponse(IStoreRepository::StoreItems store) {
    std::vector<Task<std::shared_ptr<const StoreItemModel>>> conversions;
    for (const auto& item : store.Store) conversions.push_back(CreateStoreItemModel(store.CatalogVersion, item));
    auto all = Platform::Async::WhenAll(conversions);
    auto items = co_await all;
    co_return StoreModel(store, std::move(items));
}

Task<std::shared_ptr<const StoreItemModel>> StoreModelFactory::CreateStoreItemModel(std::string catalogVersion,
                                                                                   Platform::Backend::StoreItem storeItem) {
    // As a local of the coroutine, the scope lives across every co_await below and ends on return
    // and on a throw alike.
    UI::LoadingBarrierScope scope(stringTable_->GetLocalized(StringTableKey::NowLoading));
    auto readingCatalog = GetCatalog(catalogVersion);
    auto catalog = co_await readingCatalog;
    auto catalogItem = ItemOf(catalog, storeItem.ItemId);
    auto finding = FindMasterData(catalogItem);
    auto master = co_await finding;

    std::optional<SharedModels::EventSchedule> schedule;
    std::optional<SharedModels::StoreItemStock> stock;
    std::string platform;
    if (storeItem.CustomData) {
        auto custom = TitleDataValues::Parse<SharedModels::StoreItemCustomData>(*storeItem.CustomData);
        if (custom.Schedule) {
            SharedModels::EventSchedule sale;
            sale.StartAt = custom.Schedule->StartAt;
            sale.EndAt = custom.Schedule->EndAt;
            // The custom data's end time serves twice, so the sale closes at the moment it ends.
            sale.CloseAt = custom.Schedule->EndAt;
            schedule = sale;
        }
        // Purchase counts are requested only for an item with a per-user stock; for other items
        // `stock` stays unset, which differs from a stock of 0.
        if (custom.StockPerUser) {
            auto readingStatuses = storeItemStockStatusRepository_->GetAll(RepositoryContext::Create());
            auto statuses = co_await readingStatuses;
            std::map<std::string, std::int32_t> purchased;
            for (const auto& status : statuses) {
                // emplace refuses a key that is already there, so a repeated stock id fails the
                // conversion instead of one count silently winning. This covers the whole list,
                // not just the stock of this item.
                if (!purchased.emplace(status.StoreStockId, status.PurchaseCount).second) {
                    throw std::invalid_argument("StoreItemStockStatus holds the stock " + status.StoreStockId + " twice");
                }
            }
            auto count = custom.StockPerUser->Count;
            if (auto it = purchased.find(custom.StockPerUser->Id); it != purchased.end()) {
                // What is left for this player, never below 0: a limit of 5 with 3 bought gives 2,
                // and with 7 bought gives 0. Subtracting in 64 bits keeps extreme counts from
                // overflowing. A stock without a status entry keeps its full limit.
                count = std::max<std::int64_t>(0, static_cast<std::int64_t>(count) - it->second);
            }
            stock = SharedModels::StoreItemStock{custom.StockPerUser->Id, count};
        }
        if (!custom.Platform.empty()) platform = custom.Platform;
    }

    CatalogItemModel::Items contents;
    if (catalogItem.Bundle && catalogItem.Bundle->BundledItems) {
        for (const auto& id : *catalogItem.Bundle->BundledItems) {
            // The store item's own id opens the list because its bundle is expanded here and not
            // in Build; a child that contains this item again then leaves it unexpanded.
            auto converting = CreateCatalogItemModel(catalogVersion, id, Expanding{catalogItem.ItemId});
            auto child = co_await converting;
            contents.push_back(std::move(child));
        }
    }
    co_return std::make_shared<const StoreItemModel>(storeItem, catalogItem, master, schedule, stock, platform,
                                                     std::move(contents));
}

Task<StoreModelFactory::CatalogItemPtr> StoreModelFactory::CreateCatalogItemModel(std::string itemId) {
    return CreateCatalogItemModel(DefaultCatalogVersion, std::move(itemId), Expanding{});
}

Task<StoreModelFactory::CatalogItemPtr> StoreModelFactory::CreateCatalogItemModel(std::string catalogVersion,
                                                                                 std::string itemId) {
    return CreateCatalogItemModel(std::move(catalogVersion), std::move(itemId), Expanding{});
}

// The catalog read and the id lookup run outside Build's try, so their failures throw to the
// caller. When the caller is Build expanding a bundle, its catch turns them into null for that
// bundle.
Task<StoreModelFactory::CatalogItemPtr> StoreModelFactory::CreateCatalogItemModel(std::string catalogVersion,
                                                                                 std::string itemId,
                                                                                 Expanding expanding) {
    auto reading = GetCatalog(std::move(catalogVersion));
    auto catalog = co_await reading;
    auto building = Build(ItemOf(catalog, itemId), std::move(expanding));
    co_return co_await building;
}

Task<StoreModelFactory::CatalogItemPtr> StoreModelFactory::CreateCatalogItemModel(
    Platform::Backend::CatalogItem catalogItem) {
    return Build(std::move(catalogItem), Expanding{});
}

// `expanding` is a by-value copy, so it describes one path down the tree and siblings do not
// affect each other. If A holds B and B holds A, A is built with an empty list, B with {A}, and
// the inner A with {A, B}; it finds itself there and gets no contents.
Task<StoreModelFactory::CatalogItemPtr> StoreModelFactory::Build(Platform::Backend::CatalogItem catalogItem,
                                                                 Expanding expanding) {
    std::exception_ptr failure;
    CatalogItemPtr model;
    try {
        auto finding = FindMasterData(catalogItem);
        auto master = co_await finding;
        CatalogItemModel::Items contents;
        std::vector<DropTableModel> dropTables;
        // Inside its own expansion a bundle stands for itself: expanding it again would never end.
        bool expandable = std::find(expanding.begin(), expanding.end(), catalogItem.ItemId) == expanding.end();
        if (catalogItem.Bundle && expandable) {
            expanding.push_back(catalogItem.ItemId);
            if (catalogItem.Bundle->BundledItems) {
                for (const auto& id : *catalogItem.Bundle->BundledItems) {
                    // Children are looked up in the bundle's own catalog version. A child whose
                    // own Build failed comes back as null and is added as such.
                    auto converting = CreateCatalogItemModel(catalogItem.CatalogVersion, id, expanding);
                    auto child = co_await converting;
                    contents.push_back(std::move(child));
                }
            }
            if (catalogItem.Bundle->BundledResultTables) {
                for (const auto& id : *catalogItem.Bundle->BundledResultTables) {
                    // The open bundles go along, because a drop table's results can lead back to
                    // this bundle.
                    auto converting = CreateDropTableModel(id, expanding);
                    auto table = co_await converting;
                    dropTables.push_back(std::move(table));
                }
            }
        }
        model = std::make_shared<const CatalogItemModel>(catalogItem, master, std::move(contents), std::move(dropTables));
    } catch (...) {
        // Catches everything, so a failed build reaches the caller as null and not as an
        // exception.
        failure = std::current_exception();
    }
    if (failure) {
        Platform::Core::Debug::LogError(Platform::Core::Debug::MessageOf(failure));
        co_return nullptr;
    }
    co_return model;
}

Task<DropTableModel> StoreModelFactory::CreateDropTableModel(std::string dropTableId) {
    return CreateDropTableModel(std::move(dropTableId), Expanding{});
}

// Results are resolved in the default catalog, whatever version the surrounding bundle came from.
Task<DropTableModel> StoreModelFactory::CreateDropTableModel(std::string dropTableId, Expanding expanding) {
    auto reading = storeRepository_->GetDropTableLineup(dropTableId);
    auto lineup = co_await reading;
    DropTableModel model(dropTableId);
    // No lineup gives a model that has the id but no nodes.
    if (!lineup) co_return model;
    std::int64_t total = 0;
    // The total must be complete before the second loop, as each probability divides by it. The
    // 64-bit sum leaves room for many large weights.
    for (const auto& node : *lineup) total += node.Weight;
    for (const auto& node : *lineup) {
        auto converting = CreateCatalogItemModel(DefaultCatalogVersion, node.ResultItem, expanding);
        auto item = co_await converting;
        // Weights 1 and 3 total 4 and give 25 and 75 percent. The zero test avoids a division by
        // zero when no node has weight.
        float probability = total == 0 ? 0.0f : static_cast<float>(node.Weight) * 100.0f / static_cast<float>(total);
        model.AddNode({std::move(item), node.Weight, probability});
    }
    co_return model;
}

}  // namespace Orvik::Repository
