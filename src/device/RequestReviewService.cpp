/*
 * Returns the platform's own task, so its completion or failure reaches the caller directly.
 */
#include "src/device/RequestReviewService.h"

#include "platform/device/StoreReview.h"

namespace Orvik {

Platform::Async::Task<> RequestReviewService::RequestReview() { return Platform::Device::StoreReview::RequestReview(); }

}  // namespace Orvik
