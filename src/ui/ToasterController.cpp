/*
 * Queues toast requests and plays them one after another, giving each caller a task that follows
 * its own toast. Notify and the static Request lead to Enqueue, which stores a shared request and
 * returns the task of its completion source. When its turn comes, Run creates the toast, shows it,
 * hides it, destroys it and settles that source. Update drives the queue.
 */
#include "src/ui/ToasterController.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/ui/Toast.h"

namespace Orvik::UI {

using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Shop::BattlePassPurchaseLevelToastArg;

// One request in the queue.
struct ToasterController::ToastRequest {
    // Either the text to show or the two purchase levels; Run picks the matching Show overload
    // from the alternative held.
    std::variant<std::string, BattlePassPurchaseLevelToastArg> content;
    bool tapToClose = false;
    CancellationToken cancellation;
    TaskCompletionSource<> completion;

    // Ends the caller's wait as dropped, on the next update: the queue drops a request inside its
    // own bookkeeping, which a resumed caller must not re-enter.
    void Drop() const {
        // The continuation holds its own copy of the source, so it does not need the request to be
        // alive when it runs.
        auto source = completion;
        auto fail = [source] { source.TrySetException(std::make_exception_ptr(ToastDroppedException())); };
        // Without a running engine there is no next update to wait for, so the caller is failed on
        // the spot.
        if (auto* engine = Platform::Core::Engine::Current(); engine && !engine->IsShutDown())
            engine->AddContinuation(Platform::Core::PlayerLoopTiming::Update, fail);
        else
            fail();
    }
};

void ToasterController::Inject(Platform::DI::DiContainer& container) {
    toastAsyncFactory = container.Resolve<ToastAsyncFactory>();
}

Task<> ToasterController::Notify(std::string text, bool tapToClose, CancellationToken cancellation) {
    return Enqueue(std::move(text), tapToClose, cancellation);
}

Task<> ToasterController::Notify(BattlePassPurchaseLevelToastArg arg, bool tapToClose, CancellationToken cancellation) {
    return Enqueue(arg, tapToClose, cancellation);
}

Task<> ToasterController::Enqueue(std::variant<std::string, BattlePassPurchaseLevelToastArg> content, bool tapToClose,
                                  CancellationToken cancellation) {
    auto request = std::make_shared<ToastRequest>();
    request->content = std::move(content);
    request->tapToClose = tapToClose;
    request->cancellation = cancellation;
    auto task = request->completion.GetTask();
    Platform::Core::Ref<ToasterController> self(this);
    // The queue's own token is not used: only the caller's counts.
    taskQueue.Enqueue(
        [self, request](CancellationToken) {
            // The factory is read when the turn comes, not when the request is queued. If the
            // controller is gone by then, Run gets null and fails the request.
            auto* controller = self.get();
            return Run(controller ? controller->toastAsyncFactory : nullptr, request);
        },
        [request] { request->Drop(); });
    return task;
}

Task<> ToasterController::Request(std::string text, bool tapToClose, CancellationToken cancellation) {
    if (auto* controller = Instance()) return controller->Notify(std::move(text), tapToClose, cancellation);
    // The failure travels in the task, so a caller meets it when awaiting, like the other ways a
    // toast can fail.
    return Task<>::FromException(std::make_exception_ptr(std::logic_error("No ToasterController to show a toast")));
}

Task<> ToasterController::Request(BattlePassPurchaseLevelToastArg arg) {
    // With no tap and no token, this toast leaves by its display time or with its object.
    if (auto* controller = Instance()) return controller->Notify(arg, false, CancellationToken::None());
    return Task<>::FromException(std::make_exception_ptr(std::logic_error("No ToasterController to show a toast")));
}

// Static, with both arguments held by value, so a run in progress does not depend on the
// controller staying alive.
Task<> ToasterController::Run(std::shared_ptr<ToastAsyncFactory> factory, std::shared_ptr<ToastRequest> request) {
    Toast* created = nullptr;
    try {
        if (!factory) throw std::logic_error("ToasterController has no toast factory");
        auto creation = factory->Create();
        created = co_await creation;
        if (!created) throw std::runtime_error("The toast template holds no toast");
    } catch (...) {
        request->completion.TrySetException(std::current_exception());
        // Thrown on as well, so that the queue's task fails along with the caller's.
        throw;
    }
    Platform::Core::Ref<Toast> toast(created);
    // A catch handler may not contain co_await, so the failure is kept here until the toast has
    // been hidden and destroyed.
    std::exception_ptr failure;
    try {
        auto* text = std::get_if<std::string>(&request->content);
        auto show = text ? created->Show(*text, request->tapToClose, request->cancellation)
                         : created->Show(std::get<BattlePassPurchaseLevelToastArg>(request->content), request->tapToClose,
                                         request->cancellation);
        co_await show;
    } catch (const OperationCanceledException&) {
        // Settles a cancelled caller's task before the fade-out; the toast is still hidden and
        // destroyed below.
        request->completion.TrySetCanceled();
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* shown = toast.get()) {
        auto hide = shown->Hide();
        co_await hide;
    }
    // Looked up again because the toast may have been destroyed while it faded out.
    if (auto* shown = toast.get()) Platform::Core::Object::Destroy(shown->gameObject());
    if (failure) {
        request->completion.TrySetException(failure);
        std::rethrow_exception(failure);
    }
    // Has no effect after a cancellation, which has already settled the source.
    request->completion.TrySetResult();
}

void ToasterController::Update() { taskQueue.Update(); }

void ToasterController::OnDestroy() {
    taskQueue.Dispose();
    UniqueBehaviour::OnDestroy();
}

}  // namespace Orvik::UI
