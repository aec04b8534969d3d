#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

// Makes the battle top screen once and hands it out on every Get.
class BattleTopUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik
