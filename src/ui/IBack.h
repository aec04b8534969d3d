#pragma once
#include "platform/async/Task.h"

namespace Orvik::UI {

// Anything that handles the back key. The caller sets `withSceneTransition` and keeps it alive until
// the returned task ends; an implementer that handles the key without leaving the current main
// scene sets it to false.
class IBack {
public:
    virtual ~IBack() = default;
    virtual Platform::Async::Task<> OnBack(bool& withSceneTransition) = 0;
};

}  // namespace Orvik::UI
