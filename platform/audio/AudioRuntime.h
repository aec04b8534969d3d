#pragma once
#include "platform/core/Component.h"

namespace Platform::Audio {

// The middleware's runtime component placed in the application's first scene. It holds nothing of
// its own: the middleware's state is process-wide (AudioMiddleware).
class AudioRuntime : public Platform::Core::Behaviour {};

}  // namespace Platform::Audio
