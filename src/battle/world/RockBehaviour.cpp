#include "src/battle/world/RockBehaviour.h"

#include "platform/core/Transform.h"
#include "src/battle/world/SplinePath.h"

namespace Orvik::Battle {

void RockBehaviour::SetPath(SplinePath* path) {
    path_ = path;
    if (path) transform()->SetPosition(path->Start());
}

}  // namespace Orvik::Battle
