#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace Platform::Input {
class OnScreenStick;
}

namespace Orvik::Battle {

// The floating movement stick: its base appears where the finger lands, its knob shows the
// gamepad stick it watches, and it fades out once nothing moves it.
class StickVisualizer : public Platform::Core::Behaviour,
                        public Platform::UI::IPointerDownHandler,
                        public Platform::UI::IDragHandler,
                        public Platform::UI::IPointerUpHandler {
public:
    enum class StickType : std::int32_t { LStick = 0, RStick = 1 };

    // Authored.
    Platform::Core::Ref<Platform::Input::OnScreenStick> onScreenStick;
    Platform::Core::Ref<Platform::UI::CanvasGroup> stickCanvasGroup;
    Platform::Core::Ref<Platform::UI::RectTransform> stickRoot;
    Platform::Core::Ref<Platform::UI::RectTransform> stickThumb;
    float fadeTime = 1.0f;
    StickType targetStickType = StickType::LStick;

    StickVisualizer() = default;
    // The authored fields only: a copy starts faded out at (0, 0).
    StickVisualizer(const StickVisualizer& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The on-screen stick's movement range in local UI units; 0 without a stick.
    float MovementRange() const;
    // Hidden or shown, faded out either way.
    void SetEnabled(bool enabled);

    Platform::Math::Vector2 PointerDownPos() const { return pointerDownPos; }
    float Fade() const { return fade; }
    bool Dragging() const { return dragging; }

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnDrag(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;

protected:
    void Start() override;
    // std::out_of_range for a stick type other than LStick and RStick.
    void Update() override;

private:
    void Place(Platform::UI::RectTransform* rect, Platform::Math::Vector2 position) const;

    Platform::Math::Vector2 pointerDownPos;
    float fade = 0.0f;
    bool dragging = false;
};

}  // namespace Orvik::Battle
