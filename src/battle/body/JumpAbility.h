#pragma once
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Orvik::Battle {

class AbstractRunnerCharacterBody;
class InGameCharacterInput;

// The vertical movement of a walking body: a crouch before take-off, gravity that is heavier on
// the way down, and landing.
class JumpAbility {
public:
    float jumpVelocity = 8.0f;
    float gravity = 20.0f;
    float downGravityEmphasis = 4.0f;
    float preMotionTime = 0.15f;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onJump;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onFall;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onGround;
    bool Jumping = false;
    bool Falling = false;
    bool PreAction = false;
    float VerticalVelocity = 0.0f;
    float JumpAt = 0.0f;

    JumpAbility() = default;
    // A copy carries the settings and starts with fresh state and its own streams.
    JumpAbility(const JumpAbility& other);
    JumpAbility& operator=(const JumpAbility& other) = delete;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnJump() const { return onJump; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnFall() const { return onFall; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnGround() const { return onGround; }

    // `input` is null while a navigation agent moves the body: no jump starts then.
    void Update(AbstractRunnerCharacterBody& body, const InGameCharacterInput* input, float deltaTime);

private:
    float Fall(AbstractRunnerCharacterBody& body, float deltaTime);
};

}  // namespace Orvik::Battle
