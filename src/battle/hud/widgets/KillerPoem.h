#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"

namespace Orvik::Battle {

// The killer's poem: its timeline plays from where the director stands on every Show.
class KillerPoem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> playableDirector;

    void RemapReferences(const Platform::Core::CloneMap& map) override { playableDirector = map.Map(playableDirector.get()); }

    void Show();
};

}  // namespace Orvik::Battle
