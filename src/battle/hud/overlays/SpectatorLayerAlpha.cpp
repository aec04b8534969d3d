/*
 * Sets a canvas group's alpha from a character's start and stop notices, but only when the camera
 * organizer next reports a transit. The subscription joins the caller's disposable, so clearing
 * that ends it.
 */
#include "src/battle/hud/overlays/SpectatorLayerAlpha.h"

#include "platform/reactive/Operators.h"
#include "platform/ui/CanvasGroup.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/CameraOrganizer.h"

namespace Orvik::Battle {

void SpectatorLayerAlpha::Follow(Platform::Reactive::CompositeDisposable& disposable, CharacterBehaviour* character,
                                 const Platform::Core::Ref<Platform::UI::CanvasGroup>& group, float whileSpectating,
                                 float otherwise) {
    // Without a character or an organizer nothing is subscribed and the alpha stays as it was.
    auto* organizer = CameraOrganizer::Instance();
    if (!character || !organizer) return;
    auto transit = organizer->OnTransit();
    auto spectating = character->OnStartWatcher()
                          .Select([](const Platform::Reactive::Unit&) { return true; })
                          .Merge(character->OnStopWatcher().Select([](const Platform::Reactive::Unit&) { return false; }));
    // Each notice opens a new wait for transits and Switch drops the one before, so a start
    // followed by a stop before any transit applies only the stop.
    disposable.Add(spectating
                       .Select([transit](bool watching) {
                           return transit.Select([watching](const auto&) { return watching; });
                       })
                       .Switch()
                       .Subscribe([group, whileSpectating, otherwise](bool watching) {
                           if (auto* g = group.get()) g->SetAlpha(watching ? whileSpectating : otherwise);
                       }));
}

}  // namespace Orvik::Battle
