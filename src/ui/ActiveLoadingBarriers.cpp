/*
 * Keeps the open overlay requests in order of opening and, after each change, tells the barrier
 * what to show: disabled when the list is empty, otherwise enabled with the text EnableNewestText
 * picks.
 */
#include "src/ui/ActiveLoadingBarriers.h"

#include <algorithm>

#include "src/ui/LoadingBarrier.h"
#include "src/ui/LoadingBarrierHandle.h"

namespace Orvik::UI {

ActiveLoadingBarriers::ActiveLoadingBarriers(LoadingBarrier* barrier) : barrier(barrier) {}

std::shared_ptr<LoadingBarrierHandle> ActiveLoadingBarriers::Enable(const std::string& text) {
    auto handle = std::make_shared<LoadingBarrierHandle>(text);
    handles.push_back(handle);
    EnableNewestText();
    return handle;
}

void ActiveLoadingBarriers::Disable(const std::shared_ptr<LoadingBarrierHandle>& handle) {
    handles.erase(std::remove(handles.begin(), handles.end(), handle), handles.end());
    if (handles.empty()) {
        if (auto* b = barrier.get()) b->Disable();
        return;
    }
    EnableNewestText();
}

// With "Saving" opened first and an empty text second, the search from the newest back gives
// "Saving". If all texts are empty, the barrier is still enabled, with an empty one.
void ActiveLoadingBarriers::EnableNewestText() {
    std::string text;
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        if (!(*it)->Text.empty()) {
            text = (*it)->Text;
            break;
        }
    }
    if (auto* b = barrier.get()) b->Enable(text);
}

}  // namespace Orvik::UI
