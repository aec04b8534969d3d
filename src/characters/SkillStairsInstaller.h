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

class SkillStairsUIArg;

// The installer of the skill stairs scene: binds the screen's lazy on a loader of its own, which
// goes with the installer.
class SkillStairsInstaller : public Platform::DI::MonoInstaller {
public:
    // Makes the skill stairs screen once and hands it out on every Get; an argument counts when it is made.
    class CharacterSkillUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, SkillStairsUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, SkillStairsUIArg>::TemplateAssetReferenceAsyncLazy;
    };

    // Authored.
    Platform::Assets::AssetReference characterSkillUITemplateAssetReference;

    SkillStairsInstaller() : assetLoader(std::make_unique<Orvik::AssetLoader>()) {}
    // A copy owns a loader of its own.
    SkillStairsInstaller(const SkillStairsInstaller& other)
        : MonoInstaller(other),
          characterSkillUITemplateAssetReference(other.characterSkillUITemplateAssetReference),
          assetLoader(std::make_unique<Orvik::AssetLoader>()) {}

    Orvik::AssetLoader& AssetLoader() const { return *assetLoader; }
    void InstallBindings(Platform::DI::DiContainer& container) override;

protected:
    void OnDestroy() override { assetLoader->Dispose(); }

private:
    std::unique_ptr<Orvik::AssetLoader> assetLoader;
};

}  // namespace Orvik::Characters
