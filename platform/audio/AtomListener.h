#pragma once
#include "platform/core/Component.h"

namespace Platform::Audio {

// The point sources of a layer are heard from.
class AtomListener : public Platform::Core::Behaviour {};

}  // namespace Platform::Audio
