#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/addressable/AssetLoader.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::UI {
class LoadingBarrier3D;
}

namespace Orvik {

// The host of the one additional scene shown on top of the main scene (a screen's 3-D background,
// a battle stage). Loads, swaps and unloads it one job at a time behind the 3-D loading overlay, and
// keeps the keys it has shown, so that closing a screen brings back the background below it. The
// overlay is taken down at the end of every job, failed ones included.
class AdditionalScene : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    AdditionalScene();
    AdditionalScene(const AdditionalScene&) = delete;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(UI::LoadingBarrier3D* loadingBarrier3D);

    // Each ends once the queue is empty and idle (also when its own job was dropped).
    Platform::Async::Task<> Load(const Platform::Assets::AssetReference& sceneAssetReference);
    Platform::Async::Task<> Load(const std::string& path);
    Platform::Async::Task<> Unload(const Platform::Assets::AssetReference& sceneAssetReference);
    Platform::Async::Task<> Unload(const std::string& path);
    Platform::Async::Task<> Clear();

    const std::vector<std::string>& History() const { return additionalSceneRuntimeKeyStack; }
    Platform::Core::Scene* CurrentScene() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static Platform::Async::Task<> LoadInternal(Platform::Core::Ref<AdditionalScene> self, std::string path);
    static Platform::Async::Task<> UnloadInternal(Platform::Core::Ref<AdditionalScene> self, std::string path);
    static Platform::Async::Task<> ClearInternal(Platform::Core::Ref<AdditionalScene> self);
    static Platform::Async::Task<> UnloadCurrent(Platform::Core::Ref<AdditionalScene> self);
    void HideOverlay();

    Platform::Core::Ref<UI::LoadingBarrier3D> loadingBarrier3D;
    std::shared_ptr<AssetLoader> assetLoader;
    std::vector<std::string> additionalSceneRuntimeKeyStack;
    TaskQueue taskQueue{10, 1};
    Platform::Core::Scene* currentAdditionalScene = nullptr;
};

// Placed by a screen: its background scene is loaded when the screen opens and dropped when it
// closes.
class AdditionalSceneLoader : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Assets::AssetReference sceneAssetReference;

    AdditionalSceneLoader() = default;
    AdditionalSceneLoader(const AdditionalSceneLoader& other) : Behaviour(other), sceneAssetReference(other.sceneAssetReference) {}

    // Once, when the scene has been loaded; replayed to later subscribers.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLoaded() const { return onLoaded; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Async::Task<> Run(Platform::Assets::AssetReference reference,
                                       Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onLoaded);
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onLoaded{1};
};

}  // namespace Orvik
