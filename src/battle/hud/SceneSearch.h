#pragma once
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
};

}  // namespace Orvik::Battle
