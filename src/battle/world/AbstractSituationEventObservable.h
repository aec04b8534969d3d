#pragma once
#include <functional>
#include <memory>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "src/battle/world/AbstractSituationEvent.h"

namespace Orvik::Battle {

// A situation event as a stream of TOut. Built by ISituationEventSender::GetObservable, which hands
// it out shared, so that AsObservable can keep it alive as long as the stream is held.
template <class TOut>
class AbstractSituationEventObservable : public AbstractSituationEvent,
                                         public std::enable_shared_from_this<AbstractSituationEventObservable<TOut>> {
public:
    using AbstractSituationEvent::AbstractSituationEvent;

    virtual Platform::Reactive::DisposablePtr Subscribe(Platform::Reactive::ObserverPtr<TOut> observer) const = 0;

    Platform::Reactive::DisposablePtr Subscribe(std::function<void(const TOut&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

    // This event as a plain stream, for the operators.
    Platform::Reactive::Observable<TOut> AsObservable() const {
        auto self = this->shared_from_this();
        return Platform::Reactive::Observable<TOut>::Create(
            [self](const Platform::Reactive::ObserverPtr<TOut>& observer) { return self->Subscribe(observer); });
    }
};

}  // namespace Orvik::Battle
