#pragma once
#include "platform/core/Component.h"

namespace Platform::UI {

// The sizes a layout asks of an element; a negative size is not set. Headless nothing lays the
// element out: the sizes are only recorded.
class LayoutElement : public Platform::Core::Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace Platform::UI
