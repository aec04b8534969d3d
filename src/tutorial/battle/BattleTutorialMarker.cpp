#include "src/tutorial/battle/BattleTutorialMarker.h"

#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"

namespace Orvik::Tutorial {

BattleTutorialMarker::BattleTutorialMarker(const BattleTutorialMarker& other)
    : Behaviour(other), onTouch(other.onTouch), Id(other.Id), context_(other.context_) {}

void BattleTutorialMarker::RemapReferences(const Platform::Core::CloneMap& map) {
    context_ = map.Map(context_.get());
}

BattleTutorialContext* BattleTutorialMarker::Context() const { return context_.get(); }

void BattleTutorialMarker::SetContext(BattleTutorialContext* context) { context_ = context; }

void BattleTutorialMarker::Touch() {
    Platform::Core::Ref<BattleTutorialMarker> self(this);
    if (auto* context = context_.get()) context->MarkerManager().TriggerMarker(this);
    // A listener may have removed the marker; it goes at the end of the frame, its callbacks with it.
    if (!self) return;
    auto callbacks = onTouch;
    for (auto& callback : callbacks)
        if (callback) callback();
}

void BattleTutorialMarker::OnDestroy() { onTouch.clear(); }

}  // namespace Orvik::Tutorial
