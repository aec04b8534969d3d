#pragma once
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/world/Trackable.h"

namespace Orvik::Battle {

// The treasure's tracker, for every role at any distance: lying on the stage (no target), or
// carried by a survivor until that survivor escapes.
class TreasureTrackable : public Trackable {
public:
    TreasureTrackable();
    TreasureTrackable(const TreasureTrackable& other);

    // From now on the tracker is on exactly while the target carries the treasure.
    void Attach(CharacterBehaviour* target);
    bool IsShowableTrack(CharacterBehaviour* from) const override;
    CharacterBehaviour* Target() const;

    Platform::Core::Ref<CharacterBehaviour> target;

protected:
    void OnDestroy() override;

private:
    Platform::Reactive::SerialDisposable hasTreasure_;
};

}  // namespace Orvik::Battle
