/*
 * Finds the weapon anchors and position nodes by name and ties the anchors to those nodes with
 * parent constraints. AutoResolve fills the references, Activate builds the constraints from them,
 * and the sources start without weight, so the pull comes from weights set later. IsFit asks a
 * weapon model for the same anchor names.
 */
#include "src/battle/body/WeaponConstraint.h"
#include "platform/core/GameObject.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/behaviour/TransformExtensions.h"

namespace Orvik::Battle {

using Platform::Animation::ConstraintSource;
using Platform::Animation::ParentConstraint;
using Platform::Core::Transform;

// The loop walks addresses, so the members themselves are rewritten. A node left out here would
// keep a clone tied to the source body.
void WeaponConstraint::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto* node : {&wMain1, &wMain2, &posConW0, &posConW1, &posConW2, &posConR0, &posConR1, &posConR2, &posConR3,
                       &posConR4})
        *node = map.Map(node->get());
    parentConstraint1_ = map.Map(parentConstraint1_.get());
    parentConstraint2_ = map.Map(parentConstraint2_.get());
}

void WeaponConstraint::AutoResolve() {
    auto* self = transform();
    // The anchors are looked up below the holder, not the whole body. Without a holder they keep
    // their earlier values, whereas the position nodes below are overwritten in either case.
    if (auto* holder = TransformExtensions::FindChildNodeByName(self, "WeaponConstraint", true)) {
        wMain1 = TransformExtensions::FindChildNodeByName(holder, "w_main1", true);
        wMain2 = TransformExtensions::FindChildNodeByName(holder, "w_main2", true);
    }
    posConW0 = TransformExtensions::FindChildNodeByName(self, "pos_con_w0", true);
    posConW1 = TransformExtensions::FindChildNodeByName(self, "pos_con_w1", true);
    posConW2 = TransformExtensions::FindChildNodeByName(self, "pos_con_w2", true);
    posConR0 = TransformExtensions::FindChildNodeByName(self, "pos_con_r0", true);
    posConR1 = TransformExtensions::FindChildNodeByName(self, "pos_con_r1", true);
    posConR2 = TransformExtensions::FindChildNodeByName(self, "pos_con_r2", true);
    posConR3 = TransformExtensions::FindChildNodeByName(self, "pos_con_r3", true);
    posConR4 = TransformExtensions::FindChildNodeByName(self, "pos_con_r4", true);
}

// One of the two anchor names is enough, so a one-anchor weapon fits as well.
bool WeaponConstraint::IsFit(const AbstractWeapon& weaponModel) const {
    auto* model = weaponModel.transform();
    return TransformExtensions::FindChildNodeByName(model, "w_main1", true) ||
           TransformExtensions::FindChildNodeByName(model, "w_main2", true);
}

void WeaponConstraint::Activate() {
    // An anchor that is missing leaves its constraint reference null, which also clears one from
    // an earlier call.
    parentConstraint1_ = wMain1 ? AddParentConstraint(*wMain1) : nullptr;
    parentConstraint2_ = wMain2 ? AddParentConstraint(*wMain2) : nullptr;
    if (auto* first = parentConstraint1_.get()) first->SetConstraintActive(true);
    if (auto* second = parentConstraint2_.get()) second->SetConstraintActive(true);
}

ParentConstraint* WeaponConstraint::AddParentConstraint(Transform& target) {
    auto* object = target.gameObject();
    // At once, not at the end of the frame: an anchor never carries two constraints.
    if (auto* existing = object->GetComponent<ParentConstraint>()) Platform::Core::Object::DestroyImmediate(existing);
    auto* constraint = object->AddComponent<ParentConstraint>();
    // The order is the index the body's stored weights refer to.
    for (auto* source : {posConW0.get(), posConW1.get(), posConW2.get(), posConR4.get(), posConR0.get(), posConR2.get(),
                         posConR3.get(), posConR1.get()}) {
        // A missing node is still added as an entry, which keeps the later indices fixed: posConR4
        // is 3 and posConR1 is 7 either way.
        ConstraintSource entry;
        entry.sourceTransform = source;
        entry.weight = 0.0f;
        constraint->AddSource(entry);
    }
    return constraint;
}

}  // namespace Orvik::Battle
