/*
 * Turns the asset addresses that a stage carries into shared master-data records. Mob and Item
 * both run one template, which reads the kind's index as JSON, looks up the id listed for the
 * address and then loads the record by that id. ResolveStage first gathers the territories and
 * item boxes still lacking a record, then awaits their loads one after another, territories before
 * boxes. Each failure becomes a std::runtime_error whose text grows on the way up, from the
 * address to the object that named it.
 */
#include "src/battle/world/StageRecordResolver.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/Territory.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MobMasterDataRepository.h"

namespace Orvik::Battle {
namespace {

// Our own indexes are a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxIndexBytes = 1 << 20;

// Being noreturn, a call to this ends the path, so callers may dereference an optional right after
// their check.
[[noreturn]] void Unresolved(const std::string& address, const std::string& why) {
    throw std::runtime_error("The stage's record \"" + address + "\" does not resolve: " + why);
}

// The id the index lists at `address`, or none.
std::optional<std::string> IdAt(const std::string& indexText, const std::string& address) {
    // Parsing runs with exceptions off: malformed text gives a discarded value, which is not an
    // object, and so ends as "not listed" instead of a throw.
    const auto index = nlohmann::json::parse(indexText, nullptr, false);
    if (!index.is_object() || !index.contains("map") || !index["map"].is_object()) return std::nullopt;
    const auto& map = index["map"];
    if (!map.contains("keys") || !map.contains("values") || !map["keys"].is_array() || !map["values"].is_array())
        return std::nullopt;
    // The two arrays are parallel, with the id in keys and the address in values. With keys ["7",
    // "9"] and values ["a", "b"], address "b" gives "9".
    const auto& keys = map["keys"];
    const auto& values = map["values"];
    // Stops at the shorter array and takes the first match. A match whose key is not a string is
    // passed over and the search goes on.
    for (std::size_t i = 0; i < values.size() && i < keys.size(); ++i)
        if (values[i].is_string() && values[i].get<std::string>() == address && keys[i].is_string())
            return keys[i].get<std::string>();
    return std::nullopt;
}

// The address is taken by value so that it lives in the coroutine's frame across both awaits.
template <class Repository>
Platform::Async::Task<std::shared_ptr<const typename Repository::Record>> ResolveIn(std::string address) {
    if (address.empty()) Unresolved(address, "no address");
    std::optional<std::string> text;
    {
        // The source is needed only until the text has arrived, so its scope closes before the
        // index is examined.
        MasterData::MasterDataAssetSource source;
        auto load = source.LoadText(std::string(Repository::IndexPath));
        text = co_await load;
    }
    if (!text) Unresolved(address, "its index " + std::string(Repository::IndexPath) + " cannot be read");
    // Checked before parsing, so an oversized text never reaches the JSON parser. Exactly
    // 1,048,576 bytes still passes.
    if (text->size() > kMaxIndexBytes) Unresolved(address, "its index " + std::string(Repository::IndexPath) + " is too large");
    const auto id = IdAt(*text, address);
    if (!id) Unresolved(address, "the index " + std::string(Repository::IndexPath) + " does not list it");
    std::shared_ptr<const typename Repository::Record> record;
    // The message is kept and raised again after the catch, so that a load failure also names the
    // address. Should the message be empty, the null check on the record still fails the call.
    std::string failure;
    try {
        Repository repository;
        auto get = repository.Get(*id);
        record = co_await get;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) Unresolved(address, failure);
    if (!record) Unresolved(address, "it loads as nothing");
    co_return record;
}

}  // namespace

Platform::Async::Task<std::shared_ptr<const MasterData::MobMasterData>> StageRecordResolver::Mob(std::string address) {
    return ResolveIn<MasterData::MobMasterDataRepository>(std::move(address));
}

Platform::Async::Task<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> StageRecordResolver::Item(
    std::string address) {
    return ResolveIn<MasterData::InGameItemMasterDataRepository>(std::move(address));
}

Platform::Async::Task<> StageRecordResolver::ResolveStage(GameEnvironment& environment) {
    // Everything is gathered before the first await, so no walk over the environment or the scenes
    // spans a suspension. Refs are kept because an object may be destroyed while an earlier record
    // loads.
    std::vector<Platform::Core::Ref<Territory>> territories;
    for (auto* territory : environment.Territories())
        if (territory && !territory->mobMasterData && !territory->mobMasterDataAddress.empty()) territories.emplace_back(territory);
    std::vector<Platform::Core::Ref<ItemBoxBehaviour>> boxes;
    if (auto* engine = Platform::Core::Engine::Current())
        for (auto* scene : engine->Scenes())
            for (auto* root : scene->GetRootGameObjects())
                for (auto* box : root->GetComponentsInChildren<ItemBoxBehaviour>())
                    if (!box->itemMaster && !box->itemMasterAddress.empty()) boxes.emplace_back(box);

    // Several markers name one record: each address is read once.
    std::map<std::string, std::shared_ptr<const MasterData::MobMasterData>> mobs;
    for (const auto& ref : territories) {
        auto* territory = ref.get();
        if (!territory) continue;
        // Address and name are copied now, since the territory may be gone by the time the load
        // ends or fails.
        const std::string address = territory->mobMasterDataAddress;
        const std::string name = territory->gameObject()->name();
        // Three territories naming one address cost one load and end up sharing the same record
        // object.
        if (!mobs.contains(address)) {
            try {
                auto mob = Mob(address);
                mobs[address] = co_await mob;
            } catch (const std::exception& e) {
                throw std::runtime_error("Territory " + name + ": " + e.what());
            }
        }
        // The ref is read again because the pointer taken before the await may no longer be valid.
        if (auto* live = ref.get()) live->mobMasterData = mobs[address];
    }
    // Boxes start only once every territory is done. A throw above leaves them untouched, while
    // territories already filled keep their records and are skipped by a later call.
    std::map<std::string, std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> items;
    for (const auto& ref : boxes) {
        auto* box = ref.get();
        if (!box) continue;
        const std::string address = box->itemMasterAddress;
        const std::string name = box->gameObject()->name();
        if (!items.contains(address)) {
            try {
                auto item = Item(address);
                items[address] = co_await item;
            } catch (const std::exception& e) {
                throw std::runtime_error("Item box " + name + ": " + e.what());
            }
        }
        if (auto* live = ref.get()) live->itemMaster = items[address];
    }
}

}  // namespace Orvik::Battle
