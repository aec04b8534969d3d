#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvik::UI {

// Sizes a rectangle to the text on its own object plus margins, every frame.
class TextSizeMatch : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::UI::Text> Text_node;
    Platform::Core::Ref<Platform::UI::RectTransform> targetRect;
    float marginWidth = 0.0f;
    float marginHeight = 0.0f;

    void RemapReferences(const Platform::Core::CloneMap& map) override { targetRect = map.Map(targetRect.get()); }

protected:
    void LateUpdate() override;
};

}  // namespace Orvik::UI
