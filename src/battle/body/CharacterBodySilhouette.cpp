#include "src/battle/body/CharacterBodySilhouette.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

CharacterBodySilhouette::CharacterBodySilhouette(const CharacterBehaviour*, const Color& color, float duration)
    : color_(color) {
    simpleTimer_.Start(duration);
}
void CharacterBodySilhouette::Complete() { simpleTimer_.Stop(); }
CharacterBodySilhouette::Color CharacterBodySilhouette::CurrentColor() const { return color_; }
bool CharacterBodySilhouette::IsCompleted() const { return false; }
bool CharacterBodySilhouette::IsEnabled() const { return true; }
CharacterBehaviour* CharacterBodySilhouette::From() const { return from_.get(); }
float CharacterBodySilhouette::Transparency() const { return 1.0f; }

}  // namespace Orvik::Battle
