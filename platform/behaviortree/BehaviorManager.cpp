/*
 * Gets hold of the active scene's tree driver, creating one when the search finds none, and hands
 * single ticks on to trees. It keeps no list of trees.
 */
#include "platform/behaviortree/BehaviorManager.h"

#include "platform/behaviortree/TreeComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Platform::BehaviorTree {

BehaviorManager* BehaviorManager::Find() {
    auto* engine = Platform::Core::Engine::Current();
    if (!engine) return nullptr;
    if (auto* scene = engine->ActiveScene()) {
        for (auto* root : scene->GetRootGameObjects()) {
            auto* manager = root->GetComponentInChildren<BehaviorManager>(true);
            // A manager already asked to be destroyed is passed over, and the search goes on with
            // the next root.
            if (manager && !manager->IsDestroyRequested()) return manager;
        }
    }
    return Platform::Core::GameObject::Create("BehaviorManager")->AddComponent<BehaviorManager>();
}

void BehaviorManager::Tick(TreeComponent* tree) {
    if (tree && !tree->IsDestroyed()) tree->Tick();
}

}  // namespace Platform::BehaviorTree
