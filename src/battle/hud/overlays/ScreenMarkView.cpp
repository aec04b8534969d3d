/*
 * Places a randomly chosen mark animation at a world position's point on the HUD and plays it; an
 * empty list or a null animation does nothing.
 */
#include "src/battle/hud/overlays/ScreenMarkView.h"

#include "platform/math/Random.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/battle/hud/trackers/HudPlacement.h"

namespace Orvik::Battle {

Platform::Math::Vector2 ScreenMarkView::WorldToLocalPosition(const Platform::Math::Vector3& worldPosition) {
    if (!uiRootCanvasTaken) {
        // Set before the search, so the search runs once even if it finds no canvas.
        uiRootCanvasTaken = true;
        uiRootCanvas = HudPlacement::FindUIRootCanvas(this);
    }
    return HudPlacement::WorldToLocalPosition(this, Platform::UI::Camera::main(), uiRootCanvas.get(), worldPosition);
}

void ScreenMarkView::PlayOneAt(const std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>>& animations,
                               const Platform::Math::Vector3& worldPosition) {
    if (animations.empty()) return;
    // The integer range leaves out its upper bound, so the index stays within the list.
    auto* animation = animations[Platform::Math::Random::Range(0, static_cast<int>(animations.size()))].get();
    if (!animation) return;
    HudPlacement::SetLocalPosition(animation, WorldToLocalPosition(worldPosition));
    if (animation->HasState(DefaultState)) animation->Play(DefaultState);
}

}  // namespace Orvik::Battle
