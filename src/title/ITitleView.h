#pragma once
#include "platform/async/Task.h"

namespace Orvik::Title {

// One of the two screens of the title sequence.
class ITitleView {
public:
    virtual ~ITitleView() = default;
    // What the view does on the back key.
    virtual Platform::Async::Task<> OnBack() = 0;
    virtual Platform::Async::Task<> HideAndDestroy() = 0;
};

}  // namespace Orvik::Title
