/*
 * Implements cancellation on a state shared by sources, their copies and their tokens. Register
 * adds callbacks to that state, and Cancel sets its flag and runs them once. A linked source is a
 * state of its own that registers a callback on each parent, so cancellation passes from parent to
 * child and not back.
 */
#include "platform/async/CancellationToken.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/core/Debug.h"

namespace Platform::Async {

Detail::CancellationState::~CancellationState() {
    for (auto& link : links) link.Dispose();
}

void CancellationTokenRegistration::Dispose() {
    // Does nothing when the state is gone or the callback has already been taken out by Cancel.
    if (auto state = state_.lock()) state->callbacks.erase(id_);
    state_.reset();
}

CancellationToken CancellationToken::Canceled() {
    auto state = std::make_shared<Detail::CancellationState>();
    state->canceled = true;
    return CancellationToken(state);
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    if (state_->canceled) {
        // Runs inside this call, so an exception reaches the caller instead of being logged as in
        // Cancel.
        callback();
        return {};
    }
    int id = state_->nextId++;
    state_->callbacks.emplace(id, std::move(callback));
    return CancellationTokenRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<Detail::CancellationState> weak = linked.state_;
    for (const auto& token : tokens) {
        // Weak: a parent that outlives the linked source must not keep it alive.
        auto cancelLinked = [weak] {
            if (auto state = weak.lock()) {
                CancellationTokenSource proxy;
                proxy.state_ = state;
                proxy.Cancel();
            }
        };
        linked.state_->links.push_back(token.Register(cancelLinked));
        // A parent that was already cancelled has cancelled the linked source during Register, so
        // further links are pointless.
        if (linked.IsCancellationRequested()) break;
    }
    return linked;
}

void CancellationTokenSource::Cancel() {
    if (state_->canceled) return;
    // The flag is set before any callback runs: a nested Cancel returns at once and a nested
    // Register runs its callback directly. Moving the map out lets callbacks register or dispose
    // without disturbing this loop. Ids only grow, so ids 1, 2, 3 run as 3, 2, 1.
    state_->canceled = true;
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
        Detail::RunGuarded(it->second);
    }
}

void CancellationTokenSource::CancelAfter(double seconds) {
    // A pending delay does not keep the state alive. Each call starts its own delay, so the one
    // that ends first cancels.
    std::weak_ptr<Detail::CancellationState> weak = state_;
    Delay(seconds, true).OnCompleted([weak] {
        auto state = weak.lock();
        if (!state || state->canceled) return;
        CancellationTokenSource proxy;
        proxy.state_ = state;
        proxy.Cancel();
    });
}

void CancellationTokenSource::Dispose() {
    auto links = std::move(state_->links);
    state_->links.clear();
    for (auto& r : links) r.Dispose();
}

}  // namespace Platform::Async
