#pragma once
#include <functional>
#include <map>

namespace Platform::Timeline {

class PlayableDirector;

// Listeners of one kind of director event (played, paused, stopped), called in the order added.
class DirectorEvent {
public:
    using Listener = std::function<void(PlayableDirector*)>;

    int Add(Listener listener) {
        listeners_[nextId_] = std::move(listener);
        return nextId_++;
    }
    void Remove(int id) { listeners_.erase(id); }
    void Invoke(PlayableDirector* director) const {
        // A listener may add or remove listeners: call the ones there were.
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners)
            if (listener) listener(director);
    }

private:
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace Platform::Timeline
