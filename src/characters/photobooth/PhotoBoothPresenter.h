#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/addressable/AssetLoader.h"
#include "src/characters/photobooth/PhotoBoothPosition.h"
#include "src/ui/IPresenter.h"

namespace Platform::UI {
class RawImage;
class RenderTexture;
}  // namespace Platform::UI

namespace Orvik::PhotoBooth {

class PhotoBoothView;

// A booth: one stage at a time, drawn by the stage's camera into a texture that a screen's raw image
// shows. It outlives scene loads, so its owner destroys it.
class PhotoBoothPresenter : public Platform::Core::Behaviour, public UI::IPresenter {
public:
    static constexpr const char* DefaultStageId = "Default";

    // Authored: stage id to stage template.
    std::map<std::string, Platform::Assets::AssetReference> stageMap;

    PhotoBoothPresenter() = default;
    // A copy loads through a loader of its own and starts without stage or texture.
    PhotoBoothPresenter(const PhotoBoothPresenter& other) : Behaviour(other), stageMap(other.stageMap) {}

    // Makes sure the stage (Default for an empty id) is loaded, then shows the model in the slot.
    Platform::Async::Task<Platform::Core::GameObject*> Load(Platform::Assets::AssetReference modelAssetReference,
                                                           PhotoBoothPosition photoBoothPosition, std::string photoBoothStageId);
    // The same for a killer and its immortal form: (mortal, immortal).
    Platform::Async::Task<std::pair<Platform::Core::GameObject*, Platform::Core::GameObject*>> LoadKiller(
        Platform::Assets::AssetReference mortalKillerAssetReference, Platform::Assets::AssetReference immortalKillerAssetReference,
        std::string photoBoothStageId, PhotoBoothPosition pos_mortalKiller, PhotoBoothPosition pos_immortalKiller);
    // A new texture of the image's size (rounded half to even) shown in the image and drawn by the
    // stage's camera; the previous one is released. `boothIndex` has no effect.
    void SetRenderTarget(Platform::UI::RawImage* itemRenderImage, float boothIndex);
    void AdjustBoothPosition(float xOffset);
    bool StageLoaded() const;

    Platform::Async::Task<> Show() override { co_return; }
    Platform::Async::Task<> Hide() override { co_return; }

    PhotoBoothView* CurrentStage() const;
    const std::optional<std::string>& CurrentStageId() const { return currentStageId; }
    const std::shared_ptr<Platform::UI::RenderTexture>& CurrentRenderTarget() const { return currentRenderTarget; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> LoadStage(std::string photoBoothStageId);
    static Platform::Async::Task<> SwitchStage(Platform::Core::Ref<PhotoBoothPresenter> self, std::optional<Platform::Async::Task<>> previous,
                                               std::string photoBoothStageId);
    static std::string StageIdOrDefault(std::string photoBoothStageId);
    void ReleaseRenderTarget();

    // Instantiates the stages.
    const std::shared_ptr<Orvik::AssetLoader> assetLoader = std::make_shared<Orvik::AssetLoader>();
    std::shared_ptr<Platform::UI::RenderTexture> currentRenderTarget;
    std::optional<std::string> currentStageId;
    Platform::Core::Ref<PhotoBoothView> currentStage;
    // Stage switches run one after another, so two loads never both instantiate a stage.
    std::optional<Platform::Async::Task<>> stageSwitch;
};

}  // namespace Orvik::PhotoBooth
