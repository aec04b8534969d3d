#pragma once
#include <memory>

#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::UI {

// Base of the screens' installers: owns one asset loader, made with the installer and disposed
// when the installer's object is destroyed, from which a subclass builds its screen's factory. It
// binds nothing itself.
class AbstractRootUIInstaller : public Platform::DI::MonoInstaller {
public:
    AbstractRootUIInstaller() : loader(std::make_unique<Orvik::AssetLoader>()) {}
    // A copy owns a loader of its own.
    AbstractRootUIInstaller(const AbstractRootUIInstaller& other)
        : MonoInstaller(other), loader(std::make_unique<Orvik::AssetLoader>()) {}

    Orvik::AssetLoader& GetAssetLoader() const { return *loader; }

protected:
    void OnDestroy() override { loader->Dispose(); }

private:
    std::unique_ptr<Orvik::AssetLoader> loader;
};

}  // namespace Orvik::UI
