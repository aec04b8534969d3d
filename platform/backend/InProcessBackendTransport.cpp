#include "platform/backend/InProcessBackendTransport.h"

#include <deque>
#include <exception>
#include <map>
#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace Platform::Backend {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::Engine;

struct InProcessBackendTransport::Impl {
    struct Pending {
        BackendWireRequest request;
        int sentFrame = 0;
        TaskCompletionSource<BackendWireAnswer> done;
    };

    explicit Impl(Handler h) : handler(std::move(h)) {}

    // Each engine (each client of a process) answers its own requests in its own frames: a flow is
    // resumed only by the engine it runs in.
    void Tick(const Engine* engine) {
        auto lane = pending.find(engine);
        if (lane == pending.end()) return;
        int frame = Platform::Core::Time::frameCount();
        // Requests sent while these run wait for the next frame.
        std::vector<Pending> ready;
        while (!lane->second.empty() && lane->second.front().sentFrame < frame) {
            ready.push_back(std::move(lane->second.front()));
            lane->second.pop_front();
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

    void Attach(const std::shared_ptr<Impl>& self, Engine& engine) {
        if (!pending.try_emplace(&engine).second) return;
        std::weak_ptr<Impl> weak = self;
        const Engine* key = &engine;
        engine.AddAction(Platform::Core::PlayerLoopTiming::EarlyUpdate, [weak, key] {
            auto impl = weak.lock();
            if (!impl) return false;
            impl->Tick(key);
            return true;
        });
        // The engine has freed the flows waiting for these.
        engine.AddShutdownHook([weak, key] {
            auto impl = weak.lock();
            if (!impl) return;
            auto lane = impl->pending.find(key);
            if (lane == impl->pending.end()) return;
            // Moved out first: freeing a waiting flow may release this transport, and with it
            // call back in here.
            auto dropped = std::move(lane->second);
            impl->pending.erase(lane);
        });
    }

    Handler handler;
    std::map<const Engine*, std::deque<Pending>> pending;
};

InProcessBackendTransport::InProcessBackendTransport(Handler handler) : impl_(std::make_shared<Impl>(std::move(handler))) {}

InProcessBackendTransport::~InProcessBackendTransport() = default;

Task<BackendWireAnswer> InProcessBackendTransport::Send(BackendWireRequest request) {
    auto& engine = Engine::Require();
    impl_->Attach(impl_, engine);
    Impl::Pending item{std::move(request), Platform::Core::Time::frameCount(), {}};
    auto task = item.done.GetTask();
    impl_->pending[&engine].push_back(std::move(item));
    return task;
}

}  // namespace Platform::Backend
