#pragma once
#include <cstdint>

namespace Orvik::UI {

enum class UIRootMode : int32_t {
    // When stacked, the root takes the stack's own layer.
    None = 0,
    // When stacked, every view below it and every base root is hidden; the mask stays off unless forced.
    Exclusive = 1,
    // Never base UI, so never hidden by an exclusive view; keeps its own layer when stacked.
    Permanent = 2,
};

}  // namespace Orvik::UI
