/*
 * Turns the observer's ready stream into a task that can be awaited and can also end by
 * cancellation. Run puts the observer, the completion and both registrations into one shared
 * state, gives that state to the session and to the optional component, and holds only a weak
 * reference while it waits.
 */
#include "src/network/AllPeersWait.h"

#include <memory>

#include "platform/async/TaskCompletionSource.h"
#include "platform/reactive/Disposables.h"
#include "src/data/Exceptions.h"
#include "src/network/AllClientsReadyObserver.h"
#include "src/network/NetworkSession.h"

namespace Orvik::Network {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

// Finish stops the sources of completion but keeps the objects, while Dispose, called by an owner,
// also destroys the completion itself.
class PeersWaitState final : public Platform::Reactive::IDisposable {
public:
    PeersWaitState() : done_(std::make_unique<TaskCompletionSource<>>()) {}

    // The flow resumes inside the observer's and the completion's own calls, so finishing only
    // unsubscribes; the objects go with their owners.
    void Finish() {
        if (ready_) ready_->Dispose();
        registration_.Dispose();
        if (observer_) observer_->Dispose();
    }
    void Dispose() override {
        Finish();
        done_.reset();
    }

    std::unique_ptr<AllClientsReadyObserver> observer_;
    std::unique_ptr<TaskCompletionSource<>> done_;
    Platform::Reactive::DisposablePtr ready_;
    Platform::Async::CancellationTokenRegistration registration_;
};

}  // namespace

Task<> AllPeersWait::Run(NetworkSession* session, Platform::Core::Component* waitedOn,
                         Platform::Reactive::Observable<Platform::Realtime::PlayerRef> notices,
                         CancellationToken cancellationToken) {
    if (!session) throw InvalidOperationException("AllPeersWait: no session");
    auto wait = std::make_shared<PeersWaitState>();
    wait->observer_ = std::make_unique<AllClientsReadyObserver>(session, std::move(notices), 0);
    Task<> done = wait->done_->GetTask();
    // The state owns the registrations that hold these callbacks, so a strong capture would be a
    // cycle that keeps it alive.
    std::weak_ptr<PeersWaitState> weak = wait;
    wait->ready_ = wait->observer_->OnAllClientsReady().Subscribe([weak](Platform::Reactive::Unit) {
        // Dispose empties done_, so it is tested here. The Try forms let readiness and
        // cancellation race: the first one settles the task.
        if (auto self = weak.lock(); self && self->done_) self->done_->TrySetResult();
    });
    if (cancellationToken.CanBeCanceled()) {
        wait->registration_ = cancellationToken.Register([weak] {
            if (auto self = weak.lock(); self && self->done_) self->done_->TrySetCanceled();
        });
    }
    Platform::Reactive::DisposablePtr owned = wait;
    Platform::Reactive::AddTo(owned, session);
    if (waitedOn) Platform::Reactive::AddTo(owned, waitedOn);
    // Both local strong references must go before the await. Otherwise the suspended flow would
    // keep the state alive after its owners had let go of it.
    wait.reset();
    owned.reset();
    try {
        co_await done;
    } catch (...) {
        // Cancellation arrives here as an exception and needs the same unsubscribing as success.
        // The lock fails if an owner has already released the state.
        if (auto self = weak.lock()) self->Finish();
        throw;
    }
    if (auto self = weak.lock()) self->Finish();
}

}  // namespace Orvik::Network
