#pragma once
#include <optional>

#include "platform/async/CancellationToken.h"

namespace Orvik::AzureWebPubSub {

// The cancellation source of a connection creation that may still wait for its address.
class PendingConnectionCreation {
public:
    // A new source, kept until Cancel.
    Platform::Async::CancellationToken Begin() {
        source_ = Platform::Async::CancellationTokenSource();
        return source_->Token();
    }
    // Cancels and releases the kept source, if any.
    void Cancel() {
        if (!source_) return;
        source_->Cancel();
        source_->Dispose();
        source_.reset();
    }

private:
    std::optional<Platform::Async::CancellationTokenSource> source_;
};

}  // namespace Orvik::AzureWebPubSub
