/*
 * Makes, reports and removes the touch markers of one tutorial. CreateMarker gives a marker its
 * context and records it; when touched, the marker calls TriggerMarker through that context, which
 * passes it to the subscribers of OnTriggerMarker. The list holds engine references that read as
 * null once their object is destroyed, so Markers filters those out and RemoveMarker prunes them.
 */
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"

namespace Orvik::Tutorial {

BattleTutorialMarkerManager::BattleTutorialMarkerManager(BattleTutorialContext* context) : context_(context) {}

std::vector<BattleTutorialMarker*> BattleTutorialMarkerManager::Markers() const {
    std::vector<BattleTutorialMarker*> live;
    for (const auto& marker : markers_)
        if (auto* m = marker.get()) live.push_back(m);
    return live;
}

BattleTutorialMarker* BattleTutorialMarkerManager::CreateMarker(std::string id, const BattleTutorialMarker* markerTemplate,
                                                                Platform::Core::Transform* at) {
    if (!markerTemplate) throw std::invalid_argument("CreateMarker needs a marker template");
    auto* marker = Platform::Core::Instantiate(markerTemplate, at);
    if (!marker) throw std::runtime_error("The marker template has no marker");
    marker->transform()->SetLocalPosition(Platform::Math::Vector3(0.0f, 0.0f, 0.0f));
    marker->transform()->SetRotation(Platform::Math::Quaternion::identity());
    // Without the context a touched marker would find no manager and report nothing, though its
    // own callbacks would still run.
    marker->SetContext(context_.get());
    marker->SetId(std::move(id));
    markers_.emplace_back(marker);
    return marker;
}

void BattleTutorialMarkerManager::RemoveMarker(BattleTutorialMarker* marker) {
    if (!marker) return;
    std::erase_if(markers_, [marker](const Platform::Core::Ref<BattleTutorialMarker>& m) { return m.get() == marker || !m; });
    if (auto* go = marker->gameObject()) Platform::Core::Object::Destroy(go);
}

void BattleTutorialMarkerManager::TriggerMarker(BattleTutorialMarker* marker) { onTriggerMarker_.OnNext(marker); }

void BattleTutorialMarkerManager::ClearAllMarkers() {
    // Works on a copy because RemoveMarker erases from markers_, which would invalidate a loop
    // over it.
    auto copy = Markers();
    for (auto* marker : copy) RemoveMarker(marker);
    markers_.clear();
}

BattleTutorialContext* BattleTutorialMarkerManager::Context() const { return context_.get(); }

}  // namespace Orvik::Tutorial
