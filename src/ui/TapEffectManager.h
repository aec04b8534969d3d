#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "src/ui/EffectPool.h"
#include "src/ui/TapEffect.h"

namespace Orvik::UI {

// Leaves a tap mark where each new touch comes down, from a pool of marks that grows to the most
// shown at once. The root must map screen pixels one to one (an overlay layer in screen space).
class TapEffectManager : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<TapEffect> tapEffectTemplate;
    Platform::Core::Ref<Platform::Core::Transform> tapEffectRoot;

    TapEffectManager() = default;
    TapEffectManager(const TapEffectManager& other)
        : Behaviour(other), tapEffectTemplate(other.tapEffectTemplate), tapEffectRoot(other.tapEffectRoot) {}
    ~TapEffectManager() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // One mark from the pool, from its start to its end.
    Platform::Async::Task<> ShowTapEffect(Platform::Math::Vector2 position);
    // Marks idle in the pool.
    int IdleCount() const { return pool ? pool->Count() : 0; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EffectPool> pool;
    bool tracking = false;
};

}  // namespace Orvik::UI
