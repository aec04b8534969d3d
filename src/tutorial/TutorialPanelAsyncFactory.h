#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::Tutorial {

class TutorialPanel;

// Makes a tutorial panel anew on every Create.
class TutorialPanelAsyncFactory : public TemplateAssetReferenceAsyncFactory<TutorialPanel> {
public:
    using TemplateAssetReferenceAsyncFactory<TutorialPanel>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Tutorial
