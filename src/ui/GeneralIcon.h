#pragma once
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/addressable/AssetLoader.h"
#include "src/ui/AsyncIcon.h"

namespace Orvik::Icon {

// A picture named by its own path (the icon path of a catalog item's custom data), loaded through
// a loader of its own. The newest call wins.
class GeneralIcon : public AsyncIcon {
public:
    GeneralIcon();
    GeneralIcon(const GeneralIcon& other) : AsyncIcon(other), assetLoader(std::make_shared<AssetLoader>()) {}

    Platform::Async::Task<> SetIconPath(std::string path);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<AssetLoader> assetLoader;
    std::shared_ptr<Platform::Async::CancellationTokenSource> cts;
};

}  // namespace Orvik::Icon
