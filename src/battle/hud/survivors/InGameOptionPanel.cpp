/*
 * Starts the inherited fades and drops their tasks, so callers return without waiting.
 */
#include "src/battle/hud/survivors/InGameOptionPanel.h"

namespace Orvik::Battle {

void InGameOptionPanel::Open() { FadeIn().Forget(); }
void InGameOptionPanel::Close() { FadeOut().Forget(); }

}  // namespace Orvik::Battle
