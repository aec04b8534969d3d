#include "src/app/AbstractSceneRoot.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Debug.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Debug;

void AbstractSceneRoot::Inject(Platform::DI::DiContainer& c) {
    container = &c;
    Debug::Log("Abstract class injection");
    Initialize().Forget();
}

void AbstractSceneRoot::SetToken(std::shared_ptr<ISceneLoadToken> value) {
    token = std::move(value);
    if (tokenSet) return;
    tokenSet = true;
    onTokenSet.OnNext(Platform::Reactive::Unit{});
    onTokenSet.OnCompleted();
}

std::string AbstractSceneRoot::LogName() const {
    // The run-time type's own name, as the log lines of every root begin.
    return SceneObjectUtils::TypeName(typeid(*this));
}

Task<> AbstractSceneRoot::Initialize() {
    auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    Debug::Log(LogName() + " Initialize");
    if (!tokenSet) {
        Platform::Async::TaskCompletionSource<> tokenArrived;
        auto subscription = onTokenSet.Subscribe([tokenArrived](Platform::Reactive::Unit) { tokenArrived.TrySetResult(); });
        auto registration = cancellation.Register([tokenArrived] { tokenArrived.TrySetCanceled(); });
        co_await tokenArrived.GetTask();
        registration.Dispose();
        subscription->Dispose();
    }
    Debug::Log(LogName() + " Token set");
    Platform::Core::Ref<AbstractSceneRoot> self(this);
    try {
        auto awaited29 = Platform::Async::NextFrame(cancellation);
        co_await awaited29;
        auto preload = Preload();
        co_await preload;
        auto awaited30 = Platform::Async::NextFrame(cancellation);
        co_await awaited30;
        Debug::Log(LogName() + " Preload done");
        SceneReady();
    } catch (const Platform::Async::OperationCanceledException&) {
        throw;
    } catch (...) {
        // Whoever waits for the scene learns of the failure instead of waiting for ever.
        if (self) onSceneReady.OnError(std::current_exception());
        throw;
    }
    ready = true;
    onSceneReady.OnNext(Platform::Reactive::Unit{});
    onSceneReady.OnCompleted();
    Debug::Log(LogName() + " Scene ready");
}

}  // namespace Orvik
