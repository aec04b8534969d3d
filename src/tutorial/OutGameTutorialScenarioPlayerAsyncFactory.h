#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::Tutorial {

class OutGameTutorialScenarioPlayer;

// Makes the out-of-battle tutorial scenario player anew on every Create.
class OutGameTutorialScenarioPlayerAsyncFactory : public TemplateAssetReferenceAsyncFactory<OutGameTutorialScenarioPlayer> {
public:
    using TemplateAssetReferenceAsyncFactory<OutGameTutorialScenarioPlayer>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Tutorial
