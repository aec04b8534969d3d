#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/world/CharacterWatcher.h"

namespace Platform::Core {
class GameObject;
}
namespace Platform::UI {
class Text;
}
namespace Orvik {
class TaskQueue;
}

namespace Orvik::Battle {
class AimingPad;
class CharacterBehaviour;
class InGameInputButtonsView;
class InGameSurvivorsView;
}  // namespace Orvik::Battle

namespace Orvik::Battle::Spectator {

class CharacterWatcherFollowTarget;

// One period of spectating for a character that is down or out: its own button layout over the
// battle's input view, a small UI with the watched player's name, a follow point on the watched
// survivor turned by the aiming pad, shown through its own camera at the watcher priority, and the
// cursor buttons stepping through the watchable survivors.
class CharacterWatcher : public Battle::CharacterWatcher {
public:
    // Seconds before a replaced or released follow point goes.
    static constexpr float DestroyTime = 5.0f;
    static constexpr const char* NoPlayerText = "プレイヤーはいません";

    // Set on the template.
    Platform::Core::Ref<InGameInputButtonsView> inGameInputButtonsView;
    Platform::Core::Ref<Platform::UI::Text> playerNameText;
    Platform::Assets::AssetReference cameraTemplateAsset;
    Platform::Core::Ref<Platform::Core::GameObject> uiRoot;

    CharacterWatcher();
    CharacterWatcher(const CharacterWatcher& other);
    ~CharacterWatcher() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Queues the attach and ends once the queue is idle: after the attach and the first target
    // change it causes, with the screen uncovered again.
    Platform::Async::Task<> Attach(CharacterBehaviour* owner) override;
    // Ends spectating: input, camera and UI as they were.
    Platform::Async::Task<> Release() override;

    CharacterBehaviour* Owner() const { return owner_.get(); }
    bool HasOwner() const { return Owner() != nullptr; }
    std::vector<CharacterBehaviour*> Survivors() const;
    CharacterWatcherFollowTarget* FollowTarget() const { return followTarget_.get(); }
    CharacterBehaviour* CurrentTarget() const;
    AimingPad* GetAimingPad() const { return aimingPad_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> AttachJob(Platform::Core::Ref<CharacterBehaviour> owner);
    void RefreshList();
    void PreviousTarget();
    void NextTarget();
    void StepTarget(int step);
    Platform::Async::Task<> StepTargetJob(int step, Platform::Async::CancellationToken cancellation);
    void SetTarget(CharacterBehaviour* target);
    Platform::Async::Task<> SetTargetJob(Platform::Core::Ref<CharacterBehaviour> target, Platform::Async::CancellationToken cancellation);
    void CreateFollowTarget();
    void DestroyFollowTargetLater();
    static InGameSurvivorsView* FindSurvivorsView();

    Platform::Reactive::ReactiveProperty<bool> roundRobinPreviousTrigger{false};
    Platform::Reactive::ReactiveProperty<bool> roundRobinNextTrigger{false};
    Platform::Reactive::ReactiveProperty<Platform::Core::Ref<CharacterBehaviour>> currentTarget;
    Platform::Reactive::CompositeDisposable disposable;
    std::unique_ptr<TaskQueue> taskQueue;
    Platform::Core::Ref<AimingPad> aimingPad_;
    Platform::Core::Ref<InGameSurvivorsView> survivorsView_;
    Platform::Core::Ref<CharacterBehaviour> owner_;
    std::vector<Platform::Core::Ref<CharacterBehaviour>> survivors_;
    Platform::Core::Ref<CharacterWatcherFollowTarget> followTarget_;
};

}  // namespace Orvik::Battle::Spectator
