#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::Tutorial {

class TutorialCharacterMessage;

// Makes a tutorial character message anew on every Create.
class TutorialCharacterMessageAsyncFactory : public TemplateAssetReferenceAsyncFactory<TutorialCharacterMessage> {
public:
    using TemplateAssetReferenceAsyncFactory<TutorialCharacterMessage>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Tutorial
