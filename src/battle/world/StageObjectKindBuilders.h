#pragma once

namespace Orvik::Battle {

// The builders of the stage's goal and hazard markers: towers and their terminals, item boxes,
// the exit, harmful volumes and the brains' named places. Installed and taken away with the
// other stage world builders.
class StageObjectKindBuilders {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace Orvik::Battle
