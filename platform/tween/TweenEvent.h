#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Tween {

// A multicast event. Listeners run in the order they were added; one may add or remove listeners,
// itself included, while the event runs: a removed listener is not called again, an added one runs
// from the next Invoke.
class TweenEvent {
public:
    using Listener = std::function<void()>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void Invoke();

private:
    struct Entry {
        int id;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace Platform::Tween
