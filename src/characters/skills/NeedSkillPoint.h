#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"

namespace Orvik::Characters {

// A skill-point cost that turns to an alert colour when the player cannot pay it.
class NeedSkillPoint : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> text;
    Platform::Math::Color normalColor = Platform::Math::Color::white();
    Platform::Math::Color alertColor = Platform::Math::Color::red();

    void RemapReferences(const Platform::Core::CloneMap& map) override { text = map.Map(text.get()); }

    void SetPoint(std::int32_t point) const;
    void TransNormalColor() const;
    void TransAlertColor() const;
};

}  // namespace Orvik::Characters
