#pragma once
#include <memory>
#include <utility>

#include "platform/di/Binding.h"
#include "platform/di/DiContainer.h"

namespace Platform::DI {

// Builds a T from the container plus a run-time argument, through `T(DiContainer&, Arg)` or a default
// constructor and `Inject(DiContainer&, Arg)`. Bound with DiContainer::BindFactory; what it builds is
// disposed with the container that holds the binding, which it must not outlive.
template <class Arg, class T>
class Factory {
    static_assert(std::constructible_from<T, DiContainer&, Arg> ||
                      (std::default_initializable<T> &&
                       requires(T& t, DiContainer& c) { t.Inject(c, std::declval<Arg>()); }),
                  "Factory<Arg, T> needs T(DiContainer&, Arg) or a default T with Inject(DiContainer&, Arg)");

public:
    explicit Factory(DiContainer& container) : container_(container) {}

    std::shared_ptr<T> Create(Arg arg) {
        std::shared_ptr<T> object;
        if constexpr (std::constructible_from<T, DiContainer&, Arg>) {
            object = std::make_shared<T>(container_, std::forward<Arg>(arg));
        } else {
            object = std::make_shared<T>();
            object->Inject(container_, std::forward<Arg>(arg));
        }
        container_.TrackForDisposal(object);
        return object;
    }

private:
    DiContainer& container_;
};

template <class Arg, class T>
Binder<Factory<Arg, T>, Factory<Arg, T>> DiContainer::BindFactory() {
    auto binder = Bind<Factory<Arg, T>>();
    binder.AsCached();
    return binder;
}

}  // namespace Platform::DI
