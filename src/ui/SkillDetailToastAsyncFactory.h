#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {

class SkillDetailToast;

// Makes a skill detail popup anew on every Create.
class SkillDetailToastAsyncFactory : public TemplateAssetReferenceAsyncFactory<SkillDetailToast> {
public:
    using TemplateAssetReferenceAsyncFactory<SkillDetailToast>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI
