#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"

namespace Orvik::UI {

// Hides a scene switch: Show covers the screen, Hide uncovers it. The caller destroys the object
// after Hide has ended.
class Transition : public Platform::Core::Behaviour {
public:
    virtual Platform::Async::Task<> Show() = 0;
    virtual Platform::Async::Task<> Hide() = 0;
};

}  // namespace Orvik::UI
