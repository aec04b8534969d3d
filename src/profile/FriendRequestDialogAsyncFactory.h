#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Profile {

class FriendRequestDialogArg;

// Makes the friend request dialog anew on every Create, with its argument.
class FriendRequestDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, FriendRequestDialogArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, FriendRequestDialogArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Profile
