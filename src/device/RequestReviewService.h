#pragma once
#include "platform/async/Task.h"

namespace Orvik {

// Shows the platform's store review prompt.
class RequestReviewService {
public:
    virtual ~RequestReviewService() = default;
    virtual Platform::Async::Task<> RequestReview();
};

}  // namespace Orvik
