#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class StoryUIArg;

// The installer of the story scene: binds the story screen's lazy on a loader of its own, which
// goes with the installer.
class StoryInstaller : public Platform::DI::MonoInstaller {
public:
    // Makes the story screen once and hands it out on every Get; an argument counts when it is made.
    class StoryUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, StoryUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, StoryUIArg>::TemplateAssetReferenceAsyncLazy;
    };

    // Authored.
    Platform::Assets::AssetReference storyUITemplateAssetReference;

    StoryInstaller() : assetLoader(std::make_unique<Orvik::AssetLoader>()) {}
    // A copy owns a loader of its own.
    StoryInstaller(const StoryInstaller& other)
        : MonoInstaller(other),
          storyUITemplateAssetReference(other.storyUITemplateAssetReference),
          assetLoader(std::make_unique<Orvik::AssetLoader>()) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

protected:
    void OnDestroy() override { assetLoader->Dispose(); }

private:
    std::unique_ptr<Orvik::AssetLoader> assetLoader;
};

}  // namespace Orvik::Characters
