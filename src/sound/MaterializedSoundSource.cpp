/*
 * Turns material, body and collision values into selector labels and sets them on the registered
 * sources. Labels are not remembered here, so a source registered after a call misses that label,
 * and derived components need to register theirs first.
 */
#include "src/sound/MaterializedSoundSource.h"

#include <string>

#include "src/data/Enum.h"

namespace Orvik::Sound {

// The enum entry's name is the label itself, so renaming an entry changes what the selector
// receives.
void MaterializedSoundSource::SetMaterial(CharacterSoundMaterialType value) {
    SetLabel(FootstepSelectorKey, EnumName(value));
}

void MaterializedSoundSource::SetMaterial(CreatureSoundMaterialType value) {
    SetLabel(CreatureFootstepSelectorKey, EnumName(value));
}

void MaterializedSoundSource::SetBody(CharacterSoundBodyType value) { SetLabel(BodySelectorKey, EnumName(value)); }

void MaterializedSoundSource::SetAdditional(CharacterSoundCollisionType value) {
    SetLabel(AdditionalSelectorKey, EnumName(value));
}

void MaterializedSoundSource::UpdateAll() {
    for (const auto& source : sources)
        if (auto* s = source.get()) s->UpdateAll();
}

void MaterializedSoundSource::RegisterSoundSource(SoundSource* source) {
    // Duplicates are not filtered: a source registered twice gets each label twice.
    if (source) sources.emplace_back(source);
}

void MaterializedSoundSource::SetLabel(const char* selector, std::string_view label) {
    const std::string text(label);
    for (const auto& source : sources)
        if (auto* s = source.get()) s->SetSelectorLabel(selector, text);
}

}  // namespace Orvik::Sound
