#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class CharacterSkinUIArg;

// The installer of the skin select screen.
class CharacterSkinInstaller {
public:
    // Makes the skin select screen once and hands it out on every Get; an argument counts when it is made.
    class CharacterSkinSelectUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, CharacterSkinUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, CharacterSkinUIArg>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik::Characters
