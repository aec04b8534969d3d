#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

// Makes the incoming invitations list anew on every Create.
class IncomingInvitationUIAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik
