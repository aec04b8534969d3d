#include "platform/reactive/Disposables.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"

namespace Platform::Reactive {
namespace {

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
    bool IsDisposed() const override { return true; }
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
    bool IsDisposed() const override { return !action_; }

private:
    std::function<void()> action_;
};

void DisposeAll(std::vector<DisposablePtr> items) {
    for (auto& item : items)
        if (item) item->Dispose();
}

// What AddTo tied to one component, disposed when it is destroyed.
struct TiedToComponent {
    std::vector<DisposablePtr> items;
    size_t pruneAt = 16;
};

const char kTiedToComponentKey = 0;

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
    // Forget what was disposed meanwhile, once the list doubled since the last look: a long-lived
    // composite that takes one subscription per opened screen stays as long as what is live.
    if (items_.size() >= pruneAt_) {
        std::erase_if(items_, [](const DisposablePtr& d) { return d->IsDisposed(); });
        pruneAt_ = std::max<size_t>(kPruneFloor, items_.size() * 2);
    }
    items_.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // Swapped out first: a disposed item may add to or clear this composite.
    pruneAt_ = kPruneFloor;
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
    std::shared_ptr<void>& slot = owner->Attachment(&kTiedToComponentKey);
    if (!slot) {
        auto created = std::make_shared<TiedToComponent>();
        slot = created;
        owner->AddDestroyCallback([weak = std::weak_ptr<TiedToComponent>(created)] {
            if (auto tied = weak.lock()) DisposeAll(std::exchange(tied->items, {}));
        });
    }
    auto& tied = *std::static_pointer_cast<TiedToComponent>(slot);
    // Forget what was disposed meanwhile, once the list doubled since the last look.
    if (tied.items.size() >= tied.pruneAt) {
        std::erase_if(tied.items, [](const DisposablePtr& d) { return d->IsDisposed(); });
        tied.pruneAt = std::max<size_t>(16, tied.items.size() * 2);
    }
    tied.items.push_back(disposable);
    return disposable;
}

const DisposablePtr& AddTo(const DisposablePtr& disposable, CompositeDisposable& composite) {
    composite.Add(disposable);
    return disposable;
}

}  // namespace Platform::Reactive
