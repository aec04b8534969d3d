/*
 * Declares a passive display that holds references to its widgets and keeps no character data, so
 * a caller sets each value again when it changes.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Characters {

// The stairs screen's character: icon, name and unspent skill points.
class SkillStairsCharacterProfile : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::AsyncSprite> characterIcon;
    Platform::Core::Ref<Platform::UI::Text> characterName;
    Platform::Core::Ref<Platform::UI::Text> skillPoint;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The setters are const because they change the referenced widgets, not the references held
    // here.
    void SetSkillPoint(std::int32_t point) const;
    void SetCharacterName(const std::string& name) const;
    Platform::Async::Task<> SetCharacterIcon(const Platform::Assets::AssetReference& icon) const;
};

}  // namespace Orvik::Characters
