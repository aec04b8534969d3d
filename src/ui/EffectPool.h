#pragma once
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/ObjectPool.h"
#include "src/ui/TapEffect.h"

namespace Orvik::UI {

// Tap marks for reuse: a new one is a copy of the template under the root.
class EffectPool : public Platform::Reactive::ObjectPool<TapEffect> {
public:
    EffectPool(Platform::Core::Ref<TapEffect> effectTemplate, Platform::Core::Ref<Platform::Core::Transform> root)
        : template_(std::move(effectTemplate)), root_(std::move(root)) {}

protected:
    TapEffect* CreateInstance() override;

private:
    Platform::Core::Ref<TapEffect> template_;
    Platform::Core::Ref<Platform::Core::Transform> root_;
};

}  // namespace Orvik::UI
