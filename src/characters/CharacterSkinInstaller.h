#pragma once
#include "platform/assets/AssetReference.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class CharacterSkinUIArg;

// The installer of the skin select screen: binds the screen's lazy on this installer's loader and
// the where-to-get service the screen asks.
class CharacterSkinInstaller : public UI::AbstractRootUIInstaller {
public:
    // Makes the skin select screen once and hands it out on every Get; an argument counts when it is made.
    class CharacterSkinSelectUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, CharacterSkinUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, CharacterSkinUIArg>::TemplateAssetReferenceAsyncLazy;
    };

    // Authored.
    Platform::Assets::AssetReference characterSkinSelectUITemplateAssetReference;

    CharacterSkinInstaller() = default;
    CharacterSkinInstaller(const CharacterSkinInstaller& other)
        : AbstractRootUIInstaller(other), characterSkinSelectUITemplateAssetReference(other.characterSkinSelectUITemplateAssetReference) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Characters
