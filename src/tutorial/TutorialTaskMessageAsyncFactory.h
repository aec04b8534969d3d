#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::Tutorial {

class TutorialTaskMessage;

// Makes a tutorial task message anew on every Create.
class TutorialTaskMessageAsyncFactory : public TemplateAssetReferenceAsyncFactory<TutorialTaskMessage> {
public:
    using TemplateAssetReferenceAsyncFactory<TutorialTaskMessage>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Tutorial
