#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Async {

// A cancelled await or operation ends with this.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

namespace Detail {
struct CancellationState;
}

// Undoes one Register. Copyable; Dispose is idempotent. It does not unregister on destruction, so a
// registration lives as long as its token unless disposed.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, int id)
        : state_(std::move(state)), id_(id) {}
    void Dispose();

private:
    std::weak_ptr<Detail::CancellationState> state_;
    int id_ = 0;
};

namespace Detail {
struct CancellationState {
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    // Once nothing can observe a linked token, its parents drop their callbacks for it.
    ~CancellationState();

    bool canceled = false;
    int nextId = 1;
    std::map<int, std::function<void()>> callbacks;
    std::vector<CancellationTokenRegistration> links;  // on the parents of a linked source
};
}  // namespace Detail

class CancellationToken {
public:
    CancellationToken() = default;  // None: never cancelled
    static CancellationToken None() { return {}; }
    static CancellationToken Canceled();

    bool IsCancellationRequested() const { return state_ && state_->canceled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs `callback` when the token is cancelled; at once when it already is.
    CancellationTokenRegistration Register(std::function<void()> callback) const;
    // Callbacks still waiting for a cancellation (for diagnostics).
    size_t RegistrationCount() const { return state_ ? state_->callbacks.size() : 0; }

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> state_;
};

// Copies share one source, like references to one object.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a, const CancellationToken& b) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{a, b});
    }

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->canceled; }
    // Callbacks run in reverse order of registration; one that throws is logged, the rest still run.
    void Cancel();
    // Cancels after `seconds` of unscaled frame time (needs a running engine).
    void CancelAfter(double seconds);
    // Releases the links to parent tokens; does not cancel. They also go once this source and every
    // token of it are gone.
    void Dispose();

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

}  // namespace Platform::Async
