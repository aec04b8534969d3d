#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik {
class AssetLoader;
}
namespace Orvik::MasterData {
class FeedMessageMasterDataRepository;
}

namespace Orvik::Battle {

// Feed templates by feed id, loaded from the feed records once and kept for the battle; released
// with the component.
class FeedMessageRepository : public UniqueBehaviour<FeedMessageRepository> {
public:
    using TemplatePtr = std::shared_ptr<Platform::Core::GameObject>;

    FeedMessageRepository();
    // A copy has its own, empty cache.
    FeedMessageRepository(const FeedMessageRepository& other);
    ~FeedMessageRepository() override;

    // Fails for an unknown id or a template that does not load.
    Platform::Async::Task<TemplatePtr> Get(std::string id);
    bool IsCached(const std::string& id) const { return feedTemplateMap->contains(id); }

protected:
    void OnDestroy() override;

private:
    using TemplateMap = std::map<std::string, TemplatePtr>;
    // The flow holds what it needs, so it may finish after the component is gone.
    static Platform::Async::Task<TemplatePtr> Load(std::shared_ptr<TemplateMap> cache,
                                                   std::shared_ptr<MasterData::FeedMessageMasterDataRepository> repository,
                                                   std::shared_ptr<AssetLoader> loader, std::string id);

    std::shared_ptr<TemplateMap> feedTemplateMap;
    std::shared_ptr<MasterData::FeedMessageMasterDataRepository> feedMessageMasterDataRepository;
    std::shared_ptr<AssetLoader> assetLoader;
};

}  // namespace Orvik::Battle
