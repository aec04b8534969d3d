#pragma once
#include "platform/core/Component.h"

namespace Platform::UI {

// Settings shared by a subtree: its alpha, whether its selectables take input and whether its
// graphics are hit by pointers. Groups multiply down the hierarchy until one ignores its parents.
class CanvasGroup : public Platform::Core::Behaviour {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float value);

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    float alpha_ = 1.0f;
};

}  // namespace Platform::UI
