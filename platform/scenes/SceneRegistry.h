#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Platform::Scenes {

// Scenes are C++ builders registered by address ("Assets/Orvik/Scenes/Home.scene"), as a serialized
// scene would be read: the builder creates the scene's objects (they land in the scene being
// built) and sets their fields. A scene of the build also has a build index.
class SceneRegistry {
public:
    using Builder = std::function<void()>;
    static constexpr const char* Extension = ".scene";

    // Replaces an earlier builder of the address; a build index names at most one address.
    static void Register(const std::string& address, Builder builder, std::optional<int> buildIndex = std::nullopt);
    static void Unregister(const std::string& address);
    static Builder Find(const std::string& address);
    static std::optional<std::string> AddressOf(int buildIndex);
    static std::optional<int> BuildIndexOf(const std::string& address);
    // "Assets/Orvik/Scenes/Home.scene" gives "Home".
    static std::string NameOf(const std::string& address);
};

}  // namespace Platform::Scenes
