#pragma once
#include <functional>

#include "platform/async/TaskCompletionSource.h"

namespace Orvik {

// Makes a task from a completion callback: the action receives the source at once and completes it
// now or later (from a stream subscription, an event, another flow).
struct TaskExtension {
    template <class T>
    static Platform::Async::Task<T> Create(const std::function<void(Platform::Async::TaskCompletionSource<T>)>& action) {
        Platform::Async::TaskCompletionSource<T> source;
        action(source);
        return source.GetTask();
    }
    static Platform::Async::Task<> Create(const std::function<void(Platform::Async::TaskCompletionSource<>)>& action) {
        return Create<void>(action);
    }
};

}  // namespace Orvik
