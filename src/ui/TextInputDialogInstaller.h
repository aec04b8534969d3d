#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::UI {

// Binds the one text-input dialog factory of its container, over a loader of its own that goes
// with the installer's object.
class TextInputDialogInstaller : public Platform::DI::MonoInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference textInputDialogAssetReference;

    TextInputDialogInstaller() = default;
    TextInputDialogInstaller(const TextInputDialogInstaller& other)
        : MonoInstaller(other), textInputDialogAssetReference(other.textInputDialogAssetReference) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

    const std::shared_ptr<Orvik::AssetLoader> AssetLoader = std::make_shared<Orvik::AssetLoader>();

protected:
    void OnDestroy() override;
};

}  // namespace Orvik::UI
