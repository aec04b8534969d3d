/*
 * Describes a scene by name and handle; it stores no objects, so its roots are looked up on
 * request.
 */
#pragma once
#include <string>
#include <vector>

namespace Platform::Core {

class GameObject;

// A loaded scene: a named set of root objects.
class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Builds the full root list just to count it, so avoid calling it in a loop condition.
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

private:
    friend class Engine;
    std::string name_;
    int handle_;
    bool loaded_ = true;
};

}  // namespace Platform::Core
