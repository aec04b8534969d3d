#pragma once
#include "platform/core/Object.h"
#include "src/battle/hud/overlays/ObserveCharacterBehaviour.h"

namespace Platform::UI {
class CanvasGroup;
}

namespace Orvik::Battle {

// The spectator overlay: opaque while the player spectates, applied at the next camera switch.
class WatcherOverlayView : public ObserveCharacterBehaviour {
public:
    WatcherOverlayView() = default;
    WatcherOverlayView(const WatcherOverlayView& other) : ObserveCharacterBehaviour(other), rootCanvasGroup(other.rootCanvasGroup) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Core::Ref<Platform::UI::CanvasGroup> rootCanvasGroup;

protected:
    void InternalAttachCharacter(CharacterBehaviour* behaviour) override;
};

}  // namespace Orvik::Battle
