#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/world/IContextualActionTarget.h"

namespace Orvik::Battle {

// Has a state that the input view follows while it offers the object: the stream starts with the
// current state.
class IInteractiveObject {
public:
    virtual ~IInteractiveObject() = default;
    virtual Platform::Reactive::Observable<bool> OnStateChanged() const = 0;
};

// A stage object that the contextual action turns on and off (a door, a rock). Only the roles it
// allows may use it; one that only killers may use is moved by psychokinesis. Its looks follow the
// state a few frames late, so that quick toggles settle before anything moves.
class AbstractInteractiveBehaviour : public Platform::Core::Behaviour,
                                     public IInteractiveObject,
                                     public IContextualActionTarget {
public:
    AbstractInteractiveBehaviour() = default;
    // The template's settings; the copy's state starts off and is its own.
    AbstractInteractiveBehaviour(const AbstractInteractiveBehaviour& other)
        : Behaviour(other), availableRoles(other.availableRoles), isOneShot(other.isOneShot) {}

    std::vector<InGameCharacterRole> availableRoles;
    // Once on, it cannot be acted on again.
    bool isOneShot = false;

    // Rendered frames a state must hold before the looks follow it.
    static constexpr int StateDebounceFrames = 3;

    bool IsOn() const { return isOn.Value(); }
    Platform::Reactive::Observable<bool> OnStateChanged() const override { return isOn; }
    // Every allowed role is a killer's; no allowed role at all counts too.
    bool IsPsychokinesisObject() const;
    void TurnOn() { isOn.SetValue(true); }
    void TurnOff() { isOn.SetValue(false); }

    Platform::Core::GameObject* ObjectRoot() const override { return gameObject(); }
    bool CanInteract(const CharacterBehaviour* characterBehaviour) const override;
    std::string ActionName() const override = 0;
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The object's own looks follow here.
    virtual void OnTurnOn() = 0;
    virtual void OnTurnOff() = 0;

private:
    Platform::Reactive::ReactiveProperty<bool> isOn{false};
    Platform::Reactive::DisposablePtr stateSubscription_;
    // The newest state not yet passed on, and the frames it still has to hold.
    bool pendingState_ = false;
    int pendingFrames_ = 0;
    bool firstPassed_ = false;
};

}  // namespace Orvik::Battle
