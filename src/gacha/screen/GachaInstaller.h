#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class GachaUIArg;

// The gacha scene's installer: the draw's services for the scene and the gacha screen's lazy on a
// loader of its own, which goes with the installer.
class GachaInstaller : public Platform::DI::MonoInstaller {
public:
    // Makes the gacha screen once and hands it out on every Get; an argument counts when it is made.
    class GachaUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, GachaUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, GachaUIArg>::TemplateAssetReferenceAsyncLazy;
    };

    // Authored: the gacha screen's template.
    Platform::Assets::AssetReference shopUITemplateAssetReference;

    GachaInstaller() : assetLoader(std::make_unique<Orvik::AssetLoader>()) {}
    // A copy owns a loader of its own.
    GachaInstaller(const GachaInstaller& other)
        : MonoInstaller(other), shopUITemplateAssetReference(other.shopUITemplateAssetReference), assetLoader(std::make_unique<Orvik::AssetLoader>()) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

protected:
    void OnDestroy() override { assetLoader->Dispose(); }

private:
    std::unique_ptr<Orvik::AssetLoader> assetLoader;
};

}  // namespace Orvik
