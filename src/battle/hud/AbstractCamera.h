/*
 * Sets the contract for a battle camera: a priority, a blend, a separate exit blend with its own
 * switch, and a target to follow or let go. It keeps no state of its own, so concrete cameras
 * supply all of it.
 */
#pragma once
#include "platform/camerarig/CameraBlendDefinition.h"
#include "platform/core/Component.h"
#include "platform/reactive/Disposables.h"

namespace Orvik::Battle {

class ICameraTarget;

// The root component of a battle camera template: what the camera organizer drives.
class AbstractCamera : public Platform::Core::Behaviour, public Platform::Reactive::IDisposable {
public:
    AbstractCamera() = default;
    // Names Behaviour alone, so the IDisposable base is default-constructed in the copy.
    AbstractCamera(const AbstractCamera& other) : Behaviour(other) {}

    virtual int Priority() const = 0;
    virtual void SetPriority(int value) = 0;
    virtual Platform::CameraRig::CameraBlendStyle BlendStyle() const = 0;
    virtual float BlendTime() const = 0;
    virtual bool UseExitBlend() const = 0;
    virtual Platform::CameraRig::CameraBlendStyle ExitBlendStyle() const = 0;
    virtual float ExitBlendTime() const = 0;
    virtual void Follow(ICameraTarget* target) = 0;
    virtual void UnFollow() = 0;
    // Declared pure again, so a concrete camera cannot be created without its own clean-up.
    void Dispose() override = 0;
};

}  // namespace Orvik::Battle
