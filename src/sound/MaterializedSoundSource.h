#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/settings/CharacterSoundMaterialType.h"
#include "src/sound/CharacterSoundBodyType.h"
#include "src/sound/CharacterSoundCollisionType.h"
#include "src/sound/CreatureSoundMaterialType.h"
#include "src/settings/SoundLayer.h"
#include "src/sound/SoundSource.h"
// SoundSource.h reads these types in its inline members.
#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "src/sound/Listener.h"

namespace Orvik::Sound {

// Base of the components that hold a body's movement sources. The variant a cue plays (ground,
// cloth, what the body brushes through) is chosen by selector labels set on every registered source,
// so one cue per movement serves every surface.
class MaterializedSoundSource : public Platform::Core::Behaviour {
public:
    static constexpr const char* FootstepSelectorKey = "Footsteps";
    static constexpr const char* CreatureFootstepSelectorKey = "Footsteps_Creature";
    static constexpr const char* BodySelectorKey = "Cloth";
    static constexpr const char* AdditionalSelectorKey = "Collision";

    MaterializedSoundSource() = default;
    // The registered sources belong to the original's sources; a copy registers its own when created.
    MaterializedSoundSource(const MaterializedSoundSource& other) : Behaviour(other), layer(other.layer) {}

    // The layer the component's sources play on (set on the template).
    std::optional<SoundLayer> layer;
    const std::optional<SoundLayer>& Layer() const { return layer; }
    const std::vector<Platform::Core::Ref<SoundSource>>& Sources() const { return sources; }

    void SetMaterial(CharacterSoundMaterialType value);
    void SetMaterial(CreatureSoundMaterialType value);
    void SetBody(CharacterSoundBodyType value);
    void SetAdditional(CharacterSoundCollisionType value);
    // Playing sounds take labels only when told; selector labels alone change the next play.
    void UpdateAll();

protected:
    // Unset sources are left out, so labels only go to sources that exist.
    void RegisterSoundSource(SoundSource* source);
    void SetLabel(const char* selector, std::string_view label);

private:
    std::vector<Platform::Core::Ref<SoundSource>> sources;
};

}  // namespace Orvik::Sound
