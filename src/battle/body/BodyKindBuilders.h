#pragma once

namespace Orvik::Battle {

// Completes the bodies built from body templates: each kind gets its body component, pointed at
// the template's anchors and given its navigation agent type and its own fields of view.
class BodyKindBuilders {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace Orvik::Battle
