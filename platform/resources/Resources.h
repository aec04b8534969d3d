#pragma once
#include <optional>
#include <string>

namespace Platform::Resources {

// Built-in resources: files the client ships under "<assets root>/Resources/". A resource is named
// by its path without extension ("AppSetting", "QualitySettings/DeviceQualityAndroid"); the exact
// file name works too. Only files under the root are ever read.
class Resources {
public:
    // The text of a resource, or none when it is missing, unreadable or its path is refused
    // (absolute, or climbing out with ".."). Never throws.
    static std::optional<std::string> LoadText(const std::string& path);
    // The file a resource path resolves to, or none (same rules as LoadText).
    static std::optional<std::string> FindFile(const std::string& path);

    // The assets root: the override, else $ORVIK_ASSETS, else <exe dir>/assets or
    // <exe dir>/../share/orvik/assets when it exists, else "./assets".
    static std::string Root();
    // Overrides the assets root; an empty path goes back to the default lookup.
    static void SetRoot(std::string path);
};

}  // namespace Platform::Resources
