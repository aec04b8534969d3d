#pragma once

namespace Orvik::Battle {

// Completes the bodies built from body templates: each kind gets its body component, pointed at
// the template's anchors and given its navigation agent type and its own fields of view, and the
// parts a body of that kind has (animation controllers, material, face, effect locator, timelines,
// footprints, weapon constraint, possessed look, sound players), with the shipped authored data
// (docs/battle-content.md, "Bodies").
class BodyKindBuilders {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace Orvik::Battle
