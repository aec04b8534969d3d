#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Orvik::UI {

class LoadingBarrier;
class LoadingBarrierHandle;

// The application's ordered list of open loading-overlay requests, oldest first, and how it drives
// the one loading barrier: the overlay blocks input while any request is open, shows the text of
// the newest open request that has one, and goes away when the last one closes.
class ActiveLoadingBarriers {
public:
    explicit ActiveLoadingBarriers(LoadingBarrier* barrier);

    std::shared_ptr<LoadingBarrierHandle> Enable(const std::string& text);
    // A handle that is not in the list is ignored by the removal; the overlay is recomputed.
    void Disable(const std::shared_ptr<LoadingBarrierHandle>& handle);
    const std::vector<std::shared_ptr<LoadingBarrierHandle>>& Handles() const { return handles; }

private:
    void EnableNewestText();

    Platform::Core::Ref<LoadingBarrier> barrier;
    std::vector<std::shared_ptr<LoadingBarrierHandle>> handles;
};

}  // namespace Orvik::UI
