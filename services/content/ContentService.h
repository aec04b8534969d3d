#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/content/ContentServiceOptions.h"

namespace Orvik::Services::Http {
class HttpServer;
}

namespace Orvik::Services::Content {

// The static content host of remote assets: answers GET for the files under its root folder, so
// "<BaseUrl()>catalog.json" is "<root>/catalog.json". Anything that would leave the root (dot
// segments, encoded separators, links pointing out) is answered 404, like a missing file.
class ContentService {
public:
    explicit ContentService(ContentServiceOptions options);  // throws when the root is not a folder
    ~ContentService();
    ContentService(const ContentService&) = delete;
    ContentService& operator=(const ContentService&) = delete;

    void Start();
    void Stop();
    std::uint16_t Port() const;
    // "http://<address>:<port>/", valid after Start.
    std::string BaseUrl() const;

    // The file a request path names, when it is one this service may answer.
    static std::optional<std::string> ResolvePath(const std::string& root, std::string_view requestPath);

private:
    ContentServiceOptions options_;
    std::string root_;
    std::unique_ptr<Http::HttpServer> server_;
};

}  // namespace Orvik::Services::Content
