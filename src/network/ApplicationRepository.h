#pragma once
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneContext.h"

namespace Orvik::Network {

// The application context's instance of a repository, or, without one bound there, one shared by
// this process's network objects while any of them holds it.
template <class Repository>
std::shared_ptr<Repository> ApplicationRepository() {
    if (auto* container = Platform::Scenes::SceneContext::ApplicationContainer()) {
        if (auto bound = container->TryResolve<Repository>()) return bound;
    }
    static std::weak_ptr<Repository> own;
    auto repository = own.lock();
    if (!repository) {
        repository = std::make_shared<Repository>();
        own = repository;
    }
    return repository;
}

}  // namespace Orvik::Network
