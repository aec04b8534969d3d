#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::Characters {

class AdvStoryUIView;

// The installer inside the story screen: binds the story view's lazy on a loader of its own, which
// goes with the installer.
class StoryUIInstaller : public Platform::DI::MonoInstaller {
public:
    // Makes the story view once and hands it out on every Get.
    class AdvStoryUiViewAsyncLazy : public TemplateAssetReferenceAsyncLazy<AdvStoryUIView> {
    public:
        using TemplateAssetReferenceAsyncLazy<AdvStoryUIView>::TemplateAssetReferenceAsyncLazy;
    };

    // Authored.
    Platform::Assets::AssetReference advStoryUIViewTemplateAssetReference;

    StoryUIInstaller() : assetLoader(std::make_unique<Orvik::AssetLoader>()) {}
    // A copy owns a loader of its own.
    StoryUIInstaller(const StoryUIInstaller& other)
        : MonoInstaller(other),
          advStoryUIViewTemplateAssetReference(other.advStoryUIViewTemplateAssetReference),
          assetLoader(std::make_unique<Orvik::AssetLoader>()) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

protected:
    void OnDestroy() override { assetLoader->Dispose(); }

private:
    std::unique_ptr<Orvik::AssetLoader> assetLoader;
};

}  // namespace Orvik::Characters
