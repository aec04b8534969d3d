#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Platform::Assets {

// Object templates are built by code registered under their address (as a serialized template
// would be read); the catalog says where each lives and the loader instantiates copies of it.
class TemplateRegistry {
public:
    // Builds the template, normally with GameObject::CreateTemplate.
    using Builder = std::function<std::shared_ptr<Platform::Core::GameObject>()>;

    static void Register(const std::string& address, Builder builder);
    static void Unregister(const std::string& address);
    static Builder Find(const std::string& address);
    // Every registered address, in order.
    static std::vector<std::string> Addresses();
};

}  // namespace Platform::Assets
