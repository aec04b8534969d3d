/*
 * Maps an anchor name to its bone path and finds that bone under the component's own transform.
 */
#include "src/network/CharacterBodyTemplate.h"

#include "platform/core/GameObject.h"

namespace Orvik::Network {

Platform::Core::Transform* CharacterBodyTemplate::Anchor(const std::string& name) const {
    auto it = anchors.find(name);
    return it == anchors.end() ? nullptr : transform()->Find(it->second);
}

}  // namespace Orvik::Network
