/*
 * Turns drag events into yaw: the start of a drag records a point in the canvas rectangle, and
 * each later event rotates by the distance from the last point.
 */
#include "src/characters/skins/CharacterDragRotate.h"

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Orvik::Characters {

using Platform::Math::Vector2;
using Platform::Math::Vector3;

void CharacterDragRotate::RemapReferences(const Platform::Core::CloneMap& map) {
    parentCanvas = map.Map(parentCanvas.get());
    character = map.Map(character.get());
}

Vector2 CharacterDragRotate::LocalPoint(const Platform::UI::PointerEventData& eventData) const {
    Vector2 local;
    if (auto* canvas = parentCanvas.get()) {
        Platform::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            canvas->GetComponent<Platform::UI::RectTransform>(), eventData.position, canvas->worldCamera(), local);
    }
    return local;
}

void CharacterDragRotate::OnBeginDrag(Platform::UI::PointerEventData& eventData) { prePosition = LocalPoint(eventData); }

void CharacterDragRotate::OnDrag(Platform::UI::PointerEventData& eventData) {
    const auto point = LocalPoint(eventData);
    RotateObj(point - prePosition);
    // The base moves with the pointer, so each event adds only its own step and not the whole
    // distance since the start.
    prePosition = point;
}

void CharacterDragRotate::RotateObj(Vector2 vector) {
    auto* go = character.get();
    if (!go) return;
    auto* transform = go->transform();
    const Vector3 angles = transform->eulerAngles();
    // With rotateSpeed 1, moving from x 10 to x 25 lowers the yaw by 15 degrees; x and z keep the
    // angles just read.
    transform->SetEulerAngles(Vector3(angles.x, angles.y - vector.x * rotateSpeed, angles.z));
}

}  // namespace Orvik::Characters
