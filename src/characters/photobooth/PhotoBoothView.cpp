/*
 * Runs a stage's model loads as jobs on a queue. Load and LoadKiller describe what goes where,
 * Queue wraps that in a job with a completion source, and Run does the work and settles the
 * source, which is what the caller awaits. Update drives the queue. The models shown are kept in
 * itemInstances, which each job empties before it fills it again.
 */
#include "src/characters/photobooth/PhotoBoothView.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderTexture.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::PhotoBooth {

using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::GameObject;
using Platform::Core::Ref;

PhotoBoothView::PhotoBoothView() : taskQueue(std::make_unique<TaskQueue>(1, 1)) {}

// Only the authored camera and slots are copied. They still point at the source's objects until
// RemapReferences replaces them with the copy's own.
PhotoBoothView::PhotoBoothView(const PhotoBoothView& other)
    : Behaviour(other), boothCamera(other.boothCamera), positionMap(other.positionMap), taskQueue(std::make_unique<TaskQueue>(1, 1)) {}

PhotoBoothView::~PhotoBoothView() = default;

void PhotoBoothView::RemapReferences(const Platform::Core::CloneMap& map) {
    boothCamera = map.Map(boothCamera.get());
    for (auto& [position, slot] : positionMap) slot = map.Map(slot.get());
}

Task<PhotoBoothView::Models> PhotoBoothView::Load(Platform::Assets::AssetReference modelAssetReference, PhotoBoothPosition photoBoothPosition) {
    return Queue({Placement{std::move(modelAssetReference), photoBoothPosition, true}});
}

Task<PhotoBoothView::Models> PhotoBoothView::LoadKiller(Platform::Assets::AssetReference mortalKillerAssetReference,
                                                        Platform::Assets::AssetReference immortalKillerAssetReference,
                                                        PhotoBoothPosition pos_mortalKiller, PhotoBoothPosition pos_immortalKiller) {
    // The mortal killer comes first and the order is kept through to the answer, where the
    // presenter takes index 0 as mortal and 1 as immortal.
    return Queue({Placement{std::move(mortalKillerAssetReference), pos_mortalKiller, false},
                  Placement{std::move(immortalKillerAssetReference), pos_immortalKiller, false}});
}

// The job holds a Ref and not this, because it may start or resume after the stage is gone. The
// copies of done in both callbacks settle the task returned here.
Task<PhotoBoothView::Models> PhotoBoothView::Queue(std::vector<Placement> placements) {
    TaskCompletionSource<Models> done;
    Ref<PhotoBoothView> self(this);
    // A job the queue drops never runs: its load ends as cancelled instead of waiting for ever.
    taskQueue->Enqueue([self, placements, done](CancellationToken token) { return Run(self, placements, done, token); },
                       [done] { done.TrySetCanceled(); });
    return done.GetTask();
}

Task<> PhotoBoothView::Run(Ref<PhotoBoothView> self, std::vector<Placement> placements, TaskCompletionSource<Models> done,
                           CancellationToken token) {
    try {
        auto* view = self.get();
        if (!view) throw OperationCanceledException();
        // The old models go before the new ones load, so itemInstances holds only this job's
        // models, and the stage stays empty until the first arrives.
        view->Unload();
        for (const auto& placement : placements) {
            auto* parent = view->Slot(placement.position);
            if (!parent && placement.rootWithoutSlot) parent = view->transform();
            if (!parent)
                throw Utils::KeyNotFoundException("PhotoBooth stage has no slot " + std::string(EnumName(placement.position)));
            // A local owner keeps the loader alive through the wait, even if the view goes.
            auto loader = view->AssetLoader;
            auto* instance = co_await loader->InstantiateAsync(placement.asset, parent, false);
            view = self.get();
            // The stage went while the model loaded; its loader took the model with it.
            if (!view) throw OperationCanceledException();
            if (!instance) throw std::runtime_error("PhotoBooth could not instantiate " + placement.asset.AssetGUID());
            // Puts the model exactly on its slot, whatever position and rotation its asset has at
            // the root.
            instance->transform()->SetLocalPosition(Platform::Math::Vector3(0.0f, 0.0f, 0.0f));
            instance->transform()->SetLocalRotation(Platform::Math::Quaternion::identity());
            // Recorded before the next wait, so a stage destroyed while the second killer loads
            // still finds the first in Unload.
            view->itemInstances.emplace_back(instance);
        }
        // The token is checked once, after all models are in: a job cancelled midway still
        // finishes its instantiations and then removes them.
        if (token.IsCancellationRequested()) {
            view->Unload();
            throw OperationCanceledException();
        }
        done.TrySetResult(view->ItemInstances());
    } catch (const OperationCanceledException&) {
        // Settles the caller's load, and the rethrow then lets the queue see the job end as
        // cancelled. Caught apart from other errors so that a cancellation is not reported as a
        // failure.
        done.TrySetCanceled();
        throw;
    } catch (...) {
        // The queue logs the failure too.
        done.TrySetException(std::current_exception());
        throw;
    }
}

// A slot whose transform is gone gives null just like one that was never authored.
Platform::Core::Transform* PhotoBoothView::Slot(PhotoBoothPosition position) const {
    auto it = positionMap.find(position);
    return it == positionMap.end() ? nullptr : it->second.get();
}

// Models already destroyed elsewhere are skipped, and the cleared list makes a repeated call
// harmless.
void PhotoBoothView::Unload() {
    for (const auto& instance : itemInstances)
        if (auto* go = instance.get()) AssetLoader->Destroy(go);
    itemInstances.clear();
}

// Keeps placement order but drops destroyed models, so the answer can be shorter than the number
// placed.
PhotoBoothView::Models PhotoBoothView::ItemInstances() const {
    Models shown;
    for (const auto& instance : itemInstances)
        if (auto* go = instance.get()) shown.push_back(go);
    return shown;
}

void PhotoBoothView::SetRenderTexture(std::shared_ptr<Platform::UI::RenderTexture> renderTexture) {
    if (auto* camera = boothCamera.get()) camera->targetTexture = std::move(renderTexture);
}

void PhotoBoothView::Update() { taskQueue->Update(); }

void PhotoBoothView::OnDestroy() {
    // Cancels the running job and ends the waiting one; then the models and the loader go.
    taskQueue->Dispose();
    // Needs the loader to destroy the models, so it comes before the loader's Dispose.
    Unload();
    AssetLoader->Dispose();
}

}  // namespace Orvik::PhotoBooth
