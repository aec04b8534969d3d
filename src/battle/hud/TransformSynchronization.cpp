/*
 * Copies the chosen parts of a receiver's transform each frame, looking the receiver up by name
 * and keeping it until its reference empties.
 */
#include "src/battle/hud/TransformSynchronization.h"

#include "src/battle/hud/TransformSynchronization_Receiver.h"

namespace Orvik::Battle {

void TransformSynchronization::Update() {
    if (!target) {
        for (auto* receiver : TransformSynchronization_Receiver::All()) {
            // A receiver stays listed until its OnDestroy, so one already marked for destruction
            // is passed over.
            if (receiver->ReceiverName == ReceiverName && !receiver->IsDestroyRequested()) {
                target = receiver->transform();
                break;
            }
        }
        if (!target) return;
    }
    auto* from = target.get();
    auto* self = transform();
    if (UseLocal) {
        // The offset is added as it stands and does not turn with the receiver.
        if (Position) self->SetLocalPosition(from->localPosition() + OffsetPosition);
        if (Rotation) self->SetLocalRotation(from->localRotation());
    } else {
        if (Position) self->SetPosition(from->position() + OffsetPosition);
        if (Rotation) self->SetRotation(from->rotation());
    }
    if (Scale) self->SetLocalScale(from->localScale());
}

}  // namespace Orvik::Battle
