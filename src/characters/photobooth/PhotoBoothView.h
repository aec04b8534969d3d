#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "src/addressable/AssetLoader.h"
#include "src/characters/photobooth/PhotoBoothPosition.h"
#include "src/utils/TaskQueue.h"

namespace Platform::UI {
class Camera;
class RenderTexture;
}  // namespace Platform::UI

namespace Orvik::PhotoBooth {

// One stage of a booth: its camera, its slots, and the models it shows. Model loads run one at a
// time on the stage's queue, which keeps one waiting job: a newer request drops the waiting one.
// Every load ends: a dropped or overtaken one as cancelled, a failed one with its error.
class PhotoBoothView : public Platform::Core::Behaviour {
public:
    using Models = std::vector<Platform::Core::GameObject*>;

    // Authored.
    Platform::Core::Ref<Platform::UI::Camera> boothCamera;
    std::map<PhotoBoothPosition, Platform::Core::Ref<Platform::Core::Transform>> positionMap;

    PhotoBoothView();
    // A copy has a queue, a loader and models of its own.
    PhotoBoothView(const PhotoBoothView& other);
    ~PhotoBoothView() override;

    // Instantiates the models of this stage; disposed with it.
    const std::shared_ptr<Orvik::AssetLoader> AssetLoader = std::make_shared<Orvik::AssetLoader>();

    // Shows the model in the slot (the stage's root when it lacks the slot) in place of what the
    // stage showed; answers the models now shown.
    Platform::Async::Task<Models> Load(Platform::Assets::AssetReference modelAssetReference, PhotoBoothPosition photoBoothPosition);
    // The same for a killer and its immortal form, mortal first; both slots must exist.
    Platform::Async::Task<Models> LoadKiller(Platform::Assets::AssetReference mortalKillerAssetReference,
                                             Platform::Assets::AssetReference immortalKillerAssetReference,
                                             PhotoBoothPosition pos_mortalKiller, PhotoBoothPosition pos_immortalKiller);
    // Destroys the models shown.
    void Unload();
    void SetRenderTexture(std::shared_ptr<Platform::UI::RenderTexture> renderTexture);

    Platform::UI::Camera* BoothCamera() const { return boothCamera.get(); }
    Models ItemInstances() const;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Placement {
        Platform::Assets::AssetReference asset;
        PhotoBoothPosition position;
        // Without the slot: under the stage's root, or (false) a missing-key error.
        bool rootWithoutSlot;
    };

    // Queues the job and answers when it ended: completed, dropped, cancelled or failed.
    Platform::Async::Task<Models> Queue(std::vector<Placement> placements);
    static Platform::Async::Task<> Run(Platform::Core::Ref<PhotoBoothView> self, std::vector<Placement> placements,
                                       Platform::Async::TaskCompletionSource<Models> done, Platform::Async::CancellationToken token);
    Platform::Core::Transform* Slot(PhotoBoothPosition position) const;

    std::unique_ptr<TaskQueue> taskQueue;
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> itemInstances;
};

}  // namespace Orvik::PhotoBooth
