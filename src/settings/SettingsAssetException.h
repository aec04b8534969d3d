#pragma once
#include <stdexcept>
#include <string>

namespace Orvik {

// A settings asset that is missing or cannot be read; names the asset's resource path.
class SettingsAssetException : public std::runtime_error {
public:
    SettingsAssetException(const std::string& resourcePath, const std::string& problem)
        : std::runtime_error("Settings asset \"" + resourcePath + "\": " + problem), resourcePath_(resourcePath) {}

    const std::string& ResourcePath() const noexcept { return resourcePath_; }

private:
    std::string resourcePath_;
};

}  // namespace Orvik
