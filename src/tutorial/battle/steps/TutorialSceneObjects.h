#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Orvik::Tutorial {

// Scene lookups of the steps, over every loaded scene (the active scene first). Scripts name stage
// and screen objects by path, since their scenes are built after the script is read.
class TutorialSceneObjects {
public:
    // The first object at a path of names from a scene root ("Towers/Tower1/Terminal"), or else from
    // a stage's root (stages are built under a root named after them), inactive objects included;
    // null when there is none.
    static Platform::Core::GameObject* Find(const std::string& path);

    // The first active component of the type, or null.
    template <class T>
    static T* FindComponent() {
        for (auto* scene : Scenes())
            for (auto* root : scene->GetRootGameObjects())
                if (auto* found = root->GetComponentInChildren<T>(false)) return found;
        return nullptr;
    }

    static std::vector<Platform::Core::Scene*> Scenes();
};

}  // namespace Orvik::Tutorial
