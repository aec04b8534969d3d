#pragma once
#include <string>

namespace Orvik {

// A press on a comment row's menu button: where the row stands and whose comment it is.
struct OpenMenuData {
    float PositionY = 0.0f;  // world y of the row
    std::string BackendId;   // the comment's author
};

}  // namespace Orvik
