#pragma once
#include "platform/core/Component.h"

namespace Orvik {

// Marks the object created once remote assets may be used.
class RemoteAssetReadyContext : public Platform::Core::Behaviour {};

}  // namespace Orvik
