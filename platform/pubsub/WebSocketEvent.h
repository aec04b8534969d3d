#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"

namespace Platform::PubSub {

// One event of a websocket: handlers in the order they were added, each known by the id Add gave.
// Raising works on a snapshot, so a handler may add or remove handlers (its own too); a handler that
// throws is logged and the others still run.
template <class... Args>
class WebSocketEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    bool Empty() const { return handlers_.empty(); }

    void Raise(Args... args) const {
        auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot) {
            if (!Contains(id)) continue;  // removed by an earlier handler of this raise
            try {
                handler(args...);
            } catch (const std::exception& e) {
                Platform::Core::Debug::LogException(e);
            } catch (...) {
                Platform::Core::Debug::LogError("A websocket event handler failed");
            }
        }
    }

private:
    bool Contains(int id) const {
        for (const auto& entry : handlers_)
            if (entry.first == id) return true;
        return false;
    }

    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace Platform::PubSub
