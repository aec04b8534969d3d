#pragma once
#include "platform/core/Utf8.h"

namespace Platform::Realtime {

// Network texts count characters (code points), not bytes.
using Utf8 = Platform::Core::Utf8;

}  // namespace Platform::Realtime
