/*
 * Writes a point cost into the text and switches its colour between normal and alert; without a
 * text the calls do nothing.
 */
#include "src/characters/skills/NeedSkillPoint.h"

#include <string>

namespace Orvik::Characters {

void NeedSkillPoint::SetPoint(std::int32_t point) const {
    if (auto* t = text.get()) t->SetText(std::to_string(point));
}

void NeedSkillPoint::TransNormalColor() const {
    if (auto* t = text.get()) t->color = normalColor;
}

void NeedSkillPoint::TransAlertColor() const {
    if (auto* t = text.get()) t->color = alertColor;
}

}  // namespace Orvik::Characters
