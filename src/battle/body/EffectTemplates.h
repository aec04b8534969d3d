#pragma once
#include <memory>
#include <string>

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

// Effect templates named by address in the settings.
class EffectTemplates {
public:
    // A freshly built template of the address; none for an empty or unknown address.
    static std::shared_ptr<Platform::Core::GameObject> Find(const std::string& address);
};

}  // namespace Orvik::Battle
