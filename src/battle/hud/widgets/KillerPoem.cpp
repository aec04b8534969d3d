/*
 * Starts the poem's timeline; without a director, Show does nothing.
 */
#include "src/battle/hud/widgets/KillerPoem.h"

namespace Orvik::Battle {

void KillerPoem::Show() {
    if (auto* director = playableDirector.get()) director->Play();
}

}  // namespace Orvik::Battle
