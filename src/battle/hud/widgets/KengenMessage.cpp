#include "src/battle/hud/widgets/KengenMessage.h"

namespace Orvik::Battle {

void KengenMessage::RemapReferences(const Platform::Core::CloneMap& map) { playableDirector = map.Map(playableDirector.get()); }

bool KengenMessage::IsAvailableChangeWorld() const {
    if (!wasFirstLoad) return false;
    auto* director = playableDirector.get();
    if (!director) return true;
    // A timeline that ran out stops and rewinds, so a finished one counts as past the timing.
    if (director->state() != Platform::Timeline::PlayState::Playing) return true;
    return director->time() >= static_cast<double>(changeDarkTiming);
}

void KengenMessage::Ready(const Platform::Assets::AssetReference&, const Platform::Assets::AssetReference&) {}

void KengenMessage::Show() {
    if (wasFirstLoad) return;
    wasFirstLoad = true;
    if (auto* director = playableDirector.get()) director->Play();
}

}  // namespace Orvik::Battle
