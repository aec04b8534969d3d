#include "src/remoteapi/ApiCacheController.h"

#include "platform/di/DiContainer.h"

namespace Orvik::RemoteAPI {

ApiCacheController::ApiCacheController(std::vector<std::shared_ptr<IApiCacheControllable>> apis)
    : apis_(std::move(apis)) {}

ApiCacheController::ApiCacheController(Platform::DI::DiContainer& container)
    : ApiCacheController(container.ResolveAll<IApiCacheControllable>()) {}

void ApiCacheController::Clear(ApiCacheClearType apiCacheClearType) {
    for (const auto& api : apis_) api->Clear(apiCacheClearType);
    onCleared_.OnNext(apiCacheClearType);
}

void ApiCacheController::ClearOtherPublicProfile(const std::string& playerId) {
    for (const auto& api : apis_) {
        if (auto* profiles = dynamic_cast<IOtherPublicProfileCache*>(api.get()))
            profiles->ClearPublicProfileCache(playerId);
    }
}

}  // namespace Orvik::RemoteAPI
