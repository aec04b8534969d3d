#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "src/battle/world/IHighlightable.h"

namespace Platform::Render {
class Renderer;
}

namespace Orvik::Battle {

class GameEnvironment;

// A stage object the killer side's sensor highlights. It writes the focus through one property
// block per object, so its renderers keep their shared materials.
class Highlightable : public Platform::Core::Behaviour, public IHighlightable {
public:
    Highlightable() = default;
    // A copy collects its own renderers at its start.
    Highlightable(const Highlightable& other) : Behaviour(other) {}

    static int FocusId();
    static int FocusColorId();

    void EnableHighlight(bool enable) override;
    Platform::Core::Transform* GetTransform() const override { return transform(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Held weakly: a child renderer may go before the object.
    std::vector<Platform::Core::Ref<Platform::Render::Renderer>> renderers;
    Platform::Render::MaterialPropertyBlock propertyBlock;
    // The environment it registered with: with several stages loaded (peers sharing a process),
    // the one found at its end may be another.
    Platform::Core::Ref<GameEnvironment> registeredWith_;
};

}  // namespace Orvik::Battle
