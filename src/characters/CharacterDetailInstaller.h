#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class CharacterDetailUIArg;

// The installer of the character detail screen.
class CharacterDetailInstaller {
public:
    // Makes the character detail screen once and hands it out on every Get; an argument counts when it is made.
    class CharacterDetailUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, CharacterDetailUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, CharacterDetailUIArg>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik::Characters
