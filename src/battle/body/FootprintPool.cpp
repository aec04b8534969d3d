/*
 * Supplies footprints to one footprinter and tracks those currently rented. The container is found
 * by tag or created, so pools made later join the one already there. Renting adds an entry to the
 * active list; returning or clearing removes it.
 */
#include "src/battle/body/FootprintPool.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;

namespace {

// An inactive container is passed over, as if there were none.
GameObject* FindContainer() {
    auto* engine = Platform::Core::Engine::Current();
    if (!engine) return nullptr;
    for (auto* go : engine->AllGameObjects())
        if (go->CompareTag(FootprintPool::ContainerTag) && go->activeInHierarchy()) return go;
    return nullptr;
}

}  // namespace

FootprintPool::FootprintPool(Footprint* footprintTemplateValue) : footprintTemplate(footprintTemplateValue) {
    EnsureContainer();
}

void FootprintPool::EnsureContainer() {
    if (container.get()) return;
    auto* found = FindContainer();
    if (!found) {
        found = GameObject::Create(ContainerName);
        found->SetTag(ContainerTag);
    }
    container = found;
    // This plain pointer is valid only while the container lives, which is why CreateInstance
    // calls EnsureContainer before using it.
    root = found->transform();
}

// Entries whose footprint has been destroyed are skipped here but stay in the list until the next
// Forget.
std::vector<Footprint*> FootprintPool::ActiveObjects() const {
    std::vector<Footprint*> out;
    out.reserve(activeObjects.size());
    for (const auto& ref : activeObjects)
        if (auto* footprint = ref.get()) out.push_back(footprint);
    return out;
}

Footprint* FootprintPool::CreateInstance() {
    auto* footprintTemplateObject = footprintTemplate.get();
    if (!footprintTemplateObject) return nullptr;
    // The container may have gone with its scene; footprints then start a new one.
    EnsureContainer();
    return Platform::Core::Instantiate(footprintTemplateObject, root);
}

void FootprintPool::OnBeforeRent(Footprint* instance) {
    ObjectPool::OnBeforeRent(instance);
    activeObjects.emplace_back(instance);
}

void FootprintPool::OnBeforeReturn(Footprint* instance) {
    ObjectPool::OnBeforeReturn(instance);
    Forget(instance);
}

void FootprintPool::OnClear(Footprint* instance) {
    Forget(instance);
    ObjectPool::OnClear(instance);
}

void FootprintPool::Forget(Footprint* instance) {
    // Also sweeps out entries of destroyed footprints, which never came back through a return.
    std::erase_if(activeObjects, [&](const Platform::Core::Ref<Footprint>& ref) { return !ref.get() || ref.get() == instance; });
}

}  // namespace Orvik::Battle
