#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Tutorial {

class BattleTutorialContext;
class BattleTutorialMarker;

// The script's touch markers, in creation order; ids may repeat.
class BattleTutorialMarkerManager {
public:
    explicit BattleTutorialMarkerManager(BattleTutorialContext* context);

    BattleTutorialContext* Context() const;
    // The live markers, in creation order.
    std::vector<BattleTutorialMarker*> Markers() const;

    // A copy of the template under `at`, at its zero, unturned in the world, with this context and id.
    BattleTutorialMarker* CreateMarker(std::string id, const BattleTutorialMarker* markerTemplate,
                                       Platform::Core::Transform* at);
    void RemoveMarker(BattleTutorialMarker* marker);
    void TriggerMarker(BattleTutorialMarker* marker);
    void ClearAllMarkers();

    Platform::Reactive::Observable<BattleTutorialMarker*> OnTriggerMarker() const { return onTriggerMarker_; }

private:
    std::vector<Platform::Core::Ref<BattleTutorialMarker>> markers_;
    Platform::Reactive::Subject<BattleTutorialMarker*> onTriggerMarker_;
    Platform::Core::Ref<BattleTutorialContext> context_;
};

}  // namespace Orvik::Tutorial
