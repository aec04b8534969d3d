#pragma once
#include "platform/async/Task.h"

namespace Orvik::UI {

// A screen's presenter. The canvas stack calls Show and Hide again on every re-sort, so both must
// tolerate being called while already shown or hidden.
class IPresenter {
public:
    virtual ~IPresenter() = default;
    virtual Platform::Async::Task<> Show() = 0;
    virtual Platform::Async::Task<> Hide() = 0;
};

}  // namespace Orvik::UI
