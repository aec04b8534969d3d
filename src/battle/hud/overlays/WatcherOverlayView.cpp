/*
 * Makes a canvas group opaque while the attached character spectates and transparent otherwise,
 * through SpectatorLayerAlpha and the base's `disposable`, which ends the subscription on detach.
 */
#include "src/battle/hud/overlays/WatcherOverlayView.h"

#include "platform/ui/CanvasGroup.h"
#include "src/battle/hud/overlays/SpectatorLayerAlpha.h"

namespace Orvik::Battle {

void WatcherOverlayView::RemapReferences(const Platform::Core::CloneMap& map) { rootCanvasGroup = map.Map(rootCanvasGroup.get()); }

void WatcherOverlayView::InternalAttachCharacter(CharacterBehaviour* behaviour) {
    SpectatorLayerAlpha::Follow(disposable, behaviour, rootCanvasGroup, 1.0f, 0.0f);
}

}  // namespace Orvik::Battle
