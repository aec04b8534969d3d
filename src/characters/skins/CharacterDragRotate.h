#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"

namespace Orvik::Characters {

// Turns a model about the vertical axis by horizontal drags measured in a canvas's rectangle.
// Only the template assigns the model; with none a drag does nothing.
class CharacterDragRotate : public Platform::Core::Behaviour,
                            public Platform::UI::IBeginDragHandler,
                            public Platform::UI::IDragHandler {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Canvas> parentCanvas;
    float rotateSpeed = 1.0f;  // degrees per layout unit
    Platform::Core::Ref<Platform::Core::GameObject> character;

    CharacterDragRotate() = default;
    CharacterDragRotate(const CharacterDragRotate& other)
        : Behaviour(other), parentCanvas(other.parentCanvas), rotateSpeed(other.rotateSpeed), character(other.character) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetCharacter(Platform::Core::GameObject* go) { character = go; }
    void OnBeginDrag(Platform::UI::PointerEventData& eventData) override;
    void OnDrag(Platform::UI::PointerEventData& eventData) override;

private:
    Platform::Math::Vector2 LocalPoint(const Platform::UI::PointerEventData& eventData) const;
    // A drag to the right lowers the yaw; the vertical part does nothing.
    void RotateObj(Platform::Math::Vector2 vector);

    Platform::Math::Vector2 prePosition;
};

}  // namespace Orvik::Characters
