#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Platform::DI {

class DiContainer;

// Calls Inject on every IInjectable component of `root` and its children, inactive ones included,
// parents before children.
void InjectGameObject(DiContainer& container, Core::GameObject* root);

// Instantiates `original` under `parent` and injects the copy from `container` before any of its
// components awakes. If an injection throws, the copy is destroyed and the exception passed on.
Core::GameObject* InstantiatePrefab(DiContainer& container, const Core::GameObject* original,
                                    Core::Transform* parent = nullptr);

}  // namespace Platform::DI
