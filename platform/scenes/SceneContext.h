#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace Platform::Core {
class Scene;
}

namespace Platform::Scenes {

// The dependency-injection context of a scene: when the scene is built it makes the scene's
// container, runs the installers, injects every object of the scene and builds the non-lazy
// bindings, all before any object of the scene awakes. The context of the application-context scene
// is the parent of every later scene's container; it lives until that scene is unloaded.
class SceneContext : public Platform::Core::Behaviour {
public:
    // Authored: installers on scene objects, and installers that are settings assets.
    std::vector<Platform::Core::Ref<Platform::DI::MonoInstaller>> monoInstallers;
    std::vector<std::shared_ptr<Platform::DI::Installer>> scriptableObjectInstallers;
    bool isApplicationContext = false;
    // The context whose container is this one's parent (an additive scene beside a main scene
    // takes the main scene's); none, or one already gone: the application context's.
    Platform::Core::Ref<SceneContext> parentContext;

    SceneContext() = default;
    SceneContext(const SceneContext&) = delete;
    ~SceneContext() override;

    // Null before the scene is installed and after the context is gone.
    Platform::DI::DiContainer* Container() const { return container_.get(); }
    // The live application context's container, or null.
    static Platform::DI::DiContainer* ApplicationContainer();

    // Installs every context among the scene's objects (the scene manager calls it while building).
    static void InstallScene(Platform::Core::Scene* scene);

protected:
    void OnDestroy() override;

private:
    void Install(Platform::Core::Scene* scene);
    void Release();

    std::unique_ptr<Platform::DI::DiContainer> container_;
};

}  // namespace Platform::Scenes
