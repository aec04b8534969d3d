#include "src/battle/body/CharacterBodySilhouetteCollection.h"

namespace Orvik::Battle {

void CharacterBodySilhouetteCollection::Add(std::shared_ptr<CharacterBodySilhouette> silhouette) {
    if (silhouette) silhouettes_.push_back(std::move(silhouette));
}
void CharacterBodySilhouetteCollection::Tick() {}
std::shared_ptr<CharacterBodySilhouette> CharacterBodySilhouetteCollection::GetEnableSilhouette() const { return nullptr; }
bool CharacterBodySilhouetteCollection::IsEnabled(const CharacterBehaviour*) const { return false; }
void CharacterBodySilhouetteCollection::DisableAll() {}

}  // namespace Orvik::Battle
