/*
 * Gives each context of a scene its own container and takes it down again. InstallScene gathers
 * the contexts and installs them in turn; OnDestroy and the destructor both go through Release,
 * which acts once.
 */
#include "platform/scenes/SceneContext.h"

#include "platform/core/EngineLocal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/GameObjectInjection.h"

namespace Platform::Scenes {
namespace {

// One application context per engine (each client of a process has its own).
Platform::DI::DiContainer*& ApplicationSlot() {
    static Platform::Core::EngineLocal<Platform::DI::DiContainer*> container;
    return container.Get();
}

}  // namespace

SceneContext::~SceneContext() { Release(); }

Platform::DI::DiContainer* SceneContext::ApplicationContainer() { return ApplicationSlot(); }

void SceneContext::InstallScene(Platform::Core::Scene* scene) {
    std::vector<SceneContext*> contexts;
    for (auto* root : scene->GetRootGameObjects())
        for (auto* context : root->GetComponentsInChildren<SceneContext>(true)) contexts.push_back(context);
    for (auto* context : contexts) context->Install(scene);
}

void SceneContext::Install(Platform::Core::Scene* scene) {
    if (container_) return;
    auto* named = parentContext.get();
    // A named context counts only if it already has a container, so within one scene it must be
    // installed before this one. Otherwise the application container is the parent, or there is
    // none.
    auto* parent = isApplicationContext ? nullptr : named && named->Container() ? named->Container() : ApplicationContainer();
    container_ = parent ? parent->CreateSubContainer() : std::make_unique<Platform::DI::DiContainer>();
    // Published before the installers run, so they can already reach it through
    // ApplicationContainer.
    if (isApplicationContext) ApplicationSlot() = container_.get();
    for (auto& installer : scriptableObjectInstallers)
        if (installer) container_->Install(*installer);
    for (auto& installer : monoInstallers)
        if (auto* live = installer.get()) container_->Install(*live);
    // Injection follows all installers, so that objects can receive any binding made by them.
    for (auto* root : scene->GetRootGameObjects()) Platform::DI::InjectGameObject(*container_, root);
    container_->ResolveRoots();
}

void SceneContext::OnDestroy() { Release(); }

void SceneContext::Release() {
    if (!container_) return;
    // Another application context may have taken the slot since; its entry must stay.
    if (ApplicationSlot() == container_.get()) ApplicationSlot() = nullptr;
    // Emptied before Dispose, so a Release called during it returns at once.
    auto container = std::move(container_);
    container->Dispose();
}

}  // namespace Platform::Scenes
