#pragma once
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class IContextualActionTarget;

// What a character notices around it: its contextual target, the killer's possession and mimic
// targets, and a survivor's distance to the killer. The targets are set by whoever finds them; the
// periodic search that finds them is not here yet.
class CharacterBehaviourSensor {
public:
    explicit CharacterBehaviourSensor(CharacterBehaviour* owner) : characterBehaviour_(owner) {}

    // Ticked from the character's fixed step once it is initialised.
    void FixedUpdate() {}

    CharacterBehaviour* PossessionTarget() const { return possessionTarget_.Value(); }
    void SetPossessionTarget(CharacterBehaviour* value) { possessionTarget_.SetValue(value); }
    CharacterBehaviour* MimicTarget() const { return mimicTarget_.Value(); }
    void SetMimicTarget(CharacterBehaviour* value) { mimicTarget_.SetValue(value); }
    IContextualActionTarget* ContextualActionTarget() const { return contextualActionTarget_.Value(); }
    void SetContextualActionTarget(IContextualActionTarget* value) { contextualActionTarget_.SetValue(value); }
    bool HasPossessionTarget() const { return PossessionTarget() != nullptr; }
    bool HasMimicTarget() const { return MimicTarget() != nullptr; }
    bool HasContextualActionTarget() const { return ContextualActionTarget() != nullptr; }

    void SetNearByKiller(bool value) { nearByKiller_.SetValue(value); }
    void SetDistanceToKiller(float value) { distanceToKiller_.SetValue(value); }
    Platform::Reactive::Observable<bool> OnEnterNearByKiller() const { return nearByKiller_; }
    Platform::Reactive::Observable<float> OnDistanceToKillerChanged() const { return distanceToKiller_; }
    Platform::Reactive::Observable<CharacterBehaviour*> OnChangePossessionTarget() const { return possessionTarget_; }
    CharacterBehaviour* Owner() const { return characterBehaviour_; }

private:
    Platform::Reactive::ReactiveProperty<bool> nearByKiller_{false};
    Platform::Reactive::ReactiveProperty<float> distanceToKiller_{0.0f};
    Platform::Reactive::ReactiveProperty<IContextualActionTarget*> contextualActionTarget_{nullptr};
    Platform::Reactive::ReactiveProperty<CharacterBehaviour*> possessionTarget_{nullptr};
    Platform::Reactive::ReactiveProperty<CharacterBehaviour*> mimicTarget_{nullptr};
    CharacterBehaviour* characterBehaviour_;
};

}  // namespace Orvik::Battle
