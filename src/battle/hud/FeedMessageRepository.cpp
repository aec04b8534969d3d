/*
 * Turns a feed id into its loaded template: Get passes the shared cache, record repository and
 * loader to the static Load, which answers from the cache or reads the record, loads its asset and
 * stores it.
 */
#include "src/battle/hud/FeedMessageRepository.h"

#include <stdexcept>

#include "src/addressable/AssetLoader.h"
#include "src/masterdata/FeedMessageMasterDataRepository.h"

namespace Orvik::Battle {

FeedMessageRepository::FeedMessageRepository()
    : feedTemplateMap(std::make_shared<TemplateMap>()),
      feedMessageMasterDataRepository(std::make_shared<MasterData::FeedMessageMasterDataRepository>()),
      assetLoader(std::make_shared<AssetLoader>()) {}

// Nothing is shared with the source, so destroying either component disposes only its own loader
// and records.
FeedMessageRepository::FeedMessageRepository(const FeedMessageRepository& other)
    : UniqueBehaviour(other),
      feedTemplateMap(std::make_shared<TemplateMap>()),
      feedMessageMasterDataRepository(std::make_shared<MasterData::FeedMessageMasterDataRepository>()),
      assetLoader(std::make_shared<AssetLoader>()) {}

FeedMessageRepository::~FeedMessageRepository() = default;

Platform::Async::Task<FeedMessageRepository::TemplatePtr> FeedMessageRepository::Get(std::string id) {
    return Load(feedTemplateMap, feedMessageMasterDataRepository, assetLoader, std::move(id));
}

Platform::Async::Task<FeedMessageRepository::TemplatePtr> FeedMessageRepository::Load(
    std::shared_ptr<TemplateMap> cache, std::shared_ptr<MasterData::FeedMessageMasterDataRepository> repository,
    std::shared_ptr<AssetLoader> loader, std::string id) {
    // The search ends before the first wait, so no iterator is held while another load may change
    // the map.
    if (auto it = cache->find(id); it != cache->end()) co_return it->second;
    auto record = co_await repository->Get(id);
    // Both failures leave before the cache is written, so a failed id is tried afresh on the next
    // Get.
    if (!record) throw std::out_of_range("No feed message " + id);
    auto feedTemplate = co_await loader->LoadAsync<Platform::Core::GameObject>(record->FeedMessageTemplateAsset().GetRuntimeKey());
    if (!feedTemplate) throw std::runtime_error("The feed message template of " + id + " could not be loaded");
    // Overlapping loads of one id both succeed; the later one is kept.
    (*cache)[id] = feedTemplate;
    co_return feedTemplate;
}

void FeedMessageRepository::OnDestroy() {
    assetLoader->Dispose();
    feedMessageMasterDataRepository->Dispose();
    UniqueBehaviour::OnDestroy();
}

}  // namespace Orvik::Battle
