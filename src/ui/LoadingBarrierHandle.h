#pragma once
#include <string>

namespace Orvik::UI {

// One open request for the loading overlay.
class LoadingBarrierHandle {
public:
    explicit LoadingBarrierHandle(std::string text) : Text(std::move(text)) {}
    // Empty: the request only blocks input.
    const std::string Text;
};

}  // namespace Orvik::UI
