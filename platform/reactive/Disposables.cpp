#include "platform/reactive/Disposables.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"

namespace Platform::Reactive {
namespace {

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
    void Dispose() override {
        // Moved out first: the action may drop the last reference to this object.
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }

private:
    std::function<void()> action_;
};

void DisposeAll(std::vector<DisposablePtr> items) {
    for (auto& item : items)
        if (item) item->Dispose();
}

}  // namespace

DisposablePtr Disposable::Empty() {
    static const DisposablePtr empty = std::make_shared<EmptyDisposable>();
    return empty;
}

DisposablePtr Disposable::Create(std::function<void()> action) {
    return std::make_shared<ActionDisposable>(std::move(action));
}

CompositeDisposable::~CompositeDisposable() {
    try {
        Dispose();
    } catch (...) {
        Platform::Core::Debug::LogException(std::current_exception());
    }
}

void CompositeDisposable::Add(DisposablePtr disposable) {
    if (!disposable) return;
    if (disposed_) {
        disposable->Dispose();
        return;
    }
    items_.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // Swapped out first: a disposed item may add to or clear this composite.
    DisposeAll(std::exchange(items_, {}));
}

void CompositeDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    DisposeAll(std::exchange(items_, {}));
}

void SerialDisposable::SetDisposable(DisposablePtr disposable) {
    if (disposed_) {
        if (disposable) disposable->Dispose();
        return;
    }
    auto previous = std::exchange(current_, std::move(disposable));
    if (previous) previous->Dispose();
}

void SerialDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    auto previous = std::exchange(current_, nullptr);
    if (previous) previous->Dispose();
}

const DisposablePtr& AddTo(const DisposablePtr& disposable, Platform::Core::Component* owner) {
    if (!owner) throw std::invalid_argument("AddTo needs an owner component");
    if (!disposable) return disposable;
    if (owner->IsDestroyed()) {
        disposable->Dispose();
        return disposable;
    }
    owner->AddDestroyCallback([disposable] { disposable->Dispose(); });
    return disposable;
}

const DisposablePtr& AddTo(const DisposablePtr& disposable, CompositeDisposable& composite) {
    composite.Add(disposable);
    return disposable;
}

}  // namespace Platform::Reactive
