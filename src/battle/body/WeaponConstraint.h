/*
 * Declares the component that lets weapon anchors follow a body's position nodes. The node
 * references must be filled before Activate is called, since it reads them to build the
 * constraints; callers then fetch these to set their weights.
 */
#pragma once
#include "platform/animation/ParentConstraint.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Orvik::Battle {

class AbstractWeapon;

// Binds the body's two weapon anchors to eight position nodes of the body, each anchor through
// its own parent constraint, so a two-handed weapon follows both hands.
class WeaponConstraint : public Platform::Core::Behaviour {
public:
    WeaponConstraint() = default;
    WeaponConstraint(const WeaponConstraint& other) = default;

    // A further position node needs an entry in RemapReferences, in AutoResolve and in the source
    // list of AddParentConstraint, where its place decides its index.
    Platform::Core::Ref<Platform::Core::Transform> wMain1;
    Platform::Core::Ref<Platform::Core::Transform> wMain2;
    Platform::Core::Ref<Platform::Core::Transform> posConW0;
    Platform::Core::Ref<Platform::Core::Transform> posConW1;
    Platform::Core::Ref<Platform::Core::Transform> posConW2;
    Platform::Core::Ref<Platform::Core::Transform> posConR0;
    Platform::Core::Ref<Platform::Core::Transform> posConR1;
    Platform::Core::Ref<Platform::Core::Transform> posConR2;
    Platform::Core::Ref<Platform::Core::Transform> posConR3;
    Platform::Core::Ref<Platform::Core::Transform> posConR4;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Core::Transform* WMain1() const { return wMain1.get(); }
    Platform::Core::Transform* WMain2() const { return wMain2.get(); }
    // Both constraints are null before Activate, and afterwards still null for an anchor that was
    // not found.
    Platform::Animation::ParentConstraint* ParentConstraint1() const { return parentConstraint1_.get(); }
    Platform::Animation::ParentConstraint* ParentConstraint2() const { return parentConstraint2_.get(); }

    void AutoResolve();
    bool IsFit(const AbstractWeapon& weaponModel) const;
    void Activate();
    // Replaces a constraint already on the target, so a pointer obtained earlier must not be used
    // after another call.
    Platform::Animation::ParentConstraint* AddParentConstraint(Platform::Core::Transform& target);

private:
    Platform::Core::Ref<Platform::Animation::ParentConstraint> parentConstraint1_;
    Platform::Core::Ref<Platform::Animation::ParentConstraint> parentConstraint2_;
};

}  // namespace Orvik::Battle
