#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class GachaUIArg;

// The installer of the gacha screen.
class GachaInstaller {
public:
    // Makes the gacha screen once and hands it out on every Get; an argument counts when it is made.
    class GachaUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, GachaUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, GachaUIArg>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik
