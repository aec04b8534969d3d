#pragma once
#include <string>

namespace Orvik::UI::Webview {

// The page a web-view dialog shows.
struct WebViewArg {
    std::string Url;
};

}  // namespace Orvik::UI::Webview
