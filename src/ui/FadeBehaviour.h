#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::UI {

// The one way views, dialogs and overlays are shown and hidden. It plays the tweens below it
// forward and their "FadeIn" clips to show, the tweens backwards and "FadeOut" to hide, and lets
// its canvas groups take input only while shown. Fades run one at a time through a queue of one
// waiting slot, so a burst of requests settles on the last one; a fade towards the state already
// held does nothing.
class FadeBehaviour : public Platform::Core::Behaviour {
public:
    enum class FadeState : int32_t { In = 0, Out = 1 };

    // Authored. With setTargetManually the three lists are the authored ones; otherwise they are
    // collected when the component initialises.
    bool setTargetManually = false;
    std::vector<Platform::Core::Ref<Platform::Tween::TweenAnimation>> tweens;
    std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>> animations;
    std::vector<Platform::Core::Ref<Platform::UI::CanvasGroup>> canvasGroups;

    FadeBehaviour() = default;
    // A copy takes the authored fields and starts Out with an empty queue.
    FadeBehaviour(const FadeBehaviour& other)
        : Behaviour(other),
          setTargetManually(other.setTargetManually),
          tweens(other.tweens),
          animations(other.animations),
          canvasGroups(other.canvasGroups) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    std::vector<Platform::Tween::TweenAnimation*> Tweens() const;
    FadeState CurrentFadeState() const { return currentFadeState; }
    bool Visible() const { return currentFadeState == FadeState::In; }

    // Each ends once no fade of this component waits or runs (a later request that replaced this
    // one ends the wait too).
    Platform::Async::Task<> FadeIn();
    // Every tween back at its start first (when the fade-in runs from Out).
    Platform::Async::Task<> RewindAndFadeIn();
    Platform::Async::Task<> FadeOut();
    // Collects the targets again: the components of each kind on this object and below, inactive
    // ones included, whose nearest fade component is this one.
    void UpdateTarget();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Initialize();
    void SetInteractable(bool value);
    Platform::Async::Task<> PlayAnimation(Platform::UI::SimpleAnimation* animation, std::string clipName);
    Platform::Async::Task<> FadeInInternal(bool rewind, Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<> FadeOutInternal(Platform::Async::CancellationToken cancellation);

private:
    Platform::Async::Task<> Request(QueuedTask fade);

    bool initialized = false;
    TaskQueue queue{1, 1};
    FadeState currentFadeState = FadeState::Out;
};

}  // namespace Orvik::UI
