#include "platform/reactive/Observable.h"

#include "platform/core/Debug.h"

namespace Platform::Reactive::Detail {
namespace {

class SinkHandle final : public IDisposable {
public:
    explicit SinkHandle(std::weak_ptr<SinkBase> sink) : sink_(std::move(sink)) {}
    void Dispose() override {
        if (auto sink = sink_.lock()) sink->Dispose();
    }
    bool IsDisposed() const override {
        auto sink = sink_.lock();
        return !sink || sink->Ended();
    }

private:
    std::weak_ptr<SinkBase> sink_;
};

}  // namespace

SinkBase::~SinkBase() {
    // Nothing can notify this subscription any more: release what its source set up for it.
    if (!upstream_) return;
    try {
        upstream_->Dispose();
    } catch (...) {
        Platform::Core::Debug::LogException(std::current_exception());
    }
}

void SinkBase::SetUpstream(DisposablePtr upstream) {
    if (!upstream) return;
    if (ended_) {
        upstream->Dispose();
        return;
    }
    upstream_ = std::move(upstream);
}

bool SinkBase::End() {
    if (ended_) return false;
    ended_ = true;
    auto upstream = std::exchange(upstream_, nullptr);
    if (upstream) upstream->Dispose();
    return true;
}

void SinkBase::Dispose() {
    // Released last, so nothing this subscription holds goes away while it is still being torn down.
    auto downstream = TakeDownstream();
    End();
}

DisposablePtr SinkBase::Handle() { return std::make_shared<SinkHandle>(weak_from_this()); }

}  // namespace Platform::Reactive::Detail
