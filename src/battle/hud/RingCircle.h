#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class Trackable;

// The scene's tracker registry: the trackables to show around the screen edge, the observing
// character and whether the exit is valid for it. The markers themselves are not drawn yet.
class RingCircle : public UniqueBehaviour<RingCircle> {
public:
    RingCircle() = default;
    RingCircle(const RingCircle& other) : UniqueBehaviour(other) {}

    void Register(Trackable* target);
    // Nothing for a trackable never registered.
    void Unregister(Trackable* target);
    bool IsRegistered(const Trackable* target) const;
    std::size_t RegisteredCount() const { return huds.size(); }

    CharacterBehaviour* OriginCharacter() const;
    void SetOriginCharacterTransform(CharacterBehaviour* character);

    void SetValidExit(bool value) { isValidExit.SetValue(value); }
    // The current value first, then each change.
    Platform::Reactive::Observable<bool> OnChangeIsValidExit() const { return isValidExit; }

private:
    // By the trackable's instance id.
    std::map<std::int32_t, Platform::Core::Ref<Trackable>> huds;
    Platform::Reactive::ReactiveProperty<bool> isValidExit{false};
    Platform::Core::Ref<CharacterBehaviour> originCharacter;
};

}  // namespace Orvik::Battle
