#include "src/addressable/AddressableUtil.h"

#include "platform/assets/Addressables.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "src/addressable/AssetLoadException.h"

namespace Orvik {

using Platform::Assets::Addressables;
using Platform::Assets::AsyncOperationHandle;
using Platform::Assets::AsyncOperationStatus;
using Platform::Async::Task;
using Platform::Core::PlayerLoopTiming;

Task<> AddressableUtil::WaitForComplete(AsyncOperationHandle<> handle, Platform::Async::CancellationToken cancellation) {
    try {
        // Tasks are awaited by name: GCC 12 destroys temporaries made inside a co_await expression
        // (here the lambda turned into std::function) twice.
        auto finished = Platform::Async::WaitUntil(
            [handle] { return !handle.IsValid() || handle.Status() != AsyncOperationStatus::None; }, PlayerLoopTiming::Update);
        co_await finished;
        auto done = Platform::Async::WaitUntil([handle] { return !handle.IsValid() || handle.IsDone(); },
                                               PlayerLoopTiming::Update, cancellation);
        co_await done;
    } catch (...) {
        // Waiting never fails: whoever waits looks at the handle afterwards.
    }
}

Task<> AddressableUtil::UpdateAddressableCatalogs() {
    std::vector<std::string> catalogs;
    bool answered = true;
    try {
        auto check = Addressables::CheckForCatalogUpdates(true).ToTask();
        catalogs = co_await check;
    } catch (...) {
        answered = false;
    }
    if (!answered) throw AssetLoadException();
    if (catalogs.empty()) co_return;

    // An update that fails would leave the catalogs naming content the server may no longer have,
    // so it fails like the check does.
    bool updated = true;
    try {
        auto update = Addressables::UpdateCatalogs(std::move(catalogs), true).ToTask();
        co_await update;
    } catch (...) {
        updated = false;
    }
    if (!updated) throw AssetLoadException();
}

}  // namespace Orvik
