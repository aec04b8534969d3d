#include "platform/tween/TweenEvent.h"

#include <algorithm>

namespace Platform::Tween {

int TweenEvent::AddListener(Listener listener) {
    int id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return id;
}

void TweenEvent::RemoveListener(int id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries_.end()) return;
    (*it)->removed = true;
    entries_.erase(it);
}

void TweenEvent::Invoke() {
    // The snapshot keeps each listener alive while it runs, even if it removes itself.
    auto snapshot = entries_;
    for (const auto& entry : snapshot)
        if (!entry->removed) entry->listener();
}

}  // namespace Platform::Tween
