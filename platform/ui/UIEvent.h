#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Platform::UI {

// A multicast callback list (a button's onClick, a toggle's onValueChanged). Listeners run in the
// order they were added; one may add or remove listeners while the event runs: a removed one is
// not called again, an added one runs from the next Invoke. A copy starts without listeners, as
// the listeners point at the original's world.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(listener), false});
        entries_.push_back(entry);
        return entry->id;
    }
    void RemoveListener(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() {
        for (auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }
    int ListenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& entry : snapshot)
            if (!entry->removed) entry->listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace Platform::UI
