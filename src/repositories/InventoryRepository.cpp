/*
 * Builds the player's inventory model by joining backend item instances with owned characters and
 * with the skin and portable item master data. Get awaits its reads one after another: items,
 * characters, skin records, then portable records, and any failure ends the whole call. The one
 * item list is walked twice, once for skins and once for portables. GetAll skips the join and
 * hands on the raw instances for the caller's own context.
 */
#include "src/repositories/InventoryRepository.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/MasterDataExceptions.h"
#include "src/models/ItemClass.h"
#include "src/repositories/RepositoryContext.h"

namespace Orvik::Repository {
namespace {

// Keys the records by id for the lookups below. When two records share an id, emplace keeps the
// first one in the view's order.
template <class Record>
std::map<std::string, std::shared_ptr<const Record>> IndexById(const MasterData::MasterDataView<Record>& records) {
    std::map<std::string, std::shared_ptr<const Record>> map;
    for (const auto& record : records) map.emplace(record->Id(), record);
    return map;
}

// Returns a reference into the index, so the index must outlive the result; in Get both indexes
// are locals that live to the end.
template <class Record>
const std::shared_ptr<const Record>& Require(const std::map<std::string, std::shared_ptr<const Record>>& index,
                                              const std::string& id) {
    auto it = index.find(id);
    if (it == index.end()) throw MasterData::KeyNotFoundException("No master record for " + id);
    return it->second;
}

}  // namespace

InventoryRepository::InventoryRepository(
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
    std::shared_ptr<MasterData::PortableItemMasterDataRepository> portableItemMasterDataRepository,
    std::shared_ptr<ICharacterRepository> characterRepository)
    : inventoryAPI_(std::move(inventoryAPI)),
      characterSkinMasterDataRepository_(std::move(characterSkinMasterDataRepository)),
      portableItemMasterDataRepository_(std::move(portableItemMasterDataRepository)),
      characterRepository_(std::move(characterRepository)) {}

Platform::Async::Task<InventoryModel> InventoryRepository::Get() {
    auto readingItems = inventoryAPI_->GetInventory(RepositoryContext::Create());
    auto items = co_await readingItems;
    auto readingCharacters = characterRepository_->GetAll();
    auto characters = co_await readingCharacters;
    // Unowned characters, such as trial-only ones, are removed here because the repository's list
    // holds them too.
    std::erase_if(characters, [](const CharacterModel& c) { return !c.Owned(); });

    auto readingSkins = characterSkinMasterDataRepository_->GetAll();
    auto skinRecords = co_await readingSkins;
    auto skinIndex = IndexById(skinRecords);
    std::vector<CharacterSkin> skins;
    std::set<std::string> seenSkins;
    for (const auto& item : items) {
        if (!ItemClass(item.ItemClass).IsSkinItem()) continue;
        // The lookup comes before the duplicate check, so a skin item without a master record
        // fails the whole Get instead of being left out.
        const auto& record = Require(skinIndex, item.ItemId);
        // A skin held in several instances is listed once, at the place of its first instance.
        if (seenSkins.insert(record->Id()).second) skins.emplace_back(CharacterSkinId(record->Id()), record);
    }

    auto readingPortables = portableItemMasterDataRepository_->GetAll();
    auto portableRecords = co_await readingPortables;
    auto portableIndex = IndexById(portableRecords);
    // The map sorts by id, so this list keeps the order in which ids first appear in the
    // inventory. For items b, a, b it holds b, a.
    std::vector<std::string> order;
    std::map<std::string, std::int64_t> uses;
    for (const auto& item : items) {
        // Portable items without a use count are skipped before the master lookup, so an unknown
        // id among them does not fail the call.
        if (!ItemClass(item.ItemClass).IsPortableItem() || !item.RemainingUses) continue;
        Require(portableIndex, item.ItemId);
        auto [it, added] = uses.emplace(item.ItemId, 0);
        if (added) order.push_back(item.ItemId);
        // Summed in 64 bits so that adding many 32-bit counts does not overflow. Two instances
        // with 3 and 5 uses give 8.
        it->second += *item.RemainingUses;
    }
    std::vector<std::shared_ptr<const PortableItemModel>> portables;
    for (const auto& id : order) {
        // The model takes a 32-bit count, so a larger sum is capped instead of wrapping:
        // 2,000,000,000 twice sums to 4,000,000,000 and becomes 2,147,483,647.
        auto total = static_cast<std::int32_t>(std::clamp<std::int64_t>(uses[id], std::numeric_limits<std::int32_t>::min(),
                                                                       std::numeric_limits<std::int32_t>::max()));
        // at() finds each id, since only ids that passed Require above were put in the list.
        portables.push_back(std::make_shared<PortableItemModel>(PortableItemId(id), portableIndex.at(id), total));
    }
    co_return InventoryModel(std::move(characters), std::move(skins), std::move(portables));
}

Platform::Async::Task<std::vector<Platform::Backend::ItemInstance>> InventoryRepository::GetAll(
    RemoteAPI::APIContext context) {
    return inventoryAPI_->GetInventory(std::move(context));
}

}  // namespace Orvik::Repository
