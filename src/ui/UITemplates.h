#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/ui/UILayer.h"

namespace Orvik::UI {

// Builders of the framework's authored objects: each creates its whole hierarchy in one creation
// batch, with every field set as the authored template holds it, so the components awake complete.
// Dialogs and transitions are built hidden and start inactive to input; their fades are alpha tweens
// of 0.2 seconds (transitions 0.5 seconds).
class UITemplates {
public:
    // The overlay stack with its full-screen mask canvas (inactive until something is stacked).
    static Platform::Core::GameObject* BuildCanvasStacker(std::shared_ptr<UILayer> layer,
                                                          Platform::Core::Transform* parent = nullptr);
    static Platform::Core::GameObject* BuildConfirmationDialog(Platform::Core::Transform* parent = nullptr);
    static Platform::Core::GameObject* BuildNotificationDialog(Platform::Core::Transform* parent = nullptr);
    static Platform::Core::GameObject* BuildTextInputDialog(Platform::Core::Transform* parent = nullptr);
    // The loading overlay: an input mask and a text panel, both inactive while hidden.
    static Platform::Core::GameObject* BuildLoadingBarrier(int sortingOrder, Platform::Core::Transform* parent = nullptr);
    static Platform::Core::GameObject* BuildLoadingBarrier3D(int sortingOrder, Platform::Core::Transform* parent = nullptr);
    static Platform::Core::GameObject* BuildDissolveTransition(Platform::Core::Transform* parent = nullptr);
    // The covering animation of the Blood transition: a red screen faded in and out.
    static Platform::Core::GameObject* BuildBloodTransition(Platform::Core::Transform* parent = nullptr);

    // The reference resolution of every screen canvas.
    static constexpr float ReferenceWidth = 1920.0f;
    static constexpr float ReferenceHeight = 1080.0f;
    static constexpr int TransitionSortingOrder = 30000;
};

}  // namespace Orvik::UI
