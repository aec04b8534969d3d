#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Orvik::Battle {

class IContextualActionTarget;
class PickableBehaviour;

// The label of the contextual button: one line for most targets, two for an item on the stage,
// whose second line counts its uses.
class ContextualLabelView : public Platform::Core::Behaviour {
public:
    static constexpr const char* CountFormatRed = "<color=#FF0000>";
    static constexpr const char* CountFormatEnd = "</color>";

    // Authored; each may be missing.
    Platform::Core::Ref<Platform::Core::GameObject> normalLabel;
    Platform::Core::Ref<Platform::UI::Text> normalLabelText;
    Platform::Core::Ref<Platform::Core::GameObject> expandLabel;
    Platform::Core::Ref<Platform::UI::Text> expandLabelText;

    ContextualLabelView() = default;
    ContextualLabelView(const ContextualLabelView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Show(const IContextualActionTarget* contextualActionTarget, const std::string& subActionText);
    // "{use count} / {maximum}", red when used up; empty for a melee weapon, the treasure or no
    // pickable.
    static std::string RemainingCountText(const PickableBehaviour* pickableBehaviour);
};

}  // namespace Orvik::Battle
