/*
 * Gathers the stage's markers by searching the hierarchy under each scene's root objects, then
 * replaces the previous collection as a whole.
 */
#include "src/battle/world/MetaRepository.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Orvik::Battle {

void MetaRepository::Fetch() {
    std::map<std::type_index, std::vector<Platform::Core::Ref<Meta>>> found;
    auto* engine = Platform::Core::Engine::Current();
    if (!engine) {
        metaMap_.clear();
        return;
    }
    // Taking `typeid` of the dereferenced marker gives its runtime type, the key Get looks up.
    for (auto* scene : engine->Scenes())
        for (auto* root : scene->GetRootGameObjects())
            for (auto* meta : root->GetComponentsInChildren<Meta>())
                if (!meta->IsDestroyRequested()) found[std::type_index(typeid(*meta))].emplace_back(meta);
    metaMap_ = std::move(found);
}

}  // namespace Orvik::Battle
