#pragma once
#include <string>

namespace Orvik::UI {

// The page a web-view dialog shows.
class WebViewArg {
public:
    std::string Url;
};

}  // namespace Orvik::UI
