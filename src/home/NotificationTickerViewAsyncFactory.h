#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::Home {

class NotificationTicker;

// Makes the notification ticker view anew on every Create.
class NotificationTickerViewAsyncFactory : public TemplateAssetReferenceAsyncFactory<NotificationTicker> {
public:
    using TemplateAssetReferenceAsyncFactory<NotificationTicker>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Home
