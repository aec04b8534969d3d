#pragma once
#include "platform/assets/AssetReference.h"
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class SkillEquipUIArg;

// The installer of the skill equip screen: binds the screen's factory on this installer's loader.
class SkillEquipInstaller : public UI::AbstractRootUIInstaller {
public:
    // Makes the skill equip screen anew on every Create, with its argument.
    class SkillEquipUIAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, SkillEquipUIArg> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot, SkillEquipUIArg>::TemplateAssetReferenceAsyncFactory;
    };

    // Authored.
    Platform::Assets::AssetReference skillEquipUITemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Characters
