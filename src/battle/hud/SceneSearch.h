#pragma once
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Orvik::Battle {

// The HUD views that find each other by a search of the loaded scenes.
class SceneSearch {
public:
    // The first component of the type in the loaded scenes, inactive ones included, or none.
    template <class T>
    static T* FindFirst() {
        auto* engine = Platform::Core::Engine::Current();
        if (!engine) return nullptr;
        for (auto* scene : engine->Scenes())
            for (auto* root : scene->GetRootGameObjects())
                if (auto* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    // Every component of the type in the loaded scenes, in scene order.
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive) {
        std::vector<T*> found;
        auto* engine = Platform::Core::Engine::Current();
        if (!engine) return found;
        for (auto* scene : engine->Scenes())
            for (auto* root : scene->GetRootGameObjects())
                for (auto* component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
        return found;
    }
};

}  // namespace Orvik::Battle
