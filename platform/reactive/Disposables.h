#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Core {
class Component;
}

namespace Platform::Reactive {

// Ends a subscription or releases a resource. Dispose is idempotent.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
    // True once disposing it again would do nothing (false when it cannot tell).
    virtual bool IsDisposed() const { return false; }
};

// Subscriptions are held as shared pointers. Dropping one does not end the subscription: the source
// keeps it alive until it is disposed or the stream ends.
using DisposablePtr = std::shared_ptr<IDisposable>;

// Factories for plain disposables.
class Disposable {
public:
    // Does nothing when disposed.
    static DisposablePtr Empty();
    // Runs `action` on the first Dispose only.
    static DisposablePtr Create(std::function<void()> action);
};

// Disposes everything it holds at once. Adding to a disposed composite disposes the newcomer at once.
// It also disposes its contents when destroyed, so subscriptions that capture its owner end with it.
// Items disposed elsewhere are dropped as the list grows, so Count is about the live ones.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() override;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(DisposablePtr disposable);
    // Disposes the current contents but stays usable.
    void Clear();
    void Dispose() override;

    bool IsDisposed() const override { return disposed_; }
    size_t Count() const { return items_.size(); }

private:
    static constexpr size_t kPruneFloor = 16;
    std::vector<DisposablePtr> items_;
    size_t pruneAt_ = kPruneFloor;
    bool disposed_ = false;
};

// Holds one disposable at a time; setting a new one disposes the previous one.
class SerialDisposable final : public IDisposable {
public:
    void SetDisposable(DisposablePtr disposable);
    const DisposablePtr& GetDisposable() const { return current_; }
    void Dispose() override;
    bool IsDisposed() const override { return disposed_; }

private:
    DisposablePtr current_;
    bool disposed_ = false;
};

// Ends `disposable` when `owner` is destroyed (at once when it already is). Returns `disposable`.
// The owner forgets what was disposed meanwhile, so a long-lived owner does not collect them.
const DisposablePtr& AddTo(const DisposablePtr& disposable, Platform::Core::Component* owner);
// Puts `disposable` into `composite`. Returns `disposable`.
const DisposablePtr& AddTo(const DisposablePtr& disposable, CompositeDisposable& composite);

}  // namespace Platform::Reactive
