#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::Home {

// Binds the one NotificationTickerController (a new component on a new object, made when first
// resolved) and the factory of its ticker views over this installer's own asset loader.
class NotificationTickerInstaller : public Platform::DI::MonoInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference notificationTickerTemplateAssetReference;

    NotificationTickerInstaller();
    NotificationTickerInstaller(const NotificationTickerInstaller& other);

    void InstallBindings(Platform::DI::DiContainer& container) override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<AssetLoader> assetLoader;
};

}  // namespace Orvik::Home
