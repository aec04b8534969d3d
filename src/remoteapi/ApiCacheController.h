#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Subjects.h"
#include "src/remoteapi/ApiCacheClearType.h"

namespace Platform::DI {
class DiContainer;
}

namespace Orvik::RemoteAPI {

// Tells every caching API class what happened, then publishes it (to subscribers of that moment).
class ApiCacheController {
public:
    explicit ApiCacheController(std::vector<std::shared_ptr<IApiCacheControllable>> apis);
    // Every IApiCacheControllable the container binds, in binding order, resolved once.
    explicit ApiCacheController(Platform::DI::DiContainer& container);

    // The classes in order; one that throws stops the rest, and nothing is published.
    void Clear(ApiCacheClearType apiCacheClearType);
    // Drops that player's cached public profile wherever one is kept; publishes nothing.
    void ClearOtherPublicProfile(const std::string& playerId);
    Platform::Reactive::Observable<ApiCacheClearType> OnCleared() const { return onCleared_; }

private:
    std::vector<std::shared_ptr<IApiCacheControllable>> apis_;
    Platform::Reactive::Subject<ApiCacheClearType> onCleared_;
};

}  // namespace Orvik::RemoteAPI
