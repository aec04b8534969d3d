#pragma once
#include <memory>
#include <vector>

#include "src/battle/body/CharacterBodySilhouette.h"

namespace Orvik::Battle {

// The silhouettes of one body in the order they were applied.
class CharacterBodySilhouetteCollection {
public:
    void Add(std::shared_ptr<CharacterBodySilhouette> silhouette);
    // Drops every completed silhouette.
    void Tick();
    // The first silhouette in order that is enabled and not completed, or none.
    std::shared_ptr<CharacterBodySilhouette> GetEnableSilhouette() const;
    // Any silhouette without source counts whatever its completion; otherwise one from `from`
    // that is not completed.
    bool IsEnabled(const CharacterBehaviour* from) const;
    void DisableAll();

    const std::vector<std::shared_ptr<CharacterBodySilhouette>>& silhouettes() const { return silhouettes_; }

private:
    std::vector<std::shared_ptr<CharacterBodySilhouette>> silhouettes_;
};

}  // namespace Orvik::Battle
