/*
 * Derives a silhouette's strength, colour and end from one timer read against the game clock, so
 * nothing here needs a step per frame. The constructor starts the timer, Complete ends it early,
 * and both ways lead into the same fade.
 */
#include "src/battle/body/CharacterBodySilhouette.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

using Platform::Core::Time;

CharacterBodySilhouette::CharacterBodySilhouette(const CharacterBehaviour* from, const Color& color, float duration)
    : color_(color), from_(const_cast<CharacterBehaviour*>(from)) {
    // A duration that is no number would never end and draw no alpha.
    simpleTimer_.Start(std::isnan(duration) ? 0.0f : duration);
}

void CharacterBodySilhouette::Complete() { simpleTimer_.Stop(); }

float CharacterBodySilhouette::Transparency() const {
    if (!simpleTimer_.Finished()) return 1.0f;
    // With EndAt at 12, a time of 12.25 gives 12 - 12.25 + 1 = 0.75, and 13 gives 0, the moment
    // IsCompleted turns true.
    return std::clamp(simpleTimer_.EndAt() - Time::time() + FadeOutTime, 0.0f, 1.0f);
}

CharacterBodySilhouette::Color CharacterBodySilhouette::CurrentColor() const {
    // The alpha passed in with the colour is dropped; the timer alone sets it.
    return {color_.r, color_.g, color_.b, Transparency()};
}

bool CharacterBodySilhouette::IsCompleted() const { return Time::time() >= simpleTimer_.EndAt() + FadeOutTime; }

bool CharacterBodySilhouette::IsEnabled() const {
    auto* from = from_.get();
    return !from || from->ControlEnabled();
}

CharacterBehaviour* CharacterBodySilhouette::From() const { return from_.get(); }

}  // namespace Orvik::Battle
