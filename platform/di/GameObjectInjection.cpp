/*
 * Walks an object tree handing the container to its injectable components, and builds prefab
 * copies that go through that walk while a creation batch is open.
 */
#include "platform/di/GameObjectInjection.h"

#include "platform/core/Engine.h"
#include "platform/di/IInjectable.h"

namespace Platform::DI {

void InjectGameObject(DiContainer& container, Core::GameObject* root) {
    if (!root) return;
    // Copy: an Inject may add components.
    auto components = root->components();
    for (auto& component : components)
        if (auto* injectable = dynamic_cast<IInjectable*>(component.get()); injectable && !component->IsDestroyed())
            injectable->Inject(container);
    Core::Transform* transform = root->transform();
    // childCount is read again on each pass, so a child that an Inject appends is visited too.
    for (int i = 0; i < transform->childCount(); ++i) InjectGameObject(container, transform->GetChild(i)->gameObject());
}

Core::GameObject* InstantiatePrefab(DiContainer& container, const Core::GameObject* original,
                                    Core::Transform* parent) {
    auto& engine = Core::Engine::Require();
    // The outer batch holds Awake back until the copy is injected.
    Core::CreationBatch batch;
    Core::GameObject* copy = nullptr;
    try {
        copy = Core::Instantiate(original, parent);
        InjectGameObject(container, copy);
    } catch (...) {
        // copy is still null if Instantiate threw. The batch outlives this handler, so the copy is
        // destroyed before the batch closes.
        if (copy) engine.DestroyNow(copy);
        throw;
    }
    return copy;
}

}  // namespace Platform::DI
