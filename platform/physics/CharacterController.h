#pragma once
#include "platform/math/Vector3.h"
#include "platform/physics/CollisionFlags.h"
#include "platform/physics/Collider.h"

namespace Platform::Physics {

// An upright capsule moved by displacements: a move collides and slides along what it meets, climbs
// steps up to stepOffset, is held by slopes steeper than slopeLimit and follows the ground down
// ramps. Other colliders see it as a capsule on its object's layer. A disabled controller neither
// moves nor blocks.
class CharacterController : public Collider {
public:
    CharacterController() = default;
    CharacterController(const CharacterController& other) = default;

    // Moves by `motion` (world space) and answers where the move touched something. Each collider
    // touched is reported to OnControllerColliderHit of the object's behaviours once the move is done.
    // Only colliders on `layerMask` (and those the layer matrix lets its layer meet) stop it.
    CollisionFlags Move(const Platform::Math::Vector3& motion, int layerMask = ~0);

    bool isGrounded() const { return isGrounded_; }
    // The last move's actual displacement over the frame's delta time.
    Platform::Math::Vector3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return collisionFlags_; }

    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);  // includes both caps; at least 2 radius
    Platform::Math::Vector3 center() const { return center_; }
    void SetCenter(const Platform::Math::Vector3& value);
    float slopeLimit() const { return slopeLimit_; }  // degrees
    void SetSlopeLimit(float value);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float value);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float value);
    // A move shorter than this does nothing.
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float value);

    ColliderShape Shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Platform::Math::Vector3 center_;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    bool isGrounded_ = false;
    Platform::Math::Vector3 velocity_;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
};

}  // namespace Platform::Physics
