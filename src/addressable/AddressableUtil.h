#pragma once
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik {

class AddressableUtil {
public:
    // Ends once the operation has finished (checked every frame at Update); never fails, and a set
    // cancellation signal does not end it earlier. An invalid handle ends it at once.
    static Platform::Async::Task<> WaitForComplete(Platform::Assets::AsyncOperationHandle<> handle,
                                                   Platform::Async::CancellationToken cancellation);
    // Checks for newer content catalogs and applies them; AssetLoadException when either step fails.
    static Platform::Async::Task<> UpdateAddressableCatalogs();
};

}  // namespace Orvik
