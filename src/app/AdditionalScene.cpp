#include "src/app/AdditionalScene.h"

#include <algorithm>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/scenes/RuntimeHooks.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/ui/LoadingBarrier3D.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Scenes::SceneManager;

AdditionalScene::AdditionalScene() : assetLoader(std::make_shared<AssetLoader>()) {}

void AdditionalScene::Inject(Platform::DI::DiContainer& container) { Inject(container.Resolve<UI::LoadingBarrier3D>().get()); }

void AdditionalScene::Inject(UI::LoadingBarrier3D* barrier) { loadingBarrier3D = barrier; }

Platform::Core::Scene* AdditionalScene::CurrentScene() const {
    return SceneManager::IsLoaded(currentAdditionalScene) ? currentAdditionalScene : nullptr;
}

Task<> AdditionalScene::Load(const Platform::Assets::AssetReference& sceneAssetReference) {
    return Load(sceneAssetReference.GetRuntimeKey().Text());
}

Task<> AdditionalScene::Load(const std::string& path) {
    Ref<AdditionalScene> self(this);
    taskQueue.Enqueue([self, path](Platform::Async::CancellationToken) { return LoadInternal(self, path); });
    return taskQueue.Wait();
}

Task<> AdditionalScene::Unload(const Platform::Assets::AssetReference& sceneAssetReference) {
    return Unload(sceneAssetReference.GetRuntimeKey().Text());
}

Task<> AdditionalScene::Unload(const std::string& path) {
    Ref<AdditionalScene> self(this);
    taskQueue.Enqueue([self, path](Platform::Async::CancellationToken) { return UnloadInternal(self, path); });
    return taskQueue.Wait();
}

Task<> AdditionalScene::Clear() {
    Ref<AdditionalScene> self(this);
    taskQueue.Enqueue([self](Platform::Async::CancellationToken) { return ClearInternal(self); });
    return taskQueue.Wait();
}

void AdditionalScene::HideOverlay() {
    if (auto* barrier = loadingBarrier3D.get()) barrier->Disable();
}

Task<> AdditionalScene::UnloadCurrent(Ref<AdditionalScene> self) {
    if (auto* scene = self->CurrentScene()) co_await SceneManager::UnloadSceneAsync(scene);
}

Task<> AdditionalScene::LoadInternal(Ref<AdditionalScene> self, std::string path) {
    if (!self) co_return;
    bool failed = false;
    std::exception_ptr failure;
    try {
        if (auto* barrier = self->loadingBarrier3D.get()) co_await barrier->Enable();
        if (!self) co_return;
        auto awaited1 = UnloadCurrent(self);
        co_await awaited1;
        if (!self) co_return;
        auto loader = self->assetLoader;
        auto awaited2 = loader->Download(Platform::Assets::RuntimeKey(path));
        co_await awaited2;
        if (!self) co_return;
        auto op = SceneManager::LoadSceneAsync(path, {Platform::Scenes::LoadSceneMode::Additive, true, 100});
        auto* scene = co_await op->GetTask();
        if (!self) co_return;
        self->currentAdditionalScene = scene;
        SceneManager::SetActiveScene(scene);
        self->additionalSceneRuntimeKeyStack.push_back(path);
        co_await Platform::Async::NextFrame();
        Platform::Scenes::RuntimeHooks::UpdateEnvironment();
        co_await Platform::Async::NextFrame();
    } catch (...) {
        failed = true;
        failure = std::current_exception();
    }
    if (auto* host = self.get()) host->HideOverlay();
    if (failed) std::rethrow_exception(failure);
}

Task<> AdditionalScene::UnloadInternal(Ref<AdditionalScene> self, std::string path) {
    if (!self) co_return;
    auto& stack = self->additionalSceneRuntimeKeyStack;
    if (stack.empty() || std::find(stack.begin(), stack.end(), path) == stack.end()) co_return;
    bool failed = false;
    std::exception_ptr failure;
    bool reloaded = false;
    try {
        if (auto* barrier = self->loadingBarrier3D.get()) co_await barrier->Enable();
        if (!self) co_return;
        auto& keys = self->additionalSceneRuntimeKeyStack;
        bool wasNewest = keys.back() == path;
        keys.erase(std::find(keys.begin(), keys.end(), path));
        if (wasNewest && !keys.empty()) {
            std::string previous = keys.back();
            keys.pop_back();
            reloaded = true;
            // Hides the overlay itself, also when it fails.
            auto awaited3 = LoadInternal(self, previous);
            co_await awaited3;
        } else if (keys.empty()) {
            auto awaited4 = UnloadCurrent(self);
            co_await awaited4;
        }
        // Otherwise the key left the history and the scene on screen stays.
    } catch (...) {
        failed = true;
        failure = std::current_exception();
    }
    if (!reloaded)
        if (auto* host = self.get()) host->HideOverlay();
    if (failed) std::rethrow_exception(failure);
}

Task<> AdditionalScene::ClearInternal(Ref<AdditionalScene> self) {
    if (!self) co_return;
    bool failed = false;
    std::exception_ptr failure;
    if (self->CurrentScene()) {
        try {
            if (auto* barrier = self->loadingBarrier3D.get()) co_await barrier->Enable();
            if (self) {
                auto unload = UnloadCurrent(self);
                co_await unload;
            }
        } catch (...) {
            failed = true;
            failure = std::current_exception();
        }
        if (auto* host = self.get()) host->HideOverlay();
    }
    if (auto* host = self.get()) host->additionalSceneRuntimeKeyStack.clear();
    if (failed) std::rethrow_exception(failure);
}

void AdditionalScene::Update() { taskQueue.Update(); }

void AdditionalScene::OnDestroy() {
    taskQueue.Dispose();
    assetLoader->Dispose();
}

void AdditionalSceneLoader::Start() { Run(sceneAssetReference, onLoaded).Forget(); }

Task<> AdditionalSceneLoader::Run(Platform::Assets::AssetReference reference,
                                  Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> loaded) {
    auto loader = std::make_shared<AssetLoader>();
    try {
        if (co_await loader->IsDownloadRequired(reference)) {
            UI::LoadingBarrierScope scope("背景を読み込み中...");
            auto awaited5 = loader->Download(reference);
            co_await awaited5;
        }
        auto awaited6 = App::LoadAdditionalScene(reference);
        co_await awaited6;
    } catch (...) {
        loader->Dispose();
        throw;
    }
    loader->Dispose();
    loaded.OnNext(Platform::Reactive::Unit{});
    loaded.OnCompleted();
}

void AdditionalSceneLoader::OnDestroy() {
    if (App::Instance()) App::UnloadAdditionalScene(sceneAssetReference).Forget();
}

}  // namespace Orvik
