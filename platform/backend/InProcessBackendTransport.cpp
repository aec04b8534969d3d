#include "platform/backend/InProcessBackendTransport.h"

#include <deque>
#include <exception>
#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/FramePump.h"
#include "platform/core/Time.h"

namespace Platform::Backend {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::FramePump;

struct InProcessBackendTransport::Impl {
    struct Pending {
        BackendWireRequest request;
        int sentFrame = 0;
        TaskCompletionSource<BackendWireAnswer> done;
    };

    explicit Impl(Handler h) : handler(std::move(h)) {}

    void Tick() {
        int frame = Platform::Core::Time::frameCount();
        // Requests sent while these run wait for the next frame.
        std::vector<Pending> ready;
        while (!pending.empty() && pending.front().sentFrame < frame) {
            ready.push_back(std::move(pending.front()));
            pending.pop_front();
        }
        for (auto& item : ready) {
            BackendWireAnswer answer;
            try {
                answer = handler(item.request);
            } catch (const std::exception& e) {
                answer = BackendWireAnswer{0, {}, e.what()};
            } catch (...) {
                answer = BackendWireAnswer{0, {}, "the handler failed"};
            }
            if (answer.transportError.empty() && answer.status == 0) answer.transportError = "no answer";
            item.done.TrySetResult(std::move(answer));
        }
    }

    Handler handler;
    std::deque<Pending> pending;
    std::unique_ptr<FramePump> pump;
};

InProcessBackendTransport::InProcessBackendTransport(Handler handler)
    : impl_(std::make_shared<Impl>(std::move(handler))) {
    std::weak_ptr<Impl> weak = impl_;
    impl_->pump = std::make_unique<FramePump>(
        [weak] {
            if (auto impl = weak.lock()) impl->Tick();
        },
        // The engine has freed the flows waiting for these.
        [weak] {
            auto impl = weak.lock();
            if (!impl) return;
            // Moved out first: freeing a waiting flow may release this transport, and with it
            // call back in here.
            auto dropped = std::move(impl->pending);
            impl->pending.clear();
        });
}

InProcessBackendTransport::~InProcessBackendTransport() = default;

Task<BackendWireAnswer> InProcessBackendTransport::Send(BackendWireRequest request) {
    impl_->pump->Ensure();
    Impl::Pending item{std::move(request), Platform::Core::Time::frameCount(), {}};
    auto task = item.done.GetTask();
    impl_->pending.push_back(std::move(item));
    return task;
}

}  // namespace Platform::Backend
