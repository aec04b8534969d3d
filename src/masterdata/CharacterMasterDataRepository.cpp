/*
 * Answers character queries over an index that Initialize() loads, each as a task. The members are
 * plain functions that call Initialize() and hand its task to a coroutine in the unnamed
 * namespace, which awaits the index and then sorts, filters or looks up. These coroutines take the
 * load and the id by value and never touch the repository object, so their own steps do not need
 * it after the call.
 */
#include "src/masterdata/CharacterMasterDataRepository.h"

#include <algorithm>
#include <vector>

#include "src/masterdata/ImmortalKillerMasterData.h"

namespace Orvik::MasterData {
namespace {

using Platform::Async::Task;
using IndexTask = Task<std::shared_ptr<const CharacterMasterDataRepositoryIndex>>;
using Characters = MasterDataView<CharacterMasterData>::Items;

Characters SortedByListOrder(const CharacterMasterDataRepositoryIndex& index) {
    // Sorts a copy of the list: the index is shared and const, and ByImmortalKillerId relies on
    // its stored order. Only the pointers are copied, not the records.
    Characters characters = index.All();
    std::stable_sort(characters.begin(), characters.end(),
                     [](const auto& a, const auto& b) { return a->ListOrder() < b->ListOrder(); });
    return characters;
}

Task<MasterDataView<CharacterMasterData>> All(IndexTask loading) {
    const auto index = co_await loading;
    co_return MasterDataView<CharacterMasterData>(SortedByListOrder(*index));
}

Task<MasterDataView<CharacterMasterData>> OfRole(IndexTask loading, InGameCharacterRole role) {
    const auto index = co_await loading;
    Characters characters;
    // Filtering after the sort keeps the list order: with orders 3 (Killer), 1 (Survivor) and 2
    // (Killer), the killers come out as 2, 3.
    for (const auto& character : SortedByListOrder(*index))
        if (character->Role() == role) characters.push_back(character);
    co_return MasterDataView<CharacterMasterData>(std::move(characters));
}

Task<std::shared_ptr<const CharacterMasterData>> DefaultKiller(IndexTask loading) {
    co_return (co_await loading)->DefaultKiller();
}

Task<std::shared_ptr<const CharacterMasterData>> DefaultSurvivor(IndexTask loading) {
    co_return (co_await loading)->DefaultSurvivor();
}

Task<std::shared_ptr<const CharacterMasterData>> ByImmortalKillerId(IndexTask loading, std::string immortalKillerId) {
    const auto index = co_await loading;
    for (const auto& character : index->All()) {
        // A character can lack an immortal killer, so the pointer is tested before its id is read.
        const auto immortalKiller = character->ImmortalKillerMasterData();
        if (immortalKiller && immortalKiller->Id() == immortalKillerId) co_return character;
    }
    co_return nullptr;
}

}  // namespace

Task<MasterDataView<CharacterMasterData>> CharacterMasterDataRepository::GetAll() { return All(Initialize()); }

Task<MasterDataView<CharacterMasterData>> CharacterMasterDataRepository::GetKillerMasters() {
    return OfRole(Initialize(), InGameCharacterRole::Killer);
}

Task<MasterDataView<CharacterMasterData>> CharacterMasterDataRepository::GetSurvivorsMasters() {
    return OfRole(Initialize(), InGameCharacterRole::Survivor);
}

Task<std::shared_ptr<const CharacterMasterData>> CharacterMasterDataRepository::GetDefaultKiller() {
    return DefaultKiller(Initialize());
}

Task<std::shared_ptr<const CharacterMasterData>> CharacterMasterDataRepository::GetDefaultSurvivor() {
    return DefaultSurvivor(Initialize());
}

Task<std::shared_ptr<const CharacterMasterData>> CharacterMasterDataRepository::GetByImmortalKillerId(
    std::string immortalKillerId) {
    return ByImmortalKillerId(Initialize(), std::move(immortalKillerId));
}

}  // namespace Orvik::MasterData
