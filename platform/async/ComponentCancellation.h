#pragma once
#include "platform/async/CancellationToken.h"

namespace Platform::Core {
class Component;
}

namespace Platform::Async {

// A token cancelled when `component` is destroyed (already cancelled when it is). A flow that
// captures a component awaits with this token so it never resumes into a destroyed object.
CancellationToken GetCancellationTokenOnDestroy(Platform::Core::Component* component);

}  // namespace Platform::Async
