#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class ChatUIArg;

// Makes the chat screen once and hands it out on every Get; an argument counts when it is made.
class ChatUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, ChatUIArg> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot, ChatUIArg>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik
