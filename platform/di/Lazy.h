#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/di/DiContainer.h"

namespace Platform::DI {

// Resolves T on the first Value(), so a costly or cyclic dependency is not built with its user.
// It keeps a reference to the container: it must not outlive it.
template <class T>
class Lazy {
public:
    explicit Lazy(DiContainer& container, std::string id = "") : container_(&container), id_(std::move(id)) {}

    const std::shared_ptr<T>& Value() {
        if (!value_) value_ = container_->Resolve<T>(id_);
        return value_;
    }
    bool HasValue() const { return value_ != nullptr; }

private:
    DiContainer* container_;
    std::string id_;
    std::shared_ptr<T> value_;
};

}  // namespace Platform::DI
