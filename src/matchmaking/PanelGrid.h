#pragma once
#include "platform/core/GameObject.h"

namespace Orvik {

// Places the rows a list copies under its content root: left to right, then downwards, from the
// root's top left corner, 16 pixels apart.
class PanelGrid {
public:
    static void Place(Platform::Core::GameObject* row, int index);
};

}  // namespace Orvik
