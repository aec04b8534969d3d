#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::Tutorial {

// Binds the factories of the tutorial widgets, each a single instance over this installer's loader.
// The out-of-battle tutorials' player, context, scenarios and entry join these with their issue.
class TutorialInstaller : public Platform::DI::MonoInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference tutorialPanelTemplateAssetReference;
    Platform::Assets::AssetReference tutorialTaskMessageAsset;
    Platform::Assets::AssetReference tutorialCharacterMessageAsset;

    TutorialInstaller() = default;
    // A copy loads through a loader of its own.
    TutorialInstaller(const TutorialInstaller& other)
        : MonoInstaller(other),
          tutorialPanelTemplateAssetReference(other.tutorialPanelTemplateAssetReference),
          tutorialTaskMessageAsset(other.tutorialTaskMessageAsset),
          tutorialCharacterMessageAsset(other.tutorialCharacterMessageAsset) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

    // Every factory loads through it; it goes, with all it loaded, when the installer is destroyed.
    const std::shared_ptr<Orvik::AssetLoader> AssetLoader = std::make_shared<Orvik::AssetLoader>();

protected:
    void OnDestroy() override;
};

}  // namespace Orvik::Tutorial
