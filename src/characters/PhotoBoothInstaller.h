#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::PhotoBooth {

class PhotoBoothPresenter;

// The installer of a photo booth.
class PhotoBoothInstaller {
public:
    // Makes a photo booth anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<PhotoBoothPresenter> {
    public:
        using TemplateAssetReferenceAsyncFactory<PhotoBoothPresenter>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik::PhotoBooth
