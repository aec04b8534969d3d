#pragma once
#include <memory>
#include <optional>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Camera.h"
#include "src/addressable/AssetLoader.h"
#include "src/data/PlayerRole.h"
#include "src/home/background/HomeBackGroundPresenterContextScene.h"

namespace Orvik::Home {

// The background's scene objects: the three body slots, the four timelines, the camera and the
// touch test against the lobby characters' colliders.
class HomeBackGroundView : public Platform::Core::Behaviour {
public:
    static constexpr const char* KillerColliderName = "TouchHit - Killer";
    static constexpr const char* SurvivorColliderName = "TouchHit - Survivor";
    static constexpr const char* DownloadingText = "キャラクターを読み込み中...";
    static constexpr float TouchDistance = 9999.0f;

    // Authored.
    Platform::Core::Ref<Platform::Core::Transform> survivorPositionParent;
    Platform::Core::Ref<Platform::Core::Transform> killerAtraBodyPositionParent;
    Platform::Core::Ref<Platform::Core::Transform> killerRevelationPositionParent;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> timelineSurvivor;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> timelineKiller;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> timelineBattleTopSurvivor;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> timelineBattleTopKiller;
    Platform::Core::Ref<Platform::UI::Camera> bgCamera;

    HomeBackGroundView();
    HomeBackGroundView(const HomeBackGroundView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLobbyKillerTouched() const { return onLobbyKillerTouched; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLobbySurvivorTouched() const { return onLobbySurvivorTouched; }
    const std::shared_ptr<AssetLoader>& GetAssetLoader() const { return assetLoader; }

    // Casts from the camera through the pointer (the touch screen's, else the mouse's) against the
    // layer "UI" and reports which lobby character's collider it hit.
    void Touch();

    // Each replaces one slot's body; the newest call of a slot cancels an older one still running
    // there, so a slot never ends up with two bodies.
    Platform::Async::Task<> SetSurvivor(Platform::Assets::AssetReference assetReference, Platform::Async::CancellationToken token);
    Platform::Async::Task<> SetKiller(Platform::Assets::AssetReference assetReference, Platform::Async::CancellationToken token);
    Platform::Async::Task<> SetImmortalKiller(Platform::Assets::AssetReference assetReference, Platform::Async::CancellationToken token);

    // Stops the other side's director and plays this side's, of the context's pair.
    void PlayableTimeline(SharedModels::PlayerRole role, HomeBackGroundPresenterContextScene contextScene);

    Platform::Core::GameObject* SurvivorInstance() const { return survivor.instance.get(); }
    Platform::Core::GameObject* KillerInstance() const { return killer.instance.get(); }
    Platform::Core::GameObject* ImmortalKillerInstance() const { return immortalKiller.instance.get(); }

protected:
    void OnDestroy() override;

private:
    struct Slot {
        Platform::Core::Ref<Platform::Core::GameObject> instance;
        // Cancelled by the next replacement of the slot.
        std::optional<Platform::Async::CancellationTokenSource> load;
    };
    enum class SlotKind { Survivor, Killer, ImmortalKiller };
    Slot& SlotOf(SlotKind kind);
    Platform::Core::Transform* ParentOf(SlotKind kind) const;
    Platform::Async::Task<> SetBody(SlotKind kind, Platform::Assets::AssetReference assetReference,
                                    Platform::Async::CancellationToken token);
    static Platform::Async::Task<> Replace(Platform::Core::Ref<HomeBackGroundView> self, SlotKind kind,
                                           Platform::Assets::AssetReference assetReference,
                                           Platform::Async::CancellationToken token);

    Platform::Reactive::Subject<Platform::Reactive::Unit> onLobbyKillerTouched;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onLobbySurvivorTouched;
    Slot survivor, killer, immortalKiller;
    std::shared_ptr<AssetLoader> assetLoader;
};

}  // namespace Orvik::Home
