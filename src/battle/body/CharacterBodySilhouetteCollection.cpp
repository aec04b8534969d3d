/*
 * Keeps a body's silhouettes in a vector whose order decides which one is handed out. Add turns
 * null away, so the other methods use the entries untested.
 */
#include "src/battle/body/CharacterBodySilhouetteCollection.h"

#include <algorithm>

namespace Orvik::Battle {

void CharacterBodySilhouetteCollection::Add(std::shared_ptr<CharacterBodySilhouette> silhouette) {
    if (silhouette) silhouettes_.push_back(std::move(silhouette));
}

void CharacterBodySilhouetteCollection::Tick() {
    std::erase_if(silhouettes_, [](const auto& silhouette) { return silhouette->IsCompleted(); });
}

std::shared_ptr<CharacterBodySilhouette> CharacterBodySilhouetteCollection::GetEnableSilhouette() const {
    for (const auto& silhouette : silhouettes_)
        if (silhouette->IsEnabled() && !silhouette->IsCompleted()) return silhouette;
    return nullptr;
}

bool CharacterBodySilhouetteCollection::IsEnabled(const CharacterBehaviour* from) const {
    return std::any_of(silhouettes_.begin(), silhouettes_.end(), [&](const auto& silhouette) {
        auto* source = silhouette->From();
        // A destroyed source also reads as none, so its silhouette counts for every `from` until
        // Tick drops it.
        return !source || (source == from && !silhouette->IsCompleted());
    });
}

void CharacterBodySilhouetteCollection::DisableAll() {
    // The entries stay in the list to fade out; a later Tick removes them.
    for (const auto& silhouette : silhouettes_) silhouette->Complete();
}

}  // namespace Orvik::Battle
