#pragma once
#include "platform/assets/AssetReference.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class CharacterDetailUIArg;

// The installer of the character detail screen: its lazy on this installer's loader, and the list's
// parameter and lobby selection subject where the character select installer has not bound them.
class CharacterDetailInstaller : public UI::AbstractRootUIInstaller {
public:
    // Makes the character detail screen once and hands it out on every Get; an argument counts when it is made.
    class CharacterDetailUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, CharacterDetailUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, CharacterDetailUIArg>::TemplateAssetReferenceAsyncLazy;
    };

    // Authored.
    Platform::Assets::AssetReference characterDetailUITemplateAssetReference;

    CharacterDetailInstaller() = default;
    CharacterDetailInstaller(const CharacterDetailInstaller& other)
        : AbstractRootUIInstaller(other), characterDetailUITemplateAssetReference(other.characterDetailUITemplateAssetReference) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Characters
