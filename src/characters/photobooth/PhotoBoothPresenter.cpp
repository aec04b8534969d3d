/*
 * Loads models in two steps: first the wanted stage is made current, then that stage's view places
 * the model. Stage switches form a chain in which each one waits for the one before, while model
 * loads are left to the view. The booth can be destroyed during any wait, so the coroutines hold a
 * Ref to it and look it up again after the stage work. The render texture and the stage may arrive
 * in either order, since whichever comes second connects the camera to the texture.
 */
#include "src/characters/photobooth/PhotoBoothPresenter.h"

#include <cmath>
#include <stdexcept>

#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderTexture.h"
#include "src/characters/photobooth/MissingStageException.h"
#include "src/characters/photobooth/PhotoBoothView.h"

namespace Orvik::PhotoBooth {

using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;

namespace {

// Halves go to the even neighbour (511.5 gives 512, 300.5 gives 300).
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

std::string PhotoBoothPresenter::StageIdOrDefault(std::string photoBoothStageId) {
    return photoBoothStageId.empty() ? std::string(DefaultStageId) : photoBoothStageId;
}

// An id missing from the stage map does not fail by itself: the switch logs it and keeps the
// current stage, and the model goes there. Only a booth without any stage ends in
// MissingStageException.
Task<GameObject*> PhotoBoothPresenter::Load(Platform::Assets::AssetReference modelAssetReference, PhotoBoothPosition photoBoothPosition,
                                            std::string photoBoothStageId) {
    Ref<PhotoBoothPresenter> self(this);
    const std::string stageId = StageIdOrDefault(std::move(photoBoothStageId));
    co_await LoadStage(stageId);
    auto* booth = self.get();
    if (!booth) throw OperationCanceledException();
    auto* stage = booth->currentStage.get();
    if (!stage) throw MissingStageException(stageId);
    const auto models = co_await stage->Load(std::move(modelAssetReference), photoBoothPosition);
    if (models.empty()) throw OperationCanceledException();
    co_return models[0];
}

Task<std::pair<GameObject*, GameObject*>> PhotoBoothPresenter::LoadKiller(Platform::Assets::AssetReference mortalKillerAssetReference,
                                                                          Platform::Assets::AssetReference immortalKillerAssetReference,
                                                                          std::string photoBoothStageId, PhotoBoothPosition pos_mortalKiller,
                                                                          PhotoBoothPosition pos_immortalKiller) {
    Ref<PhotoBoothPresenter> self(this);
    const std::string stageId = StageIdOrDefault(std::move(photoBoothStageId));
    co_await LoadStage(stageId);
    auto* booth = self.get();
    if (!booth) throw OperationCanceledException();
    auto* stage = booth->currentStage.get();
    if (!stage) throw MissingStageException(stageId);
    const auto models = co_await stage->LoadKiller(std::move(mortalKillerAssetReference), std::move(immortalKillerAssetReference),
                                                   pos_mortalKiller, pos_immortalKiller);
    // The view leaves destroyed models out of its answer. If the mortal one went while the
    // immortal one loaded, models[0] would be the immortal one, so a short list counts as
    // cancelled.
    if (models.size() < 2) throw OperationCanceledException();
    co_return std::pair{models[0], models[1]};
}

// Each call waits on the task stored by the call before and then stores its own. With calls A, B
// and C in a row, C waits for B, which waits for A. The old task must be handed over before
// stageSwitch is overwritten.
Task<> PhotoBoothPresenter::LoadStage(std::string photoBoothStageId) {
    auto task = SwitchStage(Ref<PhotoBoothPresenter>(this), stageSwitch, std::move(photoBoothStageId));
    stageSwitch = task;
    return task;
}

// Static with a Ref, so that nothing reaches the booth through this after a wait. A failed earlier
// switch does not stop this one.
Task<> PhotoBoothPresenter::SwitchStage(Ref<PhotoBoothPresenter> self, std::optional<Task<>> previous, std::string photoBoothStageId) {
    if (previous && !previous->IsCompleted()) {
        try {
            co_await *previous;
        } catch (...) {
            // Its own caller hears of it.
        }
    }
    auto* booth = self.get();
    if (!booth) throw OperationCanceledException();
    const auto found = booth->stageMap.find(photoBoothStageId);
    if (found == booth->stageMap.end()) {
        Platform::Core::Debug::LogError("PhotoBooth Stage " + photoBoothStageId + " not found");
        co_return;
    }
    // Compared only after the wait, so it sees the stage the previous switch left. Two quick loads
    // of the same stage therefore instantiate it once.
    if (booth->currentStage && booth->currentStageId == photoBoothStageId) co_return;
    if (auto* old = booth->currentStage.get()) {
        // It goes at the end of the frame; its camera must not draw into the texture until then.
        if (auto* camera = old->BoothCamera()) camera->targetTexture = nullptr;
        booth->assetLoader->Destroy(old->gameObject());
    }
    // Cleared before the wait below: meanwhile StageLoaded answers false, and if the instantiation
    // fails, the next request for the same id tries again instead of returning early.
    booth->currentStage = nullptr;
    booth->currentStageId.reset();
    // The reference and the loader are held as locals because the map entry and the booth's
    // members may be gone when the coroutine resumes.
    const auto stageTemplate = found->second;
    auto loader = booth->assetLoader;
    auto* instance = co_await loader->InstantiateAsync(stageTemplate, booth->transform(), false);
    booth = self.get();
    // A booth that went took its loader's stage with it.
    if (!booth) throw OperationCanceledException();
    if (!instance) throw std::runtime_error("PhotoBooth could not instantiate the stage " + photoBoothStageId);
    auto* view = instance->GetComponent<PhotoBoothView>();
    if (!view) {
        // The instance is not yet recorded as the current stage, so no later switch would remove
        // it.
        loader->Destroy(instance);
        throw std::runtime_error("PhotoBooth stage " + photoBoothStageId + " has no PhotoBoothView");
    }
    booth->currentStage = view;
    booth->currentStageId = photoBoothStageId;
    // Covers a render target set before this stage existed; SetRenderTarget handles the opposite
    // order.
    if (booth->currentRenderTarget)
        if (auto* camera = view->BoothCamera()) camera->targetTexture = booth->currentRenderTarget;
}

void PhotoBoothPresenter::SetRenderTarget(Platform::UI::RawImage* itemRenderImage, float /*boothIndex*/) {
    ReleaseRenderTarget();
    if (!itemRenderImage) throw std::invalid_argument("PhotoBooth: SetRenderTarget needs a raw image");
    const auto rect = itemRenderImage->rectTransform()->rect();
    auto texture = std::make_shared<Platform::UI::RenderTexture>(RoundHalfToEven(rect.width), RoundHalfToEven(rect.height), 8,
                                                                 Platform::UI::GraphicsFormat::R8G8B8A8_UNorm);
    currentRenderTarget = texture;
    itemRenderImage->texture = texture;
    if (auto* stage = currentStage.get())
        if (auto* camera = stage->BoothCamera()) camera->targetTexture = texture;
}

// The reset makes a second call do nothing, as when OnDestroy follows an earlier release.
void PhotoBoothPresenter::ReleaseRenderTarget() {
    if (!currentRenderTarget) return;
    currentRenderTarget->Release();
    currentRenderTarget->Destroy();
    currentRenderTarget.reset();
}

// Sets an absolute place and does not add to the old one: 200 puts the booth at (200, -1000, 0)
// however often it is called. The height matches the one in the booth template.
void PhotoBoothPresenter::AdjustBoothPosition(float xOffset) { transform()->SetPosition(Platform::Math::Vector3(xOffset, -1000.0f, 0.0f)); }

bool PhotoBoothPresenter::StageLoaded() const { return static_cast<bool>(currentStage); }

PhotoBoothView* PhotoBoothPresenter::CurrentStage() const { return currentStage.get(); }

void PhotoBoothPresenter::Start() { Platform::Core::Object::DontDestroyOnLoad(gameObject()); }

void PhotoBoothPresenter::OnDestroy() {
    ReleaseRenderTarget();
    assetLoader->Dispose();
}

}  // namespace Orvik::PhotoBooth
