#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::GachaStage {

class GachaStageUIArg;

// The installer of the gacha stage screen.
class GachaStageInstaller {
public:
    // Makes the gacha stage screen once and hands it out on every Get; an argument counts when it is made.
    class MainUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, GachaStageUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, GachaStageUIArg>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik::GachaStage
