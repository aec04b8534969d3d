#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {

class SkillDetailToast;

// Makes each skill detail popup afresh from its template.
class SkillDetailToastAsyncFactory : public TemplateAssetReferenceAsyncFactory<SkillDetailToast> {
public:
    using TemplateAssetReferenceAsyncFactory<SkillDetailToast>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI
