#pragma once
#include <memory>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Subjects.h"

namespace Orvik::Home {

// Binds a process-wide subject under both contracts (publish and subscribe), cached per container.
class ProcessSubjectBinding {
public:
    template <class T>
    static void Bind(Platform::DI::DiContainer& container, const std::shared_ptr<Platform::Reactive::Subject<T>>& subject,
                     const char* id = nullptr) {
        auto binder = container.BindInterfacesAndSelfTo<Platform::Reactive::Subject<T>, Platform::Reactive::Observable<T>>();
        if (id) binder.WithId(id);
        binder.FromInstance(subject).AsCached();
    }
};

}  // namespace Orvik::Home
