/*
 * Finds a scene's roots by filtering the current engine's objects, in the engine's order; without
 * an engine the list is empty.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Platform::Core {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    auto* engine = Engine::Current();
    if (!engine) return out;
    for (GameObject* go : engine->AllGameObjects())
        if (go->scene() == this && !go->transform()->parent()) out.push_back(go);
    return out;
}

}  // namespace Platform::Core
