#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Orvik {

// Authoring notes of which objects should be active; the running application does not apply them.
class RestoreActiveStatus : public Platform::Core::Behaviour {
public:
    struct ActiveStatus {
        std::string label = "コメント";
        Platform::Core::Ref<Platform::Core::GameObject> node;
        bool active = false;
    };

    std::vector<ActiveStatus> activeStatuss;

    void SetActive() {}

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        for (auto& status : activeStatuss) status.node = map.Map(status.node.get());
    }
};

}  // namespace Orvik
