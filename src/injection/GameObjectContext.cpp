/*
 * Gives an object its own child container, fills it, injects the object from it, and disposes it
 * once, whether the destroy callback or the destructor comes first.
 */
#include "src/injection/GameObjectContext.h"

#include "platform/di/GameObjectInjection.h"
#include "platform/di/Installer.h"

namespace Orvik {

GameObjectContext::~GameObjectContext() { Release(); }

GameObjectContext* GameObjectContext::Install(Platform::DI::DiContainer& parent, Platform::Core::GameObject* root,
                                              const std::function<void(Platform::DI::DiContainer&)>& bind) {
    auto* context = root->AddComponent<GameObjectContext>();
    context->container_ = parent.CreateSubContainer();
    auto& container = *context->container_;
    if (bind) bind(container);
    // Installers run before the injection below, since the injected components may ask for what
    // they bind.
    for (auto* installer : root->GetComponentsInChildren<Platform::DI::MonoInstaller>(true)) container.Install(*installer);
    Platform::DI::InjectGameObject(container, root);
    container.ResolveRoots();
    return context;
}

void GameObjectContext::OnDestroy() { Release(); }

void GameObjectContext::Release() {
    if (!container_) return;
    // Moving the container out leaves container_ null, so a second or nested Release returns at
    // once.
    auto container = std::move(container_);
    if (!container->IsDisposed()) container->Dispose();
}

}  // namespace Orvik
