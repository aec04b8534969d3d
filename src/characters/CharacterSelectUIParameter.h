#pragma once

namespace Orvik::Characters {

// How the character list serves its scene: whether the role tab shows, and whether an entry opens
// the detail screen as a modal to choose a character rather than loading the detail scene.
class CharacterSelectUIParameter {
public:
    bool TabEnabled = true;
    bool SelectionMode = false;
};

}  // namespace Orvik::Characters
